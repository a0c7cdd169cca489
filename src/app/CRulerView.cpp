#include "app/CRulerView.h"

#include <wx/settings.h>

CRulerView::CRulerView(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0)) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}
