// The main window's commands as a test gives them: sent as a menu sends them, and the menus
// with their update rules applied, as they are when the user opens them.
#pragma once

#include <wx/frame.h>
#include <wx/menu.h>

namespace testing_support {

// True when something handled the command.
inline bool SendCommand(wxFrame& frame, int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&frame);
    return frame.ProcessWindowEvent(command);
}

inline wxMenuBar* UpdatedMenus(wxFrame& frame) {
    wxMenuBar* mb = frame.GetMenuBar();
    for (size_t i = 0; i < mb->GetMenuCount(); ++i) mb->GetMenu(i)->UpdateUI(&frame);
    return mb;
}

}  // namespace testing_support
