/*
 * Paints a bar and its percentage from a position within a range. SetRange and SetPos store the
 * numbers and ask for a repaint, and OnPaint works the picture out anew from them with FilledWidth
 * and Caption. m_nLastBarWidth remembers the width of the last request, so SetPos repaints only
 * when the bar changes by a pixel or more and can be called often at little cost.
 */
#include "controls/CPercentProgressCtrl.h"

#include "platform/text/Text.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

CPercentProgressCtrl::CPercentProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE),
      m_colBar(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)),
      m_colBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)),
      m_colTextOnBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)),
      m_colTextOnBar(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)) {
    // wxAutoBufferedPaintDC needs this style; it also stops the background being erased before a
    // paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPercentProgressCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CPercentProgressCtrl::OnSize, this);
}

// Drops the fraction and does not clamp: 30 in 0..120 at width 200 gives 50, and a position past
// upper gives more than width.
int CPercentProgressCtrl::FilledWidth(int position, int lower, int upper, int width) {
    if (lower >= upper) return 0;
    return int(double(position - lower) / double(upper - lower) * width);
}

wxString CPercentProgressCtrl::Caption(const wxString& label, int position, int lower, int upper) {
    if (!label.empty()) return label;
    const int percent = lower >= upper ? 0 : int(double(position - lower) / double(upper - lower) * 100.0);
    return text::Format("%d%%", percent);
}

void CPercentProgressCtrl::SetRange(int lower, int upper) {
    m_nLower = lower;
    m_nUpper = upper;
    // No width is on record now, so the next SetPos within the range repaints.
    m_nLastBarWidth = -1;
    Refresh();
}

int CPercentProgressCtrl::SetPos(int position) {
    const int previous = m_nPos;
    m_nPos = position;
    const int width = FilledWidth(m_nPos, m_nLower, m_nUpper, GetClientSize().x);
    if (width != m_nLastBarWidth) {
        m_nLastBarWidth = width;
        Refresh(false);
    }
    return previous;
}

void CPercentProgressCtrl::SetShowText(bool show) {
    m_bShowText = show;
    Refresh();
}

void CPercentProgressCtrl::OnSize(wxSizeEvent& event) {
    m_nLastBarWidth = -1;
    event.Skip();
}

void CPercentProgressCtrl::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    ++m_nPaints;
    const wxSize size = GetClientSize();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_nLower >= m_nUpper) return;
    const int filled = FilledWidth(m_nPos, m_nLower, m_nUpper, size.x);
    const wxRect bar(0, 0, filled, size.y), rest(filled, 0, size.x - filled, size.y);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_colBar));
    dc.DrawRectangle(bar);
    dc.SetBrush(wxBrush(m_colBackground));
    dc.DrawRectangle(rest);
    if (!m_bShowText) return;
    const wxString caption = Caption(GetLabel(), m_nPos, m_nLower, m_nUpper);
    dc.SetFont(GetFont());
    const wxRect all(size);
    {
        // The same centred caption is drawn twice, clipped to either side of the bar's edge, so a
        // letter across the edge changes colour midway. The braces matter: the first clip must end
        // before the second starts, as clip regions intersect.
        wxDCClipper clip(dc, bar);
        dc.SetTextForeground(m_colTextOnBar);
        dc.DrawLabel(caption, all, wxALIGN_CENTER);
    }
    {
        wxDCClipper clip(dc, rest);
        dc.SetTextForeground(m_colTextOnBackground);
        dc.DrawLabel(caption, all, wxALIGN_CENTER);
    }
}
