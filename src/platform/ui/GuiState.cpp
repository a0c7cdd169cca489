#include "platform/ui/GuiState.h"

#include "platform/ui/MessageBox.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace ui {

// Asked of the console base: headless runs have a console application object only.
bool GuiRunning() {
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}

bool InModalLoop() {
    if (ModalDepth() > 0) return true;
    if (!GuiRunning()) return false;
    for (wxWindow* top : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal()) return true;
    }
    return false;
}

}  // namespace ui
