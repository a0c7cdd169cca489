// The footprint of an element's box for the collision test of plants and flat models: the
// four bottom corners of the box and its centre, moved and turned by the element's frame into
// the scene and put on a grid of 10 cm. Pure geometry: no window, no display.
#pragma once

#include "document/EvenOddPolygon.h"
#include "platform/rm/Box.h"
#include "platform/rm/Matrix.h"

namespace footprint {

struct BoxFootprint {
    // (min x, min z), (min x, max z), (max x, max z), (max x, min z), in that order.
    IntPolygon corners;
    wxPoint centre;
};

// The grid cell of a scene point: 1000 - (int)(-10 x), 1000 - (int)(-10 z).
wxPoint GridPoint(float x, float z);

// `box` in the frame whose world matrix is `world`.
BoxFootprint MakeBoxFootprint(const rm::Box& box, const rm::Matrix& world);

// First the other's corners inside the tested footprint, then the tested one's corners and
// centre inside the other's; the other's centre is not tested.
bool BoxFootprintsCollide(const BoxFootprint& tested, const BoxFootprint& other);

}  // namespace footprint
