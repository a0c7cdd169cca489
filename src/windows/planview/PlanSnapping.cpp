/*
 * Pulls the cursor, or an element being placed, onto nearby elements, lines or the grid.
 * SnapCursor serves the cursor and tries the sources in a fixed order; SnapElementToGuideLines and
 * SnapElementToElements move the element itself. Distances are compared in client pixels, apart
 * from the guide line crossings, which are compared in metres. Element coordinates have their
 * origin at the plot centre, guide and dimension lines at the plot's corner, so each kind has its
 * own conversion.
 */
#include "planview/PlanSnapping.h"

#include "document/EvenOddPolygon.h"
#include "elements/CBandElement.h"
#include "elements/CElementList.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CPolylineElement.h"
#include "planview/CPlanAids.h"
#include "planview/PlanLineGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace snapping {

namespace {

// Where a search starts: farther than anything on a plan.
constexpr double kFar = 10000.0;

double Distance(wxPoint p, wxPoint q) { return std::hypot(static_cast<double>(p.x) - q.x, static_cast<double>(p.y) - q.y); }

// What a plant-or-model offers, by its type.
enum class ObjectShape { Point, Footprint, Nothing };

// Photos, like other types not listed, offer nothing: they neither attract the cursor nor snap
// when placed.
ObjectShape ShapeOf(const CPlanElement& element) {
    switch (element.m_nType) {
        case kTypePlant:
        case kTypeLamp: return ObjectShape::Point;
        case kTypeModel:
        case kTypeSolid:
        case kTypeLandscape: return ObjectShape::Footprint;
        default: return ObjectShape::Nothing;
    }
}

// Plot-centred metres to client pixels, truncating as element drawing does.
wxPoint CentredToClient(const PlanViewport& view, float x, float y) { return view.geometry.CentredToPixel(x, y) - view.scroll; }

std::vector<wxPoint> ToClient(const PlanViewport& view, const CPointFArray& points) {
    std::vector<wxPoint> out;
    out.reserve(points.size());
    for (const CPointF& p : points) out.push_back(CentredToClient(view, p.x, p.y));
    return out;
}

// Client pixels to plot-centred metres.
CPointF ClientToCentred(const PlanViewport& view, wxPoint client) {
    CPointF p;
    view.ClientToMetres(client.x, client.y, p.x, p.y);
    // ClientToMetres measures from the plot's corner, so half the plot is taken off: on a plot 50
    // m wide, 30 m becomes 5 m.
    return CPointF(p.x - view.geometry.plotWidth / 2, p.y - view.geometry.plotLength / 2);
}

// A pixel step as plot-centred metres (the plan's y runs up, the client's down).
CPointF PixelStep(const PlanViewport& view, wxPoint step) {
    // At 20 pixels per metre, a step of (10, -5) becomes 0.5 m to the right and 0.25 m up.
    const float ppm = view.PixelsPerMetre();
    return CPointF(static_cast<float>(step.x) / ppm, -static_cast<float>(step.y) / ppm);
}

wxPoint ObjectPoint(const CPlanObject& object, const PlanViewport& view) {
    const rm::Vector p = object.GetPosition();
    return CentredToClient(view, p.x, p.z);
}

std::vector<wxPoint> FootprintPoints(const CPlanObject& object, const PlanViewport& view) {
    return ToClient(view, object.PlacedFootprint());
}

void MoveObjectBy(CPlanObject& object, CPointF step) {
    const rm::Vector p = object.GetPosition();
    object.SetPosition(p.x + step.x, p.z + step.y);
}

// A bed's corners and plants move together.
void MoveBedBy(CFlowerBed& bed, CPointF step) {
    for (CPointF& corner : bed.m_outline) corner = CPointF(corner.x + step.x, corner.y + step.y);
    bed.MovePlants(step.x, step.y);
}

// An index that names no corner leaves the bed alone and returns false, which
// SnapElementToElements takes as the sign to move the whole bed.
bool MoveBedCorner(CFlowerBed& bed, int k, CPointF point) {
    if (k < 0 || static_cast<size_t>(k) >= bed.m_outline.size()) return false;
    bed.m_outline[static_cast<size_t>(k)] = point;
    return true;
}

void AddSegments(std::vector<Segment>& edges, const std::vector<wxPoint>& points, bool closed) {
    for (size_t i = 1; i < points.size(); ++i) edges.push_back({points[i - 1], points[i]});
    if (closed && points.size() > 1) edges.push_back({points.back(), points.front()});
}

// A road's or wall's edges: the end edge at the first and last index, the left edge's
// segments as they come, then the right edge's.
std::vector<Segment> BandEdges(const std::vector<wxPoint>& left, const std::vector<wxPoint>& right) {
    std::vector<Segment> edges;
    for (size_t i = 0; i < left.size(); ++i) {
        // Three points on each side give six edges: one across at either end and two along each
        // side. The order matters to SnapToTargets, where an earlier edge wins a tie. The check
        // against right's size covers sides of unequal length.
        if ((i == 0 || i + 1 == left.size()) && i < right.size()) edges.push_back({left[i], right[i]});
        if (i >= 1) edges.push_back({left[i - 1], left[i]});
    }
    AddSegments(edges, right, false);
    return edges;
}

// The nearest of the points offered, the earlier among equal distances.
struct Nearest {
    double best = kFar;
    wxPoint point;
    bool found = false;

    bool Offer(wxPoint candidate, double d) {
        if (!(d < best)) return false;
        best = d;
        point = candidate;
        found = true;
        return true;
    }
};

// The point of `points` nearest the line A-B (d <= T and below `best`), and its offset from
// its foot on the line; false when none is near enough.
bool NearestToLine(const std::vector<wxPoint>& points, wxPoint a, wxPoint b, double tolerance, double& best,
                   wxPoint& offset) {
    bool found = false;
    for (const wxPoint& v : points) {
        // best comes in from the caller and is lowered here, so a search over several lines only
        // accepts a point nearer than those of earlier lines. The tolerance is checked again
        // because PointToLine returns the point itself as the foot when it lies too far, which
        // would give an offset of zero.
        const planlines::FootAndDistance near = planlines::PointToLine(v, a, b, tolerance);
        if (near.distance < best && near.distance <= tolerance) {
            best = near.distance;
            offset = v - near.foot;
            found = true;
        }
    }
    return found;
}

}  // namespace

bool PointInSegmentBox(wxPoint p, wxPoint a, wxPoint b) {
    // The borders count as inside, so the foot on a horizontal or vertical segment passes although
    // its box is a single pixel row or column: PointToLine keeps the segment's own coordinate
    // there.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

std::vector<wxPoint> BoxCandidates(const std::vector<wxPoint>& polygon) {
    if (polygon.size() < 3) return {};
    // The shoelace sum, in 64 bits because products of pixel coordinates can exceed an int. A sum
    // of zero means the outline encloses no net area, as when it collapses onto one line, and then
    // no box is offered.
    std::int64_t twiceArea = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const wxPoint& p = polygon[i];
        const wxPoint& q = polygon[(i + 1) % polygon.size()];
        twiceArea += static_cast<std::int64_t>(p.x) * q.y - static_cast<std::int64_t>(q.x) * p.y;
    }
    int l = 0, t = 0, r = 0, b = 0;
    if (twiceArea == 0 || !PolygonBounds(polygon, l, t, r, b)) return {};
    // A box from (0, 0) to (10, 6) offers its four corners and the side middles (5, 0), (0, 3),
    // (10, 3) and (5, 6), but not its centre.
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    return {{l, t}, {cx, t}, {r, t}, {l, cy}, {r, cy}, {l, b}, {cx, b}, {r, b}};
}

CursorTargets CursorTargetsOf(CPlanElement& element, const PlanViewport& view) {
    CursorTargets targets;
    if (!element.m_bActive) return targets;
    // The order of the casts decides: an element that passes more than one gets the first match,
    // so a band offers its two outer edges rather than the line through its points.
    if (auto* object = dynamic_cast<CPlanObject*>(&element)) {
        switch (ShapeOf(element)) {
            case ObjectShape::Point: targets.points.push_back(ObjectPoint(*object, view)); break;
            case ObjectShape::Footprint: targets.points = BoxCandidates(FootprintPoints(*object, view)); break;
            case ObjectShape::Nothing: break;
        }
    } else if (auto* bed = dynamic_cast<CFlowerBed*>(&element)) {
        AddSegments(targets.edges, ToClient(view, bed->GetOutline()), true);
    } else if (auto* band = dynamic_cast<CBandElement*>(&element)) {
        targets.edges = BandEdges(ToClient(view, band->GetLeftEdge()), ToClient(view, band->GetRightEdge()));
    } else if (auto* polyline = dynamic_cast<CPolylineElement*>(&element)) {
        AddSegments(targets.edges, ToClient(view, polyline->GetPoints()), false);
    }
    return targets;
}

// Gives points and no edges, since a dropped element lands on a point: a bed offers its corners
// and a polyline its vertices, where the cursor search uses the segments between them.
std::vector<wxPoint> DropTargetsOf(CPlanElement& element, const PlanViewport& view) {
    if (!element.m_bActive) return {};
    if (auto* object = dynamic_cast<CPlanObject*>(&element)) {
        switch (ShapeOf(element)) {
            case ObjectShape::Point: return {ObjectPoint(*object, view)};
            case ObjectShape::Footprint: return BoxCandidates(FootprintPoints(*object, view));
            case ObjectShape::Nothing: return {};
        }
    }
    if (auto* bed = dynamic_cast<CFlowerBed*>(&element)) return ToClient(view, bed->GetOutline());
    if (auto* polyline = dynamic_cast<CPolylineElement*>(&element)) {
        std::vector<wxPoint> points = ToClient(view, polyline->GetPoints());
        // A fence's last point is no target.
        if (element.m_nKind == kKindFence && !points.empty()) points.pop_back();
        return points;
    }
    return {};
}

Result SnapToTargets(wxPoint cursor, const std::vector<CursorTargets>& targets, double tolerance) {
    Result result{cursor, false};
    double best = kFar;
    const auto take = [&](wxPoint point, double d) {
        result = {point, true};
        best = d;
    };
    for (const CursorTargets& element : targets) {
        for (const wxPoint& p : element.points) {
            const double d = Distance(cursor, p);
            if (d < best && d <= tolerance) take(p, d);
        }
        for (const Segment& edge : element.edges) {
            const planlines::FootAndDistance near = planlines::PointToLine(cursor, edge.a, edge.b, tolerance);
            const double d = near.distance;
            if (!(d < best && d <= tolerance)) continue;
            // An end within tolerance of the foot wins over the foot, but best keeps the distance
            // to the line. With tolerance 10 and an edge from (0, 0) to (100, 0), a cursor at (8,
            // 6) snaps to (0, 0), one at (50, 6) to (50, 0). A cursor at (-20, 6) finds nothing:
            // its foot is beyond the end and outside the box.
            if (Distance(near.foot, edge.a) <= tolerance) take(edge.a, d);
            else if (Distance(near.foot, edge.b) <= tolerance) take(edge.b, d);
            else if (PointInSegmentBox(near.foot, edge.a, edge.b)) take(near.foot, d);
        }
    }
    return result;
}

Result SnapToElements(wxPoint cursor, CElementList& elements, const PlanViewport& view, double tolerance) {
    std::vector<CursorTargets> targets;
    targets.reserve(static_cast<size_t>(elements.GetCount()));
    for (int i = 0; i < elements.GetCount(); ++i) targets.push_back(CursorTargetsOf(*elements.GetAt(i), view));
    return SnapToTargets(cursor, targets, tolerance);
}

// x and y are both the place searched from and the result, and stay unchanged on failure. Among
// equal distances the later crossing wins, because the comparison is <=.
bool NearestIntersection(const CPointFArray& intersections, float tolerance, float& x, float& y) {
    double best = kFar;
    const CPointF* chosen = nullptr;
    for (const CPointF& p : intersections) {
        const double d = std::hypot(static_cast<double>(p.x) - x, static_cast<double>(p.y) - y);
        if (d <= best) {
            best = d;
            chosen = &p;
        }
    }
    if (!chosen || best > tolerance) return false;
    x = chosen->x;
    y = chosen->y;
    return true;
}

Result SnapToLines(wxPoint cursor, const Lines& lines, const PlanViewport& view) {
    float cx = 0.0f, cy = 0.0f;
    view.ClientToMetres(cursor.x, cursor.y, cx, cy);
    // A crossing within tolerance ends the search, even when a line lies nearer to the cursor.
    if (NearestIntersection(lines.intersections, lines.toleranceMetres, cx, cy)) return {view.TruncatedClient(cx, cy), true};

    const double tolerance = static_cast<double>(lines.toleranceMetres) * view.PixelsPerMetre();
    const PlanGeometry& g = view.geometry;
    const float ppm = view.PixelsPerMetre();
    Result result{cursor, false};
    double best = kFar;
    for (const CLinePoints& line : lines.guides) {
        if (!IsCompleteLine(line)) continue;
        const wxPoint a = view.TruncatedClient(line[0].x, line[0].y), b = view.TruncatedClient(line[1].x, line[1].y);
        const planlines::FootAndDistance near = planlines::PointToLine(cursor, a, b, tolerance);
        // A guide line is endless, so its foot is taken even beyond the two stored points; the
        // dimension lines further down also need the foot between their ends.
        if (near.distance < best && near.distance < tolerance) {
            result = {near.foot, true};
            best = near.distance;
        }
        // The middle of the two stored points, with y counted up from the plot's lower border: x
        // values 2 and 6 at 20 pixels per metre give 20 * 8 * 0.5 = 80 pixels from the margin.
        const wxPoint middle(g.marginX + static_cast<int>(ppm * (line[0].x + line[1].x) * 0.5f) - view.scroll.x,
                             g.marginY + g.plotLengthPx - static_cast<int>(ppm * (line[0].y + line[1].y) * 0.5f) - view.scroll.y);
        if (std::abs(cursor.x - middle.x) <= tolerance && std::abs(cursor.y - middle.y) <= tolerance) {
            result = {middle, true};
            best = near.distance;
        }
    }
    for (const CLinePoints& line : lines.dimensions) {
        if (!IsCompleteLine(line)) continue;
        const wxPoint a = view.TruncatedClient(line[0].x, line[0].y), b = view.TruncatedClient(line[1].x, line[1].y);
        const planlines::FootAndDistance near = planlines::PointToLine(cursor, a, b, tolerance);
        if (near.distance < best && near.distance < tolerance && PointInSegmentBox(near.foot, a, b)) {
            result = {near.foot, true};
            best = near.distance;
        }
    }
    return result;
}

Result SnapCursor(wxPoint cursor, CPlanAids& aids, CElementList& elements, const PlanViewport& view) {
    // Cleared first because SnapToGrid's success is read back through this flag below.
    aids.m_bSnapped = false;
    Result result{cursor, false};
    if (aids.m_bSnapToElements) result = SnapToElements(cursor, elements, view, aids.TolerancePixels(view));
    if (aids.m_bSnapToGuideLines && !result.snapped)
        result = SnapToLines(cursor, {aids.GetGuideLines(), aids.GetDimensionLines(), aids.GetGuideLineIntersections(),
                                      aids.m_fSnapTolerance},
                             view);
    // The grid serves only when both other aids are switched off, not as a fallback when they find
    // nothing.
    if (!result.snapped && !aids.m_bSnapToElements && !aids.m_bSnapToGuideLines) {
        result.point = aids.SnapToGrid(cursor, view);
        result.snapped = aids.m_bSnapped;
    }
    aids.m_bSnapped = result.snapped;
    return result;
}

bool SnapElementToGuideLines(wxPoint cursor, CPlanElement& element, int vertex, const CLineArray& guides,
                             const PlanViewport& view, double tolerance) {
    if (!element.m_bActive) return false;
    auto* object = dynamic_cast<CPlanObject*>(&element);
    auto* bed = dynamic_cast<CFlowerBed*>(&element);
    auto* polyline = bed ? nullptr : dynamic_cast<CPolylineElement*>(&element);
    const ObjectShape shape = object ? ShapeOf(element) : ObjectShape::Nothing;
    if (polyline && (vertex < 0 || static_cast<size_t>(vertex) >= polyline->GetPointCount())) return false;
    double best = kFar;
    bool moved = false;
    for (const CLinePoints& line : guides) {
        if (!IsCompleteLine(line)) continue;
        const wxPoint a = view.TruncatedClient(line[0].x, line[0].y), b = view.TruncatedClient(line[1].x, line[1].y);
        if (a == b) {
            // A line on one pixel has no direction: a vertex's snap ends there.
            if (polyline) break;
            continue;
        }
        if (polyline) {
            // The line only decides whether the vertex moves; the place it goes to is the cursor,
            // whichever line qualifies. MoveVertex stands before || so that it runs even after an
            // earlier success.
            if (planlines::PointToLine(cursor, a, b, tolerance).distance <= tolerance)
                moved = polyline->MoveVertex(vertex, ClientToCentred(view, cursor)) || moved;
            continue;
        }
        // Rebuilt for each line because a move made for an earlier line has shifted the element.
        // best carries over, so a later line moves it again only when a point lies nearer to it
        // than the distance accepted before.
        std::vector<wxPoint> points;
        if (shape == ObjectShape::Point) points.push_back(ObjectPoint(*object, view));
        else if (shape == ObjectShape::Footprint) points = FootprintPoints(*object, view);
        else if (bed) points = ToClient(view, bed->GetOutline());
        wxPoint offset;
        if (!NearestToLine(points, a, b, tolerance, best, offset)) {
            if (object) object->Update3D();
            continue;
        }
        // offset runs from the foot to the point, so its negative brings the point onto the line:
        // a point 6 pixels below a horizontal line moves up 6, or 0.3 m at 20 pixels per metre.
        const CPointF step = PixelStep(view, wxPoint(-offset.x, -offset.y));
        if (object) {
            MoveObjectBy(*object, step);
            object->Update3D();
        } else {
            // bed cannot be null here: an element that is neither object nor bed has no points, so
            // the search above has already failed.
            MoveBedBy(*bed, step);
        }
        moved = true;
    }
    return moved;
}

bool SnapElementToElements(CPlanElement& element, wxPoint cursor, int vertex, CElementList& elements,
                           const PlanViewport& view, double tolerance) {
    if (!element.m_bActive) return false;
    Nearest nearest;
    for (int i = 0; i < elements.GetCount(); ++i) {
        CPlanElement* other = elements.GetAt(i);
        // Without this the element's own points could be chosen as its target.
        if (other->GetId() == element.GetId()) continue;
        for (const wxPoint& p : DropTargetsOf(*other, view)) nearest.Offer(p, Distance(cursor, p));
    }
    if (!nearest.found || nearest.best > tolerance) return false;
    const wxPoint q = nearest.point;
    const CPointF target = ClientToCentred(view, q);

    if (auto* object = dynamic_cast<CPlanObject*>(&element)) {
        const ObjectShape shape = ShapeOf(element);
        if (shape == ObjectShape::Nothing) return false;
        // A model lands with the one of its own box points nearest the target.
        const std::vector<wxPoint> own = shape == ObjectShape::Footprint ? BoxCandidates(FootprintPoints(*object, view))
                                                                          : std::vector<wxPoint>();
        // Plants and lamps come here, and so does a footprint with fewer than three points or no
        // area: the position itself goes onto the target.
        if (own.empty()) {
            object->SetPosition(target.x, target.y);
            return true;
        }
        Nearest landing;
        for (const wxPoint& p : own) landing.Offer(p, Distance(q, p));
        // With the target at (100, 50) and the nearest own point at (90, 50), the whole model
        // shifts 10 pixels to the right.
        MoveObjectBy(*object, PixelStep(view, q - landing.point));
        return true;
    }
    if (auto* bed = dynamic_cast<CFlowerBed*>(&element)) {
        if (MoveBedCorner(*bed, vertex, target)) return true;
        // Dragged whole: the bed follows the cursor's step onto the target.
        MoveBedBy(*bed, PixelStep(view, q - cursor));
        return true;
    }
    if (auto* polyline = dynamic_cast<CPolylineElement*>(&element)) return polyline->MoveVertex(vertex, target);
    return false;
}

}  // namespace snapping
