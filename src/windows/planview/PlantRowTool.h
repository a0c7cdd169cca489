// Tool 5: a press sets the start of a row of plants, the mouse drags its end, a double click
// asks for the plant and the count and lays the row (one undo step of kind 4). The tool ends
// with its dialog, whatever the answer.
#pragma once

#include "elements/CPointF.h"
#include "planview/PlanTool.h"

class CVerdelView;

class PlantRowTool : public PlanTool {
public:
    explicit PlantRowTool(CVerdelView& view) : m_view(view) {}
    bool Start() override;
    void OnPress(int flags, wxPoint mouse) override;
    void OnMove(int flags, wxPoint mouse) override;
    bool FollowsEveryMove() const override { return true; }
    void OnDoubleClick(wxPoint mouse) override;
    void Cancel() override;
    void AddFeedback(CPlanOverlay& overlay) const override;

private:
    void PlacePlantRow();

    CVerdelView& m_view;
    bool m_bStarted = false;
    CPointF m_start, m_end;  // plan metres
    int m_nSpecies = 0;      // the species of the last row
};
