#include "platform/ui/GuiState.h"

#include <wx/app.h>

namespace ui {

// Asked of the console base: headless runs have a console application object only.
bool GuiRunning() {
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}

}  // namespace ui
