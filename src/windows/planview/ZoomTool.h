// Tool 11: every press zooms in about the point pressed, in both modes, until the right button
// ends it.
#pragma once

#include "planview/PlanTool.h"

class CVerdelView;

class ZoomTool : public PlanTool {
public:
    explicit ZoomTool(CVerdelView& view) : m_view(view) {}
    void OnPress(int flags, wxPoint mouse) override;

private:
    CVerdelView& m_view;
};
