/*
 * Sets up the plan view as a grey scrolled window tied to its document. ResetForNewDocument marks
 * the set-up as pending again, and the idle tick asks for no further idle time.
 */
#include "planview/CVerdelView.h"

bool g_bStartingUp = true;

CVerdelView::CVerdelView(wxWindow* parent, CVerdelDoc* doc)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0)), m_pDocument(doc) {
    SetBackgroundColour(wxColour(190, 190, 190));
    g_bStartingUp = true;
}

bool CVerdelView::OnIdleTick() { return false; }

void CVerdelView::ResetForNewDocument() { m_bSetupPending = true; }

void CVerdelView::ShowFullScreen3D(bool, const wxRect&) {}

void CVerdelView::Position3DWindow(const wxRect&) {}

void CVerdelView::OpenObjectLibrary(bool, const wxString&) {}

void CVerdelView::ResetLocalFrameOrigin() {}
