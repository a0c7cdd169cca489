// "Rozmiar działki": the width and length of a new project's plot, 10 to 1000 metres each.
// Its cancel button is "Wczytaj projekt": the user would rather open a project.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CPlotSizeDlg : public wxDialog {
public:
    static constexpr float kMinSide = 10.0f;
    static constexpr float kMaxSide = 1000.0f;

    explicit CPlotSizeDlg(wxWindow* parent);

    void SetPlotSize(float width, float length) {
        m_fWidth = width;
        m_fLength = length;
    }
    float GetPlotWidth() const { return m_fWidth; }
    float GetPlotLength() const { return m_fLength; }

    bool TransferDataToWindow() override;
    // Refuses a side outside 10 to 1000 m (or not a number) with the range message and keeps
    // the dialog open on that field.
    bool TransferDataFromWindow() override;

    wxTextCtrl* WidthEdit() const { return m_pWidth; }
    wxTextCtrl* LengthEdit() const { return m_pLength; }

private:
    wxTextCtrl* m_pWidth = nullptr;
    wxTextCtrl* m_pLength = nullptr;
    float m_fWidth = 50.0f;
    float m_fLength = 50.0f;
};
