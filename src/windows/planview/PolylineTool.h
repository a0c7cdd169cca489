// What the tools that draw an outline point by point share (flower beds, roads, fences, walls
// and hedges): each press adds a point, the mouse drags the rubber line from the last point,
// and a double click finishes the element. The points are the plan view's points in
// construction, in plan metres from the plot's corner, so zooming or scrolling half-way moves
// none of them.
#pragma once

#include "elements/CPointF.h"
#include "planview/PlanTool.h"

class CVerdelView;

class PolylineTool : public PlanTool {
public:
    explicit PolylineTool(CVerdelView& view) : m_view(view) {}

    bool Start() override;
    void OnPress(int flags, wxPoint mouse) override;
    void OnMove(int flags, wxPoint mouse) override;
    bool FollowsEveryMove() const override { return true; }
    void OnDoubleClick(wxPoint mouse) override;
    void Cancel() override;

protected:
    // The point a press adds: the press clamped into the plot, or what a subclass keeps.
    virtual CPointF PointToAdd(wxPoint clamped) const;
    virtual void Finish() = 0;
    // Adds a point unless it falls on the pixel of the last one; false when nothing was added.
    bool AddPoint(wxPoint mouse);
    // The points in client pixels at the present geometry, and the rubber line's end.
    std::vector<wxPoint> ClientPoints() const;
    wxPoint RubberEnd() const;
    // The points in metres from the plot centre, as elements keep them.
    CPointFArray PlotCentredPoints() const;
    bool HasRubberLine() const { return m_bStarted; }
    void DropPoints();

    CVerdelView& m_view;

private:
    bool m_bStarted = false;  // the rubber line has its start
    CPointF m_end;            // the rubber line's end, plan metres
};
