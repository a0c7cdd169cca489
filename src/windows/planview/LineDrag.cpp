/*
 * Finds the line under the anchor and shifts its points in place. Each call searches afresh from
 * the first line, stops at the first grab and remembers nothing, so during a drag the caller must
 * pass an anchor that matches where the line now lies.
 */
#include "planview/LineDrag.h"

#include "planview/LineToolPress.h"

#include <cmath>

namespace plan {

namespace {

constexpr float kGrabPixels = 5.0f;
constexpr float kKeepApartPixels = 20.0f;

}  // namespace

bool DragGuideLinePoint(CLineArray& lines, CPointF to, CPointF anchor, CPointF mouse, float pixelsPerMetre) {
    if (pixelsPerMetre <= 0.0f) return false;
    // Pixels become metres here: at 50 pixels per metre the grab reaches 0.1 m and the keep-apart
    // distance is 0.4 m.
    const float tolerance = kGrabPixels / pixelsPerMetre, apart = kKeepApartPixels / pixelsPerMetre;
    for (CLinePoints& line : lines) {
        if (IsCompleteLine(line) && Near(anchor, (line[0].x + line[1].x) / 2, (line[0].y + line[1].y) / 2, tolerance)) {
            for (CLinePoint& p : line) {
                p.x += to.x - anchor.x;
                p.y += to.y - anchor.y;
            }
            return true;
        }
        for (size_t j = 0; j < line.size(); ++j) {
            CLinePoint& point = line[j];
            // Maps index 0 to 1 and 1 to 0; a line with one point serves as its own other, which
            // keeps the index in range.
            CLinePoint& other = line.size() > 1 ? line[1 - std::min<size_t>(j, 1)] : point;
            if (!Near(anchor, point.x, point.y, tolerance) || Near(mouse, other.x, other.y, apart)) continue;
            point.x = to.x;
            point.y = to.y;
            if (point.tag == kHorizontalGuideLine) other.y = to.y;
            else if (point.tag == kVerticalGuideLine) other.x = to.x;
            return true;
        }
    }
    return false;
}

bool DragDimensionLine(CLineArray& lines, CPointF to, CPointF anchor, float pixelsPerMetre) {
    if (pixelsPerMetre <= 0.0f) return false;
    const float tolerance = kGrabPixels / pixelsPerMetre;
    for (CLinePoints& line : lines) {
        for (CLinePoint& grabbed : line) {
            if (!Near(anchor, grabbed.x, grabbed.y, tolerance)) continue;
            // Taken before the loop, since `grabbed` is itself one of the points moved there and
            // the difference would shrink to zero.
            const float dx = to.x - grabbed.x, dy = to.y - grabbed.y;
            for (CLinePoint& p : line) {
                p.x += dx;
                p.y += dy;
            }
            return true;
        }
    }
    return false;
}

}  // namespace plan
