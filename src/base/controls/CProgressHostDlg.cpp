#include "controls/CProgressHostDlg.h"

#include "resources/CommandIds.h"

CProgressHostDlg::CProgressHostDlg(wxWindow* /*parent*/)
    // Not tied to the parent window: the toolkit would centre it over the parent.
    : wxDialog(nullptr, ids::IDD_PROGRESS_HOST, wxString(), wxPoint(0, 0), wxSize(kWidth, kHeight),
               wxBORDER_NONE | wxSTAY_ON_TOP | wxDIALOG_NO_PARENT) {
    SetSize(0, 0, kWidth, kHeight);
    SetClientSize(kWidth, kHeight);
    // The one child (the progress bar) fills the client area.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        if (GetChildren().GetCount() == 1) GetChildren().front()->SetSize(GetClientSize());
        e.Skip();
    });
}
