/*
 * Adds points to guide and dimension lines from presses on the plan. PressLineTool turns the pixel
 * tolerance into metres and passes the press to the function for the current tool, which refuses a
 * press on an existing point or outside the grid area, then completes or begins a line. The line
 * being placed is recognised by being last in its list with a single point.
 */
#include "planview/LineToolPress.h"

#include "document/RoundToStep.h"
#include "planview/CPlanAids.h"

#include <cmath>

namespace plan {

// The reach is a square, not a circle: with tolerance 0.1, a point 0.1 off on both axes still
// counts.
bool Near(CPointF a, float x, float y, float tolerance) {
    return std::fabs(a.x - x) <= tolerance && std::fabs(a.y - y) <= tolerance;
}

namespace {

bool OnAGuideLine(const CLineArray& lines, CPointF q, float tolerance) {
    for (const CLinePoints& line : lines) {
        // The middle counts too, because DragGuideLinePoint grabs a whole line there.
        if (IsCompleteLine(line) && Near(q, (line[0].x + line[1].x) / 2, (line[0].y + line[1].y) / 2, tolerance))
            return true;
        for (const CLinePoint& p : line)
            if (Near(q, p.x, p.y, tolerance)) return true;
    }
    return false;
}

bool OnADimensionLine(const CLineArray& lines, CPointF q, float tolerance) {
    for (const CLinePoints& line : lines)
        for (const CLinePoint& p : line)
            if (Near(q, p.x, p.y, tolerance)) return true;
    return false;
}

bool PressGuideTool(CPlanAids& aids, CPointF q, float tolerance) {
    CLineArray& lines = aids.GetGuideLines();
    if (OnAGuideLine(lines, q, tolerance)) return false;
    // The copy rounded to the grid serves the area test alone; the point stored is q.
    CPointF test = q;
    if (aids.m_bGridShown && aids.m_fGridSpacingX > 0.0f && aids.m_fGridSpacingY > 0.0f) {
        test.x = RoundToStep(test.x, aids.m_fGridSpacingX);
        test.y = RoundToStep(test.y, aids.m_fGridSpacingY);
    }
    if (!aids.m_gridArea.Contains(test.x, test.y)) return false;
    const int tool = aids.m_nLineTool;
    if (!lines.empty() && lines.back().size() == 1) {
        // Must be used up before the push_back below, which may move the points and leave the
        // reference dangling.
        const CLinePoint& first = lines.back().front();
        if (tool == kHorizontalGuideLine) q.y = first.y;
        if (tool == kVerticalGuideLine) q.x = first.x;
        lines.back().push_back({q.x, q.y, tool});
        aids.m_nLineTool = kNoLineTool;
        aids.ComputeGuideLineIntersections();
    } else {
        lines.push_back({{q.x, q.y, tool}});
    }
    return true;
}

bool PressDimensionTool(CPlanAids& aids, CPointF q, float tolerance) {
    CLineArray& lines = aids.GetDimensionLines();
    if (OnADimensionLine(lines, q, tolerance)) return false;
    // The grid point is taken only when neither guide lines nor elements did the snapping;
    // otherwise q stands.
    const bool onGrid = aids.m_bSnapped && !aids.m_bSnapToGuideLines && !aids.m_bSnapToElements;
    const CPointF p = onGrid ? aids.m_snappedGridPoint : q;
    if (!aids.m_gridArea.Contains(p.x, p.y)) return false;
    if (!lines.empty() && lines.back().size() == 1) {
        lines.back().push_back({p.x, p.y, kDimensionLine});
        aids.m_nLineTool = kNoLineTool;
    } else {
        lines.push_back({{p.x, p.y, kDimensionLine}});
    }
    return true;
}

}  // namespace

bool PressLineTool(CPlanAids& aids, CPointF q, float pixelsPerMetre) {
    // Written this way round, the test turns away NaN as well as zero and below.
    if (!(pixelsPerMetre > 0.0f)) return false;
    const float tolerance = 5.0f / pixelsPerMetre;
    switch (aids.m_nLineTool) {
        case kFreeGuideLine:
        case kHorizontalGuideLine:
        case kVerticalGuideLine:
            return PressGuideTool(aids, q, tolerance);
        case kDimensionLine: return PressDimensionTool(aids, q, tolerance);
        default: return false;
    }
}

}  // namespace plan
