/*
 * Ties a progress bar to a block of code: the constructor chooses its parent window, sets it up
 * and publishes it last, and the destructor withdraws the pointer before the window goes.
 */
#include "controls/CLoadProgressScope.h"

#include "controls/CPercentProgressCtrl.h"
#include "controls/CProgressHostDlg.h"

#include <wx/statusbr.h>

CLoadProgressScope::CLoadProgressScope(wxStatusBar* statusBar, wxWindow* hostParent, CPercentProgressCtrl** slot)
    : m_pSlot(slot) {
    wxRect pane;
    if (statusBar && statusBar->IsShown() && statusBar->GetFieldRect(0, pane)) {
        m_pControl = new CPercentProgressCtrl(statusBar, wxID_ANY, pane.GetPosition(), pane.GetSize());
    } else {
        m_pHost = new CProgressHostDlg(hostParent);
        m_pControl = new CPercentProgressCtrl(m_pHost, wxID_ANY, wxPoint(0, 0),
                                              wxSize(CProgressHostDlg::kWidth, CProgressHostDlg::kHeight));
        m_pHost->Show();
        // The toolkit places a shown dialog over its parent; put it back in the corner.
        m_pHost->SetSize(0, 0, CProgressHostDlg::kWidth, CProgressHostDlg::kHeight, wxSIZE_FORCE);
    }
    m_pControl->SetShowText(true);
    // An empty range paints plain white with no caption until real bounds are set.
    m_pControl->SetRange(0, 0);
    m_pControl->SetPos(0);
    m_pControl->Update();
    if (m_pSlot) *m_pSlot = m_pControl;
}

CLoadProgressScope::~CLoadProgressScope() {
    // Cleared only if it still holds this bar, so another bar published meanwhile keeps its place.
    if (m_pSlot && *m_pSlot == m_pControl) *m_pSlot = nullptr;
    if (m_pHost)
        m_pHost->Destroy();  // takes the bar with it
    else
        m_pControl->Destroy();
}
