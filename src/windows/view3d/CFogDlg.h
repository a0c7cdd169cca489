// "Właściwości mgły": the fog's grey level and how far one sees through it. The caller fills
// both before ShowModal and reads them after OK.
#pragma once

#include <wx/dialog.h>

class wxDC;
class wxSlider;
class wxTextCtrl;
class wxWindow;

class CFogDlg : public wxDialog {
public:
    enum ControlId { kGreySlider = 1100, kVisibilitySlider = 1101, kVisibilityField = 1070, kSwatch = 1232 };

    explicit CFogDlg(wxWindow* parent);

    bool TransferDataToWindow() override;
    // Refuses a visibility outside 15 .. 105 with the range message.
    bool TransferDataFromWindow() override;

    // The swatch: the client area inset by a pixel, filled with the grey.
    static void PaintSwatch(wxDC& dc, const wxSize& client, int grey);
    // The message a refused number shows.
    static wxString RangeMessage(int low, int high);

    wxSlider* GreySlider() const { return m_pGrey; }
    wxSlider* VisibilitySlider() const { return m_pVisibility; }
    wxTextCtrl* VisibilityField() const { return m_pField; }
    wxWindow* Swatch() const { return m_pSwatch; }

    int m_nGrey = 235;
    int m_nVisibility = 40;

private:
    void OnGreyScroll(wxCommandEvent& event);
    void OnVisibilityScroll(wxCommandEvent& event);
    void OnFieldKillFocus(wxFocusEvent& event);
    void OnSwatchPaint(wxPaintEvent& event);

    wxSlider* m_pGrey;
    wxSlider* m_pVisibility;
    wxTextCtrl* m_pField;
    wxWindow* m_pSwatch;
};
