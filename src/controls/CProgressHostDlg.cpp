/*
 * Builds a borderless window of fixed size that stays on top, at the screen's top-left corner.
 */
#include "controls/CProgressHostDlg.h"

#include "resources/CommandIds.h"

CProgressHostDlg::CProgressHostDlg(wxWindow* parent)
    : wxDialog(parent, ids::IDD_PROGRESS_HOST, wxString(), wxPoint(0, 0), wxSize(kWidth, kHeight),
               wxBORDER_NONE | wxSTAY_ON_TOP) {
    Move(0, 0);
    SetClientSize(kWidth, kHeight);
}
