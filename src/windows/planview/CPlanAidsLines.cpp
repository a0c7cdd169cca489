// Drawing of the guide lines and dimension lines of the plan aids.
#include "planview/CPlanAids.h"

#include "elements/PlanPrintFrame.h"
#include "planview/DimensionLayout.h"
#include "planview/PlanLineGeometry.h"
#include "planview/PlanViewport.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <algorithm>
#include <cmath>

namespace {

const wxColour kMagenta(255, 0, 255);

wxColour LineColour(const PlanViewport& view) { return view.IsDesignMode() ? *wxBLACK : kMagenta; }

// Centred on the point: (100, 50) gives a square from (95, 45), 10 pixels on a side.
void DrawSquare(wxDC& dc, wxPoint p) { dc.DrawRectangle(p.x - 5, p.y - 5, 10, 10); }

// The text is measured with the context's current font, so the font must be set before the call.
// The origin is worked out from the unrotated extent, the alignment and the angle.
void DrawAlignedText(wxDC& dc, const wxString& text, wxPoint at, dimension::Align align, double degrees) {
    const wxPoint origin = dimension::RotatedTextOrigin(at, dc.GetTextExtent(text), align, degrees);
    if (degrees == 0.0) dc.DrawText(text, origin);
    else dc.DrawRotatedText(text, origin, degrees);
}

// A text box turned to any angle spans no more than its diagonal, so one number serves for each
// direction of the line: 40 by 30 pixels gives 50.
double Diagonal(wxSize extent) { return std::hypot(static_cast<double>(extent.x), static_cast<double>(extent.y)); }

// What differs between a complete dimension line and the one being placed.
struct DimensionStyle {
    int across = 10;           // tick half-lengths
    int down = 10;
    double dotRadius = 3.0;
    int fontHeight = 14;
    int fontWeight = 500;
    wxColour text = *wxBLACK;
    bool fitTexts = true;      // false: both texts on the middle, no leader
};

// Draws one dimension in the pixels it is given, so the same code serves the screen, the page and
// the line being placed. The caller sets the pen and brush for the line, ticks and dots; the font
// and text colour are set here. `metres` comes separately because the end points are already
// rounded to whole pixels and would give a coarser length.
void DrawDimension(wxDC& dc, wxPoint p0, wxPoint p1, double metres, const DimensionStyle& style) {
    dc.DrawLine(p0, p1);
    const dimension::Direction direction = dimension::DirectionOf(p0, p1);
    for (const wxPoint& end : {p0, p1}) {
        wxPoint from, to;
        dimension::Tick(end, direction, style.across, style.down, from, to);
        dc.DrawLine(from, to);
    }
    for (const wxPoint& end : {p0, p1}) {
        // Both edges are truncated first and the size is their difference. For an end at 100 and a
        // radius of 18.6, the edges are 81 and 118, so the dot is 37 pixels wide.
        const int left = static_cast<int>(end.x - style.dotRadius), right = static_cast<int>(end.x + style.dotRadius);
        const int top = static_cast<int>(end.y - style.dotRadius), bottom = static_cast<int>(end.y + style.dotRadius);
        dc.DrawEllipse(left, top, right - left, bottom - top);
    }

    // A width of 0 leaves the letter width to follow from the pixel height. The font must be set
    // before the extents below are taken.
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, style.fontHeight)).FaceName("Verdana").Weight(style.fontWeight)));
    dc.SetTextForeground(style.text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const double degrees = dimension::TextDegrees(direction);
    const wxString length = dimension::LengthText(metres);
    const wxString angle = dimension::AngleText(direction.degrees);
    const wxPoint middle(static_cast<int>((p0.x + p1.x) * 0.5), static_cast<int>((p0.y + p1.y) * 0.5));
    // The line being placed changes with each mouse move, so its texts are not fitted: both hang
    // on the middle point, kept apart by their alignments alone.
    if (!style.fitTexts) {
        DrawAlignedText(dc, length, middle, dimension::Align::CentreBottom, degrees);
        DrawAlignedText(dc, angle, middle, dimension::Align::CentreTop, degrees);
        return;
    }
    // The boxes are measured with the font they are drawn in.
    const dimension::TextPlacement place = dimension::PlaceTexts(
        p0, p1, direction, Diagonal(dc.GetTextExtent(length)), Diagonal(dc.GetTextExtent(angle)));
    DrawAlignedText(dc, angle, place.angleAt, place.angleAlign, degrees);
    DrawAlignedText(dc, length, place.lengthAt, place.lengthAlign, degrees);
    if (place.leader) dc.DrawLine(place.leaderFrom, place.leaderTo);
}

double MetresBetween(float x0, float y0, float x1, float y1) {
    return std::hypot(static_cast<double>(x1) - x0, static_cast<double>(y1) - y0);
}

}  // namespace

wxPen CPlanAids::GuidePen(const PlanViewport& view) { return wxPen(LineColour(view), 1); }

wxPen CPlanAids::MarkerPen(const PlanViewport& view) {
    return wxPen(view.IsDesignMode() ? wxColour(255, 0, 0) : wxColour(255, 100, 255), 2);
}

std::vector<size_t> CPlanAids::MarkedGuideLines(wxPoint client, const PlanViewport& view) const {
    std::vector<size_t> marked;
    // Without a snap, or with guide line snapping off, no line is marked, however near the cursor
    // is.
    if (!m_bSnapToGuideLines || !m_bSnapped) return marked;
    // The lines are compared in logical pixels, so the scroll offset is added to the client
    // position first.
    const wxPoint cursor = client + view.scroll;
    const double tolerance = TolerancePixels(view);
    for (size_t i = 0; i < m_guideLines.size(); ++i) {
        const CLinePoints& line = m_guideLines[i];
        // Both end points are read below, so a line with only its first point has to be skipped.
        if (!IsCompleteLine(line)) continue;
        const wxPoint a = view.TruncatedLogical(line[0].x, line[0].y);
        const wxPoint b = view.TruncatedLogical(line[1].x, line[1].y);
        if (planlines::PointToLine(cursor, a, b, tolerance).distance <= tolerance) marked.push_back(i);
    }
    return marked;
}

void CPlanAids::DrawGuideLines(wxDC& dc, const PlanViewport& view, wxPoint client) {
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxPoint low = view.TruncatedLogical(m_gridArea.originX, m_gridArea.originY);
    const wxPoint high = view.TruncatedLogical(m_gridArea.endX, m_gridArea.endY);
    // Pixel y grows downwards while the plot's y grows upwards, so the area's end supplies the
    // smaller y and its origin the larger one.
    const planlines::PixelFrame frame{low.x, high.x, high.y, low.y};
    const wxPen guidePen = GuidePen(view);
    const wxPen markerPen = MarkerPen(view);
    const float ppm = view.PixelsPerMetre();
    const PlanGeometry& g = view.geometry;
    // Found once before the loop. The entries are indices into m_guideLines, so they can be
    // compared with `i`.
    const std::vector<size_t> marked = MarkedGuideLines(client, view);

    for (size_t i = 0; i < m_guideLines.size(); ++i) {
        const CLinePoints& line = m_guideLines[i];
        if (!IsCompleteLine(line)) continue;
        const wxPoint a = view.TruncatedLogical(line[0].x, line[0].y);
        const wxPoint b = view.TruncatedLogical(line[1].x, line[1].y);
        wxPoint start, end;
        // What is drawn is the line as ClipLine fits it to the area's frame; `a` and `b` stay the
        // placed points, which the squares below need.
        planlines::ClipLine(a, b, frame, start, end);
        dc.SetPen(guidePen);
        dc.DrawLine(start, end);

        if (std::find(marked.begin(), marked.end(), i) == marked.end()) continue;
        dc.SetPen(markerPen);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // A placed point outside the grid area gets no square, but the middle one is drawn in
        // either case.
        if (m_gridArea.Contains(line[0].x, line[0].y)) DrawSquare(dc, a);
        if (m_gridArea.Contains(line[1].x, line[1].y)) DrawSquare(dc, b);
        // The middle is taken from the metres, not from `a` and `b`, so it is cut to whole pixels
        // only once. At 20 pixels per metre, x of 2 and 6 give 0.5 * 20 * 8 = 80 pixels right of
        // the margin; y of 1 and 3 give 40 pixels up from the plot's lower edge.
        DrawSquare(dc, wxPoint(g.marginX + static_cast<int>(0.5f * ppm * (line[0].x + line[1].x)),
                               g.marginY + g.plotLengthPx - static_cast<int>(0.5f * ppm * (line[0].y + line[1].y))));
    }
}

void CPlanAids::DrawDimensionLines(wxDC& dc, const PlanViewport& view, const PlanPrintFrame* page) {
    if (m_dimensionLines.empty()) return;
    const wxColour colour = LineColour(view);
    dc.SetPen(wxPen(colour, view.IsDesignMode() ? 0 : 1));
    dc.SetBrush(wxBrush(colour));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DimensionStyle style;
    if (page) {
        // The printer's resolution, not the context's: a preview draws into a screen bitmap.
        style.across = page->dpiX * 10 / 96;
        // The ticks keep their size on paper: 600 dpi gives 6000 / 96 = 62 pixels, and 96 dpi
        // gives the screen's 10. The two directions are worked out apart because a printer's
        // resolutions can differ.
        style.down = page->dpiY * 10 / 96;
        // On paper the 14 counts as points of 1/72 inch, so 600 dpi gives 116.67, rounded to 117
        // pixels.
        style.fontHeight = static_cast<int>(std::lround(14.0 * page->dpiY / 72.0));
    }
    // Set after the page has changed `across`, so the dots grow with the ticks: 10 gives 3, and 62
    // gives 18.6.
    style.dotRadius = 0.3 * style.across;
    const auto pixel = [&](const CLinePoint& p) { return page ? page->CornerPixel(p.x, p.y) : view.TruncatedLogical(p.x, p.y); };
    for (const CLinePoints& line : m_dimensionLines) {
        if (!IsCompleteLine(line)) continue;
        DrawDimension(dc, pixel(line[0]), pixel(line[1]), MetresBetween(line[0].x, line[0].y, line[1].x, line[1].y), style);
    }
}

// Works in client pixels, unlike DrawDimensionLines, so the context must not be shifted by the
// scroll position.
void CPlanAids::DrawDimensionLineInProgress(wxDC& dc, const PlanViewport& view, wxPoint client) {
    if (m_dimensionLines.empty()) return;
    const wxColour colour = LineColour(view);
    dc.SetPen(wxPen(colour, 1));
    dc.SetBrush(wxBrush(colour));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    float cx = 0.0f, cy = 0.0f;
    // A grid snap has exact metres stored, which are better than those converted back from whole
    // pixels. They count only while the other two snaps are off; otherwise the cursor position
    // decides.
    if (m_bSnapped && !m_bSnapToGuideLines && !m_bSnapToElements) {
        cx = m_snappedGridPoint.x;
        cy = m_snappedGridPoint.y;
    } else {
        view.ClientToMetres(client.x, client.y, cx, cy);
    }
    // The clamped end is both drawn and measured, so the length shown stops growing once the
    // cursor leaves the grid area.
    m_gridArea.Clamp(cx, cy);

    DimensionStyle style;
    style.fontWeight = 400;
    style.text = colour;
    style.fitTexts = false;
    for (const CLinePoints& line : m_dimensionLines) {
        // A single point marks the line still waiting for its second one; DrawDimensionLines draws
        // the finished ones.
        if (line.size() != 1) continue;
        const wxPoint a = view.MetresToClient(line[0].x, line[0].y);
        const wxPoint b = view.MetresToClient(cx, cy);
        // With both ends on the same pixel there is no direction for the ticks and texts, so
        // nothing is drawn.
        if (a == b) return;
        DrawDimension(dc, a, b, MetresBetween(line[0].x, line[0].y, cx, cy), style);
    }
}
