// The outline of a model seen from above, traced from its triangles on a small raster. Pure
// geometry: no window, no display.
#pragma once

#include "elements/CPointF.h"

#include <wx/gdicmn.h>

#include <vector>

namespace footprint {

// The raster's side, the cells a model's extent is spread over, and the margin around them.
inline constexpr int kRasterSide = 102;
inline constexpr int kRasterCells = 100;
// Millimetres across the footprint of a model without extent along an axis (a photo plane).
inline constexpr int kMinExtent = 200;

// A float truncated toward zero as an int; beyond the int range it saturates, NaN gives 0.
// Model coordinates come from files and may be anything.
int Truncate(double value);

// Points in millimetres, every three one triangle. The outer boundary of the first connected
// area of filled raster cells (row by row from the lowest y, then by x), without collinear
// points, in metres. Separate parts: only the part that holds the first cell; holes are
// ignored. Points without extent along x or y give their bounding rectangle instead, kMinExtent
// across on the axis without extent (a flat picture seen edge-on is a strip along the line it
// stands on); no points give no outline.
CPointFArray TraceOutline(const std::vector<wxPoint>& points);

}  // namespace footprint
