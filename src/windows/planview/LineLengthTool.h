// Tool 13: two presses measure a line on the background picture; the length the user then
// types rescales the picture (one undo step of kind 17). It works in both modes and ends after
// its dialog. A second press within a pixel of the first is ignored: it measures nothing.
#pragma once

#include "elements/CPointF.h"
#include "planview/PlanTool.h"

class CVerdelView;

class LineLengthTool : public PlanTool {
public:
    explicit LineLengthTool(CVerdelView& view) : m_view(view) {}
    bool Start() override;
    void OnPress(int flags, wxPoint mouse) override;
    void OnMove(int flags, wxPoint mouse) override;
    bool FollowsEveryMove() const override { return true; }
    void Cancel() override { m_bStarted = false; }
    void AddFeedback(CPlanOverlay& overlay) const override;

private:
    // The press point: the working point in design mode, the mouse in the height editor,
    // either one pixel inside the plot.
    wxPoint PressPoint(wxPoint mouse) const;
    void Measure(const CPointF& end);

    CVerdelView& m_view;
    bool m_bStarted = false;
    CPointF m_start, m_end;  // plan metres
};
