/*
 * Gives plan elements their ids, their copy rules and do-nothing defaults for the virtual
 * operations, and converts between plot-centred metres and pixels. The conversions and the pixel
 * scale read one current document shared by the whole process, so SetCurrentDocument must have run
 * before they give useful results. While a page is printed, the drawn variants take the print
 * frame's geometry instead.
 */
#include "elements/CPlanElement.h"

#include "document/CVerdelDoc.h"
#include "document/PlanDrawingObjects.h"
#include "elements/PlanPrintFrame.h"

#include <wx/dc.h>

int g_nNextElementId = 1;
int g_nNextGroupId = 1;

namespace {
CVerdelDoc* g_pCurrentDoc = nullptr;
}

CPlanElement::CPlanElement() : m_nId(g_nNextElementId++) {}

// The initialiser takes a fresh id and the assignment then copies the rest without touching it, so
// a copy never shares its source's id.
CPlanElement::CPlanElement(const CPlanElement& other) : m_nId(g_nNextElementId++) { *this = other; }

CPlanElement& CPlanElement::operator=(const CPlanElement& other) {
    m_nGroupId = other.m_nGroupId;
    m_bAbsoluteHeight = other.m_bAbsoluteHeight;
    m_fAbsoluteHeight = other.m_fAbsoluteHeight;
    m_fElevation = other.m_fElevation;
    m_nKind = other.m_nKind;
    m_nType = other.m_nType;
    m_bSelected = other.m_bSelected;
    m_bActive = other.m_bActive;
    m_bLocked = other.m_bLocked;
    return *this;
}

void CPlanElement::SetState(const CElementState&, int) {}
void CPlanElement::GetState(CElementState&, int) {}
bool CPlanElement::HitTest(float, float) { return false; }
bool CPlanElement::IsInRect(float, float, float, float) { return false; }
void CPlanElement::Load(const std::vector<std::string>&, size_t&) {}
void CPlanElement::Save(std::vector<std::string>&) {}
void CPlanElement::Draw(wxDC&) {}
void CPlanElement::Select(bool) {}
void CPlanElement::Update3D() {}
void CPlanElement::Remove3D() {}

void CPlanElement::SetCurrentDocument(CVerdelDoc* doc) { g_pCurrentDoc = doc; }
CVerdelDoc* CPlanElement::GetCurrentDocument() { return g_pCurrentDoc; }

void CPlanElement::MetresToPlanPixel(float x, float y, int& px, int& py) {
    const CVerdelDoc* doc = g_pCurrentDoc;
    if (!doc) {
        px = py = 0;
        return;
    }
    const float scale = doc->m_fPixelsPerMetre;
    // Pixel y grows downward while plan y grows upward, hence the subtraction below. With a 20 by
    // 10 m plot at 50 pixels per metre, margins of 10 and a length of 500 pixels, the centre (0,
    // 0) lands on (510, 260).
    px = doc->m_nMarginX + static_cast<int>((x + doc->m_fPlotWidth / 2) * scale);
    py = doc->m_nMarginY + doc->m_nPlotLengthPx - static_cast<int>((y + doc->m_fPlotLength / 2) * scale);
}

void CPlanElement::MetresToDrawnPixel(float x, float y, int& px, int& py) {
    if (!g_planPrintFrame.printing) return MetresToPlanPixel(x, y, px, py);
    const wxPoint p = g_planPrintFrame.PagePixel(x, y);
    px = p.x;
    py = p.y;
}

float CPlanElement::DrawnPixelsPerMetre() {
    if (g_planPrintFrame.printing) return g_planPrintFrame.geometry.pixelsPerMetre;
    return g_pCurrentDoc ? g_pCurrentDoc->m_fPixelsPerMetre : 0.0f;
}

void CPlanElement::PlanPixelToMetres(int px, int py, float& x, float& y) {
    const CVerdelDoc* doc = g_pCurrentDoc;
    // The negated comparison refuses a NaN scale along with zero and negative ones, before the
    // divisions below.
    if (!doc || !(doc->m_fPixelsPerMetre > 0.0f)) {
        x = y = 0.0f;
        return;
    }
    const float scale = doc->m_fPixelsPerMetre;
    x = static_cast<float>(px - doc->m_nMarginX) / scale - doc->m_fPlotWidth / 2;
    y = static_cast<float>(doc->m_nMarginY + doc->m_nPlotLengthPx - py) / scale - doc->m_fPlotLength / 2;
}

void CPlanElement::SelectPenAndBrush(wxDC& dc, int pen, int brush) {
    if (g_planPens[pen].IsOk()) dc.SetPen(g_planPens[pen]);
    if (g_planBrushes[brush].IsOk()) dc.SetBrush(g_planBrushes[brush]);
}
