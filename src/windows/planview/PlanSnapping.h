// The snapping rules of the plan: the cursor to element points and edges, to guide lines and
// their crossings, and a dropped element or vertex onto guide lines or onto the points of other
// elements. Client pixels unless metres are said; T is the snap tolerance in pixels. The rules
// visit every list in its order, and which comparison holds where is part of the rule: an
// element candidate, an edge, a drop and the grid are taken at a distance of T (<= T), a guide
// or dimension foot only nearer than T (< T); a crossing is found in a circle of the tolerance
// in metres, a guide line's midpoint in a square of side 2T. Nothing here needs a window.
#pragma once

#include "elements/CPointF.h"
#include "planview/CLinePoint.h"
#include "planview/PlanViewport.h"

#include <wx/gdicmn.h>

#include <vector>

class CElementList;
class CPlanAids;
class CPlanElement;

namespace snapping {

// P in the bounding box of the segment A-B, borders included (a vertical or horizontal
// segment's box has no width, so P must lie on its line).
bool PointInSegmentBox(wxPoint p, wxPoint a, wxPoint b);

struct Segment {
    wxPoint a;
    wxPoint b;
};

// What one element offers the cursor: candidate points (a plant's position, a model's eight
// box points) or edges (a bed's outline, a fence's segments, a road's or wall's edges).
struct CursorTargets {
    std::vector<wxPoint> points;
    std::vector<Segment> edges;
};

struct Result {
    wxPoint point;
    bool snapped = false;
};

// The eight points of a footprint's bounding box: the corners and edge middles from the top
// left row by row, middles in whole pixels. A footprint without area (fewer than three points,
// or all on one line) has no box and gives none.
std::vector<wxPoint> BoxCandidates(const std::vector<wxPoint>& polygon);

// The element's targets at the view: nothing for an inactive (deleted) element or a photo.
CursorTargets CursorTargetsOf(CPlanElement& element, const PlanViewport& view);
// The points an element offers a dropped element: a plant's position, a model's box points,
// a bed's corners, a fence's points but its last, a road's or wall's centre points.
std::vector<wxPoint> DropTargetsOf(CPlanElement& element, const PlanViewport& view);

// The cursor to the nearest element target. A point is taken at d <= T, an edge when its
// perpendicular distance is <= T: its end A or B when the foot lies within T of it, else the
// foot when it lies on the segment; each later target must be strictly nearer.
Result SnapToTargets(wxPoint cursor, const std::vector<CursorTargets>& targets, double tolerance);
// The same over the element list at the view.
Result SnapToElements(wxPoint cursor, CElementList& elements, const PlanViewport& view, double tolerance);

// The crossing nearest to (x, y) (metres) within `tolerance` metres; among equal distances the
// later one. False, with (x, y) unchanged, when none is that near.
bool NearestIntersection(const CPointFArray& intersections, float tolerance, float& x, float& y);

// The cursor to the guide lines: a crossing within the tolerance wins outright; else the
// nearest foot on a guide line (d < T), which a line's midpoint overrides when the cursor lies
// in its square; then the foot on a dimension line (d < T) when it lies on the segment.
struct Lines {
    const CLineArray& guides;
    const CLineArray& dimensions;
    const CPointFArray& intersections;
    float toleranceMetres;
};
Result SnapToLines(wxPoint cursor, const Lines& lines, const PlanViewport& view);

// The cursor's snap chain as the aids' switches ask: to elements when that snap is on, else
// to the guide lines when that one is, else, with both off, to the grid (while it is shown).
// Elements so win over guide lines, and with either snap on the grid takes no part. Sets the
// aids' snapped flag (and the snapped grid point).
Result SnapCursor(wxPoint cursor, CPlanAids& aids, CElementList& elements, const PlanViewport& view);

// A dropped element onto the guide lines, `cursor` the drop point and `vertex` the index of
// the dragged fence, road or wall point (else -1). A plant, model or bed moves by the offset
// of its point nearest a line (d <= T, each later line only when nearer); a fence, road or
// wall point goes to the cursor when the cursor lies within T of a line. True when it moved.
bool SnapElementToGuideLines(wxPoint cursor, CPlanElement& element, int vertex, const CLineArray& guides,
                             const PlanViewport& view, double tolerance);

// A dropped element onto the nearest point other elements offer (among equal distances the
// earlier), when that point lies within T of the cursor: a plant goes onto it; a model moves
// so that the one of its own box points nearest it lands on it; a bed's corner, a fence's
// point or a road's or wall's centre point `vertex` goes onto it, and a bed dragged whole
// (`vertex` not one of its corners) moves by the step from the cursor to it. A point that does
// not exist is never written. True when the element moved.
bool SnapElementToElements(CPlanElement& element, wxPoint cursor, int vertex, CElementList& elements,
                           const PlanViewport& view, double tolerance);

}  // namespace snapping
