// Tool 1: a flower bed drawn corner by corner (every corner inside the plot, also on the grid).
// A double click closes the outline, asks for the planting method and adds the bed to the
// garden with its planting window open; the window's OK makes the undo step, its Cancel takes
// the bed away again. While a bed of single plants waits in the window, each press plants one
// plant of the window's species into it.
#pragma once

#include "planview/PolylineTool.h"

class FlowerBedTool : public PolylineTool {
public:
    explicit FlowerBedTool(CVerdelView& view) : PolylineTool(view) {}

    void OnPress(int flags, wxPoint mouse) override;
    void AddFeedback(CPlanOverlay& overlay) const override;

    void FinishFlowerBed();

protected:
    CPointF PointToAdd(wxPoint clamped) const override;
    void Finish() override { FinishFlowerBed(); }

private:
    // A press while the planting window holds a bed of single plants: one plant where it hits
    // the bed (the window's bed, found by its id).
    bool PlantIntoBed(wxPoint clamped);
};
