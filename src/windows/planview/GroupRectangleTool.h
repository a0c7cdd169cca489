// Tool 6: a rectangle dragged with the left button selects every element inside it, and the
// select tool comes back.
#pragma once

#include "elements/CPointF.h"
#include "planview/PlanTool.h"

class CVerdelView;

class GroupRectangleTool : public PlanTool {
public:
    explicit GroupRectangleTool(CVerdelView& view) : m_view(view) {}
    bool Start() override;
    void OnPress(int flags, wxPoint mouse) override;
    void OnMove(int flags, wxPoint mouse) override;
    void OnRelease(wxPoint mouse) override;
    void Cancel() override { m_bDragging = false; }
    void AddFeedback(CPlanOverlay& overlay) const override;

private:
    CVerdelView& m_view;
    bool m_bDragging = false;
    CPointF m_anchor, m_corner;  // plan metres
};
