#include "view3d/C3DHostWindow.h"

#include "view3d/C3DHostDlg.h"

#include <wx/dcclient.h>

C3DHostWindow::C3DHostWindow(wxWindow* owner, C3DHostDlg& host, const wxRect& screenRect)
    : wxDialog(owner, wxID_ANY, "3D", screenRect.GetPosition(), screenRect.GetSize(),
               wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxCLOSE_BOX),
      m_host(host), m_place(screenRect.GetPosition()) {
    Bind(wxEVT_PAINT, &C3DHostWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &C3DHostWindow::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &C3DHostWindow::OnClose, this);
}

void C3DHostWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!m_bFirstPaint) return;
    m_bFirstPaint = false;
    // The toolkit centres a dialog on its owner when it maps it; the host floats where it
    // was put.
    Move(m_place);
    // A GL window is made outside the paint that asks for it.
    CallAfter([this] { m_host.CreateViewWindow(); });
}

void C3DHostWindow::OnSize(wxSizeEvent& event) {
    event.Skip();
    m_host.FitViewWindow();
}

void C3DHostWindow::OnClose(wxCloseEvent& event) {
    // The 3D view stays made; the View menu shows the window again.
    if (event.CanVeto()) {
        event.Veto();
        Hide();
        return;
    }
    event.Skip();
}
