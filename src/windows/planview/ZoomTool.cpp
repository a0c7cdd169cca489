#include "planview/ZoomTool.h"

#include "planview/CVerdelView.h"

void ZoomTool::OnPress(int, wxPoint mouse) {
    // Its message at the largest zoom must not find the mouse held by the plan.
    m_view.EndPressForDialog();
    m_view.ZoomInAt(mouse.x, mouse.y);
}
