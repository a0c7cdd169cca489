// The plant and model fixture's document, scene and terrain (50 x 50 m, 10 plan pixels a metre,
// no margins) for roads, walls and fences, with every message captured. The terrain can be made
// a slope y = 3 + 0.1 x (linear, so the grid gives it exactly).
#pragma once

#include "platform/ui/MessageBox.h"

#include "PlanObjectFixture.h"

namespace hardscape_test {

class HardscapeTest : public planobject_test::PlanObjectTest {
protected:
    void MakeSlope() {
        auto& grid = doc.m_ppHeightGrid;
        const size_t rows = grid.size();
        for (size_t i = 0; i < rows; ++i) {
            const float x = -doc.m_fPlotWidth / 2 + doc.m_fPlotWidth * static_cast<float>(i) / static_cast<float>(rows - 1);
            for (float& h : grid[i]) h = 300.0f + 10.0f * x;
        }
        terrain.UpdateHeights();
    }
    static float Slope(float x) { return 3.0f + 0.1f * x; }

    ui::MessageCapture messages;
};

}  // namespace hardscape_test
