// A text label on the plan: one line of text whose top-left corner stands at a point relative
// to the plot centre, drawn in a callout box.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class CVerdelDoc;
class wxDC;
class wxFont;

class CPlanLabel {
public:
    // A new label takes the next label id; undo gives a restored label its old id back, so
    // older steps that name the label reach it again.
    explicit CPlanLabel(CVerdelDoc* doc, int id = 0);
    virtual ~CPlanLabel() = default;

    int GetId() const { return m_nId; }
    // Both recompute the box, so a label is hit where it will be drawn even before its first
    // drawing.
    void SetPosition(float x, float y);
    void SetText(const wxString& text);
    // Strictly inside the box (metres from the plot centre).
    bool HitTest(float x, float y) const;

    // The text in its callout at the label's place in the document's plan geometry; the box
    // follows the measured text. The font is the label font (MakeFont); making it costs more
    // than drawing, so a caller that draws many labels passes one.
    void Draw(wxDC& dc);
    void Draw(wxDC& dc, const wxFont& font);
    // The box from the text's size at the document's current scale.
    void UpdateBox();
    void SetBoxFromTextSize(wxSize text);

    // The label font, "Courier" on the original system: a monospaced face of 15 pixels on the
    // screen, 120 on a printer.
    static wxFont MakeFont(bool printer);
    // How UpdateBox measures a text without a drawing context. The default measures with the
    // screen font when the windowing side is up, else a monospaced estimate.
    using TextMeasurer = std::function<wxSize(const wxString&)>;
    static void SetTextMeasurer(TextMeasurer measurer);
    // The measurer's size of each text, in one go.
    static void MeasureTexts(const std::function<const wxString*(size_t)>& text, std::vector<wxSize>& sizes);

    wxString m_strText;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fRight = 1.0f;   // box edges in metres, plot-centred
    float m_fBottom = 1.0f;
    CVerdelDoc* m_pDoc;

private:
    int m_nId;
};
