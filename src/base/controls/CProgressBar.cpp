/*
 * Lays a gauge over one pane of a status bar, right of a message, and gives the pane a text back
 * when cleared. SetRange and SetStep end in Reposition, which writes the message and fits the
 * gauge to the pane; Clear only hides the gauge, and either of the two brings it back. Without a
 * status bar or a valid pane no gauge is made, and the calls do nothing.
 */
#include "controls/CProgressBar.h"

#include "resources/CommandIds.h"
#include "resources/Strings.h"

#include <wx/dcclient.h>

#include <algorithm>

CProgressBar::CProgressBar(wxStatusBar* statusBar, const wxString& message, int size, int maximum, bool smooth,
                           int pane)
    : m_pStatusBar(statusBar), m_nSize(size), m_nPane(pane), m_strMessage(message) {
    if (!m_pStatusBar || pane < 0 || pane >= m_pStatusBar->GetFieldsCount()) return;
    m_pGauge = new wxGauge(m_pStatusBar, 1, std::max(1, maximum), wxDefaultPosition, wxDefaultSize,
                           wxGA_HORIZONTAL | (smooth ? wxGA_SMOOTH : 0));
    // Read before SetRange, which through Reposition writes the message over it.
    m_strPrevText = m_pStatusBar->GetStatusText(pane);
    SetRange(0, maximum, 1);
    m_sizeHook.owner = this;
    m_pStatusBar->Bind(wxEVT_SIZE, &SizeHook::OnSize, &m_sizeHook);
    Reposition();
}

CProgressBar::~CProgressBar() {
    Clear();
    if (m_pStatusBar) m_pStatusBar->Unbind(wxEVT_SIZE, &SizeHook::OnSize, &m_sizeHook);
    if (m_pGauge) m_pGauge->Destroy();
}

wxRect CProgressBar::Place(const wxRect& pane, int messageWidth, int blankWidth, int size) {
    const int left = messageWidth > 0 ? pane.GetLeft() + messageWidth + 4 * blankWidth : pane.GetLeft();
    const int paneRight = pane.GetLeft() + pane.GetWidth();
    // Leaves size percent of the space after the message: pane 0 to 200, message 60, blank 3 and
    // size 50 give left 72 and right 200 - 50 * 128 / 100 = 136.
    int right = paneRight - (100 - size) * (paneRight - left) / 100;
    if (right < left) right = left;
    const int inset = pane.GetHeight() / 10;
    return wxRect(left, pane.GetTop() + inset, right - left, pane.GetHeight() - 2 * inset);
}

void CProgressBar::Reposition() {
    if (!m_pGauge) return;
    if (m_pGauge->IsShown()) m_pStatusBar->SetStatusText(m_strMessage, m_nPane);
    wxRect pane;
    if (!m_pStatusBar->GetFieldRect(m_nPane, pane)) return;
    wxClientDC dc(m_pStatusBar);
    dc.SetFont(m_pStatusBar->GetFont());
    const int messageWidth = m_strMessage.empty() ? 0 : dc.GetTextExtent(m_strMessage).x;
    const wxRect rect = Place(pane, messageWidth, dc.GetTextExtent(" ").x, m_nSize);
    if (rect != m_rect) {
        m_rect = rect;
        m_pGauge->SetSize(rect);
    }
}

void CProgressBar::SetRange(int lower, int upper, int step) {
    if (!m_pGauge) return;
    m_nLower = lower;
    // A gauge counts from 0, so 10..60 becomes 50 and SetPos(35) sets 25; the minimum of 1 covers
    // equal bounds.
    m_pGauge->SetRange(std::max(1, upper - lower));
    SetStep(step);
}

void CProgressBar::SetStep(int) {
    // A gauge has no step of its own: showing the bar again is what a caller relies on.
    if (!m_pGauge) return;
    m_pGauge->Show();
    Reposition();
}

void CProgressBar::SetPos(int position) {
    if (m_pGauge) m_pGauge->SetValue(std::clamp(position - m_nLower, 0, m_pGauge->GetRange()));
}

void CProgressBar::Clear() {
    // A second call returns here and so can't overwrite text set since the first.
    if (!m_pGauge || !m_pGauge->IsShown()) return;
    m_pGauge->Hide();
    m_pStatusBar->SetStatusText(m_nPane == 0 ? res::LoadString(ids::AFX_IDS_IDLEMESSAGE) : m_strPrevText, m_nPane);
}
