// The plan outline of a band of even width along a centre polyline, which roads and walls
// share: an edge point on each side of every centre point (mitred at the bends), cross
// sections of about half a metre laid along the inner side of the bends, and the triangles
// that fill the outer side of every bend. Metres from the plot centre; the plan's y is the
// scene's z.
#pragma once

#include "elements/CPointF.h"

#include <cstddef>
#include <vector>

// One corner of a bend triangle; all three corners of a triangle carry the same side flag.
struct CCorner {
    float x = 0.0f;
    float z = 0.0f;
    int side = 0;  // 1: the end turn of the segment before is right, or the start turn after is left
};

using CCornerArray = std::vector<CCorner>;

struct BandOutline {
    // A mitre point lies at most this many half widths from its centre point, so that a bend
    // that almost turns back does not throw the edges far away.
    static constexpr float kMitreLimit = 4.0f;

    CPointFArray left;      // one point per centre point, left of the direction of travel
    CPointFArray right;
    CPointFArray sections;  // four per section: left, right, next left, next right
    CCornerArray joints;    // three per bend triangle

    void Clear();
    size_t SectionCount() const { return sections.size() / 4; }
    size_t JointCount() const { return joints.size() / 3; }
};

// The outline of `width` along `centre`, whose consecutive points must differ (a polyline's
// DistinctPoints). False, with an empty outline, for fewer than two points.
bool ComputeBandOutline(const CPointFArray& centre, float width, BandOutline& outline);
