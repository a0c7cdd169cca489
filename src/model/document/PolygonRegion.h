// A polygon region of plan pixels, filled by the even-odd rule: a pixel belongs to it when
// its centre lies inside the polygon, so a rectangle's right and bottom edges stay outside,
// as the plan's drawing fills them. Pure geometry: it needs no window or display.
#pragma once

#include "document/EvenOddPolygon.h"

class PolygonRegion {
public:
    explicit PolygonRegion(const IntPolygon& corners);

    void Offset(int dx, int dy);

    bool ContainsPixel(int x, int y) const;
    // True when some pixel of [left, right) x [top, bottom) belongs to the region; an empty
    // rectangle touches nothing.
    bool TouchesRect(int left, int top, int right, int bottom) const;

private:
    IntPolygon m_doubled;  // corners times two, so pixel centres are whole numbers
    int m_left = 0, m_top = 0, m_right = -1, m_bottom = -1;  // pixel bounds, inclusive
};
