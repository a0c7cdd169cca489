// A progress bar that paints its percentage over itself, in the bar's colours swapped where
// the bar runs under the text.
#pragma once

#include <wx/window.h>

class CPercentProgressCtrl : public wxWindow {
public:
    CPercentProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);

    void SetRange(int lower, int upper);
    // The previous position.
    int SetPos(int position);
    int GetPos() const { return m_nPos; }
    void SetShowText(bool show);

    // The filled width for a position: 0 for an empty range (lower >= upper).
    static int FilledWidth(int position, int lower, int upper, int width);
    // "%d%%" of the filled share, or `label` when it is not empty.
    static wxString Caption(const wxString& label, int position, int lower, int upper);

    int GetPaintCount() const { return m_nPaints; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    int m_nPos = 0;
    int m_nUpper = 100;
    int m_nLower = 0;
    bool m_bShowText = true;
    int m_nLastBarWidth = -1;
    int m_nPaints = 0;
    wxColour m_colBar, m_colBackground, m_colTextOnBackground, m_colTextOnBar;
};
