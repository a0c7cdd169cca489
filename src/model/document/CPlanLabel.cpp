/*
 * Keeps a plan label's text, position and hit box in step and draws the label on screen or paper.
 * Each change of text or position measures the text in pixels and turns that size into metres at
 * the document's scale. Drawing on the screen measures again with the real context and refreshes
 * the box, while printing only reads the label. The measurer and the id counter are shared by all
 * labels.
 */
#include "document/CPlanLabel.h"

#include "document/CVerdelDoc.h"
#include "document/PlanDrawingRules.h"
#include "elements/PlanPrintFrame.h"
#include "platform/ui/GuiState.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>

namespace {

int g_nNextLabelId = 1;
CPlanLabel::TextMeasurer g_measurer;

constexpr int kScreenFontHeight = 15;
constexpr int kPrinterFontHeight = 120;

// A monospaced face is about six tenths of its height wide.
wxSize EstimatedSize(const wxString& text) {
    // Multiplying before dividing keeps the fraction until the end: 10 characters give 10 * 15 * 6
    // / 10 = 90 pixels, by 18 high.
    return wxSize(static_cast<int>(text.length()) * kScreenFontHeight * 6 / 10, kScreenFontHeight + 3);
}

}  // namespace

CPlanLabel::CPlanLabel(CVerdelDoc* doc, int id) : m_pDoc(doc), m_nId(id > 0 ? id : g_nNextLabelId++) {
    // Keeps the counter above every id in use: with the counter at 3, a label restored as 7 moves
    // it to 8, so no later label gets 7 again.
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
    // Y grows upwards here, so m_fY is the top edge and m_fBottom the smaller value.
    return m_fX < x && x < m_fRight && m_fBottom < y && y < m_fY;
}

wxFont CPlanLabel::MakeFont(bool printer) {
    const int height = printer ? kPrinterFontHeight : kScreenFontHeight;
    return wxFont(wxFontInfo(wxSize(0, height)).Family(wxFONTFAMILY_TELETYPE).FaceName("DejaVu Sans Mono"));
}

void CPlanLabel::SetTextMeasurer(TextMeasurer measurer) { g_measurer = std::move(measurer); }

void CPlanLabel::SetBoxFromTextSize(wxSize text) {
    // Without a document or a positive scale the old box stays; the negated test also turns away a
    // NaN scale.
    if (!m_pDoc || !(m_pDoc->m_fPixelsPerMetre > 0.0f)) return;
    // A text 90 pixels wide at 30 pixels per metre makes the box 3 m wide.
    m_fRight = m_fX + static_cast<float>(text.x) / m_pDoc->m_fPixelsPerMetre;
    m_fBottom = m_fY - static_cast<float>(text.y) / m_pDoc->m_fPixelsPerMetre;
}

// The callback is asked for index 0, 1, 2 and so on until it returns null; sizes come back in the
// same order.
void CPlanLabel::MeasureTexts(const std::function<const wxString*(size_t)>& text, std::vector<wxSize>& sizes) {
    sizes.clear();
    if (g_measurer || !ui::GuiRunning()) {
        for (size_t i = 0; const wxString* t = text(i); ++i) sizes.push_back(g_measurer ? g_measurer(*t) : EstimatedSize(*t));
        return;
    }
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(MakeFont(false));
    for (size_t i = 0; const wxString* t = text(i); ++i) sizes.push_back(dc.GetTextExtent(*t));
}

void CPlanLabel::UpdateBox() {
    std::vector<wxSize> sizes;
    // One text at index 0, then null, so sizes holds exactly one entry and front() is valid.
    MeasureTexts([this](size_t i) { return i == 0 ? &m_strText : nullptr; }, sizes);
    SetBoxFromTextSize(sizes.front());
}

void CPlanLabel::Draw(wxDC& dc) { Draw(dc, MakeFont(false)); }

void CPlanLabel::Draw(wxDC& dc, const wxFont& font) {
    if (!m_pDoc) return;
    const CVerdelDoc& doc = *m_pDoc;
    const PlanPrintFrame& page = g_planPrintFrame;
    const float ppm = doc.m_fPixelsPerMetre;
    // Screen y runs downwards, so the height is taken from the plot's lower edge: with a 20 m
    // plot, 10 pixels per metre, m_nPlotLengthPx 200 and m_fY 5, the anchor is 200 - 150 = 50
    // pixels below the margin.
    const wxPoint anchor = page.printing
                               ? page.PagePixel(m_fX, m_fY)
                               : wxPoint(static_cast<int>((doc.m_fPlotWidth / 2 + m_fX) * ppm) + doc.m_nMarginX,
                                         doc.m_nMarginY + doc.m_nPlotLengthPx -
                                             static_cast<int>((doc.m_fPlotLength / 2 + m_fY) * ppm));
    // Put back on both ways out, so the caller's context keeps its font.
    const wxFont oldFont = dc.GetFont();
    dc.SetFont(font);
    const wxSize text = dc.GetTextExtent(m_strText);
    // The box is where the label is hit on the screen; a page leaves it as the screen made it.
    if (!page.printing) SetBoxFromTextSize(text);

    const plan::LabelCallout callout = plan::LabelCalloutShape(anchor, text);
    // On paper a label whose callout would leave the plan's band is left out.
    if (page.printing && !std::all_of(callout.outline.begin(), callout.outline.end(),
                                      [&](const wxPoint& p) { return page.InBand(p.y); })) {
        dc.SetFont(oldFont);
        return;
    }
    dc.DrawPolygon(static_cast<int>(callout.outline.size()), callout.outline.data());
    // The text rectangle is the text's own extent: centred in it, the text starts at its corner.
    dc.DrawText(m_strText, callout.textRect.GetTopLeft());
    dc.SetFont(oldFont);
}
