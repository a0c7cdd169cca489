/*
 * Creates a window of zero size in the system's menu colour.
 */
#include "app/CRulerCornerView.h"

#include <wx/settings.h>

CRulerCornerView::CRulerCornerView(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0)) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
}
