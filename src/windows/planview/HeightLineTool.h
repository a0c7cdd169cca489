// Tool 2 of the height editor: a press sets the start of a height line, the mouse drags its
// end, the next press asks for the heights at both ends and lays the line. Presses wait while
// a plateau is being drawn.
#pragma once

#include "elements/CPointF.h"
#include "planview/PlanTool.h"

class CHeightEditor;
class CVerdelView;

class HeightLineTool : public PlanTool {
public:
    HeightLineTool(CVerdelView& view, CHeightEditor& editor) : m_view(view), m_editor(editor) {}
    void OnPress(int flags, wxPoint mouse) override;
    void OnMove(int flags, wxPoint mouse) override;
    bool FollowsEveryMove() const override { return true; }
    void Cancel() override { m_bStarted = false; }
    void AddFeedback(CPlanOverlay& overlay) const override;
    bool HasStart() const { return m_bStarted; }

private:
    CVerdelView& m_view;
    CHeightEditor& m_editor;
    bool m_bStarted = false;
    CPointF m_start, m_end;  // plan metres
};
