// Tool 12, started from the 3D control panel: every press places the landscape object (a
// picture on a large quad) at the working point, one undo step each.
#pragma once

#include "planview/PlanTool.h"

class CVerdelView;

class LandscapeTool : public PlanTool {
public:
    static constexpr const char* kModelFile = "Landscape2.wrc";

    explicit LandscapeTool(CVerdelView& view) : m_view(view) {}
    void OnPress(int flags, wxPoint mouse) override;

private:
    CVerdelView& m_view;
};
