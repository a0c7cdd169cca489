#include "platform/ui/GuiState.h"

#include <wx/app.h>

namespace ui {

bool GuiRunning() { return wxTheApp && wxTheApp->IsGUI(); }

}  // namespace ui
