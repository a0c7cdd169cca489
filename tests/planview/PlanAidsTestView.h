// A plan view's geometry for the plan aids' tests: a plot of w x l metres at `ppm` pixels per
// metre with 10-pixel margins, shown whole in a large window.
#pragma once

#include "planview/PlanViewport.h"

inline PlanViewport PlanAidsTestView(float ppm, float w, float l, int mode = 1) {
    PlanViewport view;
    view.geometry.pixelsPerMetre = ppm;
    view.geometry.plotWidthPx = static_cast<int>(w * ppm);
    view.geometry.plotLengthPx = static_cast<int>(l * ppm);
    view.geometry.marginX = 10;
    view.geometry.marginY = 10;
    view.client = wxSize(4000, 4000);
    view.mode = mode;
    return view;
}
