/*
 * Creates the pane at zero size in the system's button-face colour.
 */
#include "app/CToolView.h"

#include <wx/settings.h>

CToolView::CToolView(wxWindow* parent) : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0)) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}
