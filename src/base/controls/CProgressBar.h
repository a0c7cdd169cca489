// A progress bar inside a status-bar pane, behind a message shown in that pane.
#pragma once

#include <wx/gauge.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

class CProgressBar {
public:
    // `size` is the share (percent) of the pane's width after the message that the bar takes.
    CProgressBar(wxStatusBar* statusBar, const wxString& message, int size = 100, int maximum = 100,
                 bool smooth = false, int pane = 0);
    ~CProgressBar();
    CProgressBar(const CProgressBar&) = delete;
    CProgressBar& operator=(const CProgressBar&) = delete;

    void SetRange(int lower, int upper, int step = 1);
    void SetStep(int step);
    void SetPos(int position);
    // Hides the bar and gives the pane its text back ("Gotowe" for pane 0).
    void Clear();

    // The bar's place in a pane: after the message and four blanks, `size` percent of the rest,
    // a tenth of the pane's height in from the top and bottom.
    static wxRect Place(const wxRect& pane, int messageWidth, int blankWidth, int size);

    wxGauge* GetGauge() const { return m_pGauge.get(); }

private:
    // Follows the status bar's size changes (the panes are laid out again each time).
    struct SizeHook : wxEvtHandler {
        CProgressBar* owner = nullptr;
        void OnSize(wxSizeEvent& event) {
            event.Skip();
            owner->Reposition();
        }
    };

    void Reposition();

    // Weak: the status bar (and with it the gauge) may go first.
    wxWeakRef<wxStatusBar> m_pStatusBar;
    wxWeakRef<wxGauge> m_pGauge;
    SizeHook m_sizeHook;
    int m_nSize;
    int m_nPane;
    wxString m_strMessage;
    wxString m_strPrevText;
    wxRect m_rect;
    int m_nLower = 0;
};
