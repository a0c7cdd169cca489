/*
 * Keeps a plan label's text, position and box, and draws it as a callout. Positions and box edges
 * are metres from the plot centre with y growing upwards, while text is measured in pixels, so
 * each measurement is divided by the document's scale. Changing the text or position through the
 * setters measures again, as does drawing.
 */
#include "document/CPlanLabel.h"

#include "document/CVerdelDoc.h"
#include "planview/PlanDrawingRules.h"
#include "platform/ui/GuiState.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

int g_nNextLabelId = 1;
CPlanLabel::TextMeasurer g_measurer;

constexpr int kScreenFontHeight = 15;
constexpr int kPrinterFontHeight = 120;

// Without a measurer or a running GUI the size is estimated: ten characters give 10 * 15 * 6 / 10
// = 90 by 18 pixels.
wxSize MeasureText(const wxString& text) {
    if (g_measurer) return g_measurer(text);
    if (ui::GuiRunning()) {
        wxBitmap bitmap(1, 1);
        wxMemoryDC dc(bitmap);
        dc.SetFont(CPlanLabel::MakeFont(false));
        return dc.GetTextExtent(text);
    }
    // A monospaced face is about six tenths of its height wide.
    return wxSize(static_cast<int>(text.length()) * kScreenFontHeight * 6 / 10, kScreenFontHeight + 3);
}

}  // namespace

CPlanLabel::CPlanLabel(CVerdelDoc* doc, int id) : m_pDoc(doc), m_nId(id > 0 ? id : g_nNextLabelId++) {
    // A given id moves the counter past itself, so a later new label cannot repeat it: id 7 makes
    // the next one 8.
    if (m_nId >= g_nNextLabelId) g_nNextLabelId = m_nId + 1;
}

void CPlanLabel::SetPosition(float x, float y) {
    m_fX = x;
    m_fY = y;
    UpdateBox();
}

void CPlanLabel::SetText(const wxString& text) {
    m_strText = text;
    UpdateBox();
}

bool CPlanLabel::HitTest(float x, float y) const {
    return m_fX < x && x < m_fRight && m_fBottom < y && y < m_fY;
}

wxFont CPlanLabel::MakeFont(bool printer) {
    const int height = printer ? kPrinterFontHeight : kScreenFontHeight;
    return wxFont(wxFontInfo(wxSize(0, height)).Family(wxFONTFAMILY_TELETYPE).FaceName("DejaVu Sans Mono"));
}

void CPlanLabel::SetTextMeasurer(TextMeasurer measurer) { g_measurer = std::move(measurer); }

void CPlanLabel::SetBoxFromTextSize(wxSize text) {
    // Without a document or a positive scale the box keeps its old edges; this also prevents a
    // division by zero.
    if (!m_pDoc || !(m_pDoc->m_fPixelsPerMetre > 0.0f)) return;
    m_fRight = m_fX + static_cast<float>(text.x) / m_pDoc->m_fPixelsPerMetre;
    m_fBottom = m_fY - static_cast<float>(text.y) / m_pDoc->m_fPixelsPerMetre;
}

void CPlanLabel::UpdateBox() { SetBoxFromTextSize(MeasureText(m_strText)); }

void CPlanLabel::Draw(wxDC& dc) {
    if (!m_pDoc) return;
    const CVerdelDoc& doc = *m_pDoc;
    const float ppm = doc.m_fPixelsPerMetre;
    // Screen y grows downwards, so the height is subtracted from the plot's bottom edge.
    const wxPoint anchor(static_cast<int>((doc.m_fPlotWidth / 2 + m_fX) * ppm) + doc.m_nMarginX,
                         doc.m_nMarginY + doc.m_nPlotLengthPx - static_cast<int>((doc.m_fPlotLength / 2 + m_fY) * ppm));
    const wxFont oldFont = dc.GetFont();
    dc.SetFont(MakeFont(false));
    const wxSize text = dc.GetTextExtent(m_strText);
    SetBoxFromTextSize(text);

    const plan::LabelCallout callout = plan::LabelCalloutShape(anchor, text);
    dc.DrawPolygon(static_cast<int>(callout.outline.size()), callout.outline.data());
    dc.DrawLabel(m_strText, callout.textRect, wxALIGN_CENTRE);
    dc.SetFont(oldFont);
}
