// The dot grid's rules apart from any window: how the spacing is thinned for the screen, where
// the (possibly turned) lattice puts its points, and the grid angle taken from the local frame.
#pragma once

#include "elements/CPointF.h"
#include "planview/GridArea.h"

#include <wx/gdicmn.h>

struct PlanGeometry;

namespace grid {

// Below this a spacing draws nothing and snaps to nothing.
inline constexpr float kMinSpacing = 0.001f;
// Neighbouring dots stand at least this many pixels apart.
inline constexpr float kMinDotDistance = 5.0f;

// The first multiple of `spacing` (the spacing itself, then 2, 3, 4 ... times it) that lies at
// least kMinDotDistance pixels wide at `pixelsPerMetre`. A spacing below kMinSpacing or a scale
// that is not positive comes back unchanged: there is nothing to thin.
float ThinSpacing(float spacing, float pixelsPerMetre);

struct Lattice {
    float spacingX = 1.0f;
    float spacingY = 1.0f;
    int angle = 0;            // 0 .. 180
    float plotWidth = 50.0f;
    float plotLength = 50.0f;
    GridArea area;
};

// The lattice's points (plan metres) whose logical pixel lies in `visible`, in drawing order.
// The row through the plan origin of a turned lattice comes twice (both sweeps hold it).
CPointFArray LatticePoints(const Lattice& lattice, const PlanGeometry& geometry, const wxRect& visible);

// The grid angle (0 .. 180) for a local frame angle.
int GridAngleFromFrame(int frameAngle);

}  // namespace grid
