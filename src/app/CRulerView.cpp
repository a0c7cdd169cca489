#include "app/CRulerView.h"

#include "app/RulerLayout.h"
#include "document/CVerdelDoc.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>


namespace {

// Where the ticks start across the ruler and where the numbers stand beside them.
constexpr int kTickStart = 3;
constexpr int kVerticalTextX = 10;
constexpr int kVerticalTextGap = 3;
// Longer than any number a ruler shows: ticks this far outside the ruler are not drawn.
constexpr int kNumberReach = 64;

// "Times New Roman" on the original system; Liberation Serif has its metrics.
wxFont RulerFontOfPoints(double points) {
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_ROMAN).FaceName("Liberation Serif"));
}

constexpr double kPointsPerInch = 72.0;
constexpr int kFallbackPixelsPerInch = 96;

}  // namespace

wxFont CRulerView::MeasuredFont(wxDC& dc, int pixelHeight) {
    // The design gives the characters' height in pixels. Sized in pixels the toolkit fits the
    // whole line (leading included) into them, which leaves digits of five pixels on the
    // vertical ruler; sized in points at this screen's measured resolution the characters
    // themselves get the height.
    const int ppi = dc.GetPPI().y > 0 ? dc.GetPPI().y : kFallbackPixelsPerInch;
    return RulerFontOfPoints(pixelHeight * kPointsPerInch / ppi);
}

const wxFont& CRulerView::GetRulerFont(wxDC& dc) {
    const int height = IsHorizontal() ? kHorizontalHeight : kVerticalHeight;
    if (!m_font.IsOk() || m_nFontHeight != height) {
        m_font = MeasuredFont(dc, height);
        m_nFontHeight = height;
    }
    return m_font;
}

CRulerView::CRulerView(wxWindow* parent, CVerdelDoc* doc)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0), wxFULL_REPAINT_ON_RESIZE), m_pDoc(doc) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    // Every paint covers the whole ruler: nothing is erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CRulerView::OnPaint, this);
}

void CRulerView::SetOrientation(int orientation) {
    m_nOrientation = orientation;
    Refresh(false);
}

void CRulerView::SetDocument(CVerdelDoc* doc) {
    m_pDoc = doc;
    Refresh(false);
}

void CRulerView::SetScrollPos(int direction, int offset, bool) {
    if (direction != m_nOrientation) return;
    m_nScrollOffset = offset;
    // Also when the offset is the same: the plan calls this at every paint, after a zoom too.
    Refresh(false);
}

wxRect CRulerView::MarkRect(bool horizontalMark, int position) const {
    const ruler::Segment mark = ruler::MarkSegment(horizontalMark, position);
    // The line's own pixels, its end point left out.
    return wxRect(mark.from, horizontalMark ? wxSize(1, mark.to.y - mark.from.y) : wxSize(mark.to.x - mark.from.x, 1));
}

void CRulerView::TrackMouseX(int x) {
    if (m_bMarkXShown && x == m_nMarkX) return;
    if (m_bMarkXShown) RefreshRect(MarkRect(true, m_nMarkX), false);
    m_nMarkX = x;
    m_bMarkXShown = true;
    RefreshRect(MarkRect(true, x), false);
}

void CRulerView::TrackMouseY(int y) {
    if (m_bMarkYShown && y == m_nMarkY) return;
    if (m_bMarkYShown) RefreshRect(MarkRect(false, m_nMarkY), false);
    m_nMarkY = y;
    m_bMarkYShown = true;
    RefreshRect(MarkRect(false, y), false);
}

void CRulerView::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CRulerView::Draw(wxDC& dc) {
    const wxSize client = GetClientSize();
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    dc.SetPen(wxPen(window, 1));
    dc.SetBrush(wxBrush(window));
    dc.DrawRectangle(0, 0, client.x, client.y);
    if (!m_pDoc) return;

    PlanGeometry geometry = m_pDoc->GetPlanGeometry();
    geometry.plotWidth = m_pDoc->m_fPlotWidth;
    geometry.plotLength = m_pDoc->m_fPlotLength;
    const bool horizontal = IsHorizontal();
    dc.SetPen(wxPen(text, 1));
    dc.SetTextForeground(text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(GetRulerFont(dc));
    for (const ruler::Tick& tick : ruler::Ticks(geometry, horizontal, m_nScrollOffset)) {
        const wxString number = wxString::Format("%d", tick.metres);
        if (horizontal) {
            // Numbers end at their tick: one left of the ruler shows nothing.
            if (tick.position < 0 || tick.position > client.x + kNumberReach) continue;
            dc.DrawLine(tick.position, kTickStart, tick.position, client.y);
            dc.DrawText(number, tick.position - dc.GetTextExtent(number).x, 0);
        } else {
            if (tick.position > client.y || tick.position < -kNumberReach) continue;
            dc.DrawLine(kTickStart, tick.position, client.x, tick.position);
            // Turned to run downward, the text's top toward the plan.
            dc.DrawRotatedText(number, kVerticalTextX, tick.position + kVerticalTextGap, -90.0);
        }
    }

    // The marks in the text colour, as an inverted line shows on the ruler's window-coloured ground.
    auto drawMark = [&dc](bool horizontalMark, int position) {
        const ruler::Segment mark = ruler::MarkSegment(horizontalMark, position);
        dc.DrawLine(mark.from, mark.to);
    };
    if (m_bMarkXShown) drawMark(true, m_nMarkX);
    if (m_bMarkYShown) drawMark(false, m_nMarkY);
    dc.SetFont(wxNullFont);
}
