/*
 * Turns a centre polyline into the flat geometry of a band: edge points first, then the cross
 * sections and bend triangles derived from them. Each segment gets a direction and a left normal,
 * and at a bend the neighbouring offset lines are intersected to find the edge corners. A
 * segment's sections stop level with the inner corner of the bend, and two triangles per inner
 * point close the wedge left open on the outside.
 */
#include "elements/BandOutline.h"

#include <algorithm>
#include <cmath>

namespace {

CPointF operator+(CPointF a, CPointF b) { return {a.x + b.x, a.y + b.y}; }
CPointF operator-(CPointF a, CPointF b) { return {a.x - b.x, a.y - b.y}; }
CPointF operator*(float k, CPointF a) { return {k * a.x, k * a.y}; }
float Cross(CPointF a, CPointF b) { return a.x * b.y - a.y * b.x; }
float Length(CPointF a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// The unit normal to the left of a segment's direction.
CPointF LeftNormal(CPointF direction) {
    const float length = Length(direction);
    return {-direction.y / length, direction.x / length};
}

// Where the line through a along da meets the line through b along db (they are not parallel).
CPointF Intersection(CPointF a, CPointF da, CPointF b, CPointF db) {
    // Crossing a + t * da = b + s * db with db removes s and leaves t. On the path (0,0), (2,0),
    // (2,2) with width 1, the left lines start at (0,0.5) and (1.5,0): t = 3 / 4, and the corner
    // is (1.5,0.5).
    const float t = Cross(b - a, db) / Cross(da, db);
    return a + t * da;
}

CPointF LimitMitre(CPointF centre, CPointF mitre, float halfWidth) {
    const CPointF offset = mitre - centre;
    const float length = Length(offset);
    const float most = BandOutline::kMitreLimit * halfWidth;
    if (!(length > most)) return mitre;
    return centre + (most / length) * offset;
}

}  // namespace

void BandOutline::Clear() {
    left.clear();
    right.clear();
    sections.clear();
    joints.clear();
}

bool ComputeBandOutline(const CPointFArray& p, float width, BandOutline& out) {
    out.Clear();
    const size_t n = p.size();
    if (n < 2) return false;
    const float h = width / 2;

    std::vector<CPointF> d(n - 1), normal(n - 1);
    for (size_t j = 0; j + 1 < n; ++j) {
        d[j] = p[j + 1] - p[j];
        normal[j] = LeftNormal(d[j]);
    }

    // Edges.
    out.left.push_back(p[0] + h * normal[0]);
    out.right.push_back(p[0] - h * normal[0]);
    for (size_t i = 1; i + 1 < n; ++i) {
        // The cross product is both lengths times the sine of the turn. Near zero, Intersection
        // would divide by almost nothing, so the point is offset along the next segment's normal
        // instead.
        if (std::fabs(Cross(d[i - 1], d[i])) <= 0.00001f) {
            out.left.push_back(p[i] + h * normal[i]);
            out.right.push_back(p[i] - h * normal[i]);
            continue;
        }
        const CPointF l = Intersection(p[i - 1] + h * normal[i - 1], d[i - 1], p[i] + h * normal[i], d[i]);
        const CPointF r = Intersection(p[i - 1] - h * normal[i - 1], d[i - 1], p[i] - h * normal[i], d[i]);
        out.left.push_back(LimitMitre(p[i], l, h));
        out.right.push_back(LimitMitre(p[i], r, h));
    }
    out.left.push_back(p[n - 1] + h * normal[n - 2]);
    out.right.push_back(p[n - 1] - h * normal[n - 2]);

    // The turn at every inner point; a one-segment band turns right at both ends.
    std::vector<bool> turnsLeft(n, false);
    for (size_t i = 1; i + 1 < n; ++i) turnsLeft[i] = Cross(d[i - 1], d[i]) > 0;

    for (size_t j = 0; j + 1 < n; ++j) {
        const bool first = j == 0;
        const bool last = j + 2 == n;
        bool startLeft = turnsLeft[j];
        bool endLeft = turnsLeft[j + 1];
        // The band's free ends have no turn, so an end segment takes the side of its one bend.
        if (first) startLeft = endLeft;
        if (last) endLeft = startLeft;
        if (first && last) startLeft = endLeft = false;
        const CPointF nj = normal[j];

        // The line the sections run along: the inner side of the bends.
        CPointF from, to;
        if (startLeft && endLeft) {
            from = out.left[j];
            to = out.left[j + 1];
        } else if (!startLeft && !endLeft) {
            from = out.right[j];
            to = out.right[j + 1];
        } else if (startLeft) {
            // The two inner corners lie on opposite edges here, so the start is carried across by
            // one width and v runs along a single edge.
            from = out.left[j] - width * nj;
            to = out.right[j + 1];
        } else {
            from = out.right[j] + width * nj;
            to = out.left[j + 1];
        }
        const CPointF v = to - from;
        // Dropping the fraction makes the pieces half a metre or longer, unless the whole run is
        // shorter: 1.7 m gives int(3.4) = 3 pieces of about 0.57 m.
        const int k = std::max(1, static_cast<int>(2 * Length(v)));
        const CPointF start = first ? p[0] : startLeft ? out.left[j] - h * nj : out.right[j] + h * nj;

        const size_t firstSection = out.sections.size();
        for (int s = 0; s < k; ++s) {
            const CPointF nearAlong = (static_cast<float>(s) / k) * v;
            const CPointF farAlong = (static_cast<float>(s + 1) / k) * v;
            out.sections.push_back(start + h * nj + nearAlong);
            out.sections.push_back(start - h * nj + nearAlong);
            out.sections.push_back(start + h * nj + farAlong);
            out.sections.push_back(start - h * nj + farAlong);
        }

        auto addJoint = [&out](CPointF a, CPointF b, CPointF c, int side) {
            for (const CPointF& q : {a, b, c}) out.joints.push_back({q.x, q.y, side});
        };
        if (!last) {
            // The last two points pushed are the segment's end corners. On the path (0,0), (2,0),
            // (2,2) with width 1 they are (1.5,-0.5) and (1.5,0.5), joined to the outer corner
            // (2.5,-0.5); the next segment's start triangle fills the other half of that square.
            // It lists left before right, which keeps the winding the same.
            const CPointF nextRight = out.sections[out.sections.size() - 1];
            const CPointF nextLeft = out.sections[out.sections.size() - 2];
            addJoint(nextRight, nextLeft, endLeft ? out.right[j + 1] : out.left[j + 1], endLeft ? 0 : 1);
        }
        if (!first)
            addJoint(out.sections[firstSection], out.sections[firstSection + 1], startLeft ? out.right[j] : out.left[j],
                     startLeft ? 1 : 0);
    }
    return true;
}
