// Tool 8: every press sets one plant of the chosen species at the working point, one undo step
// each, until the right button ends the tool.
#pragma once

#include "planview/PlanTool.h"
#include "planview/PlantChoice.h"

class CVerdelView;

class SinglePlantTool : public PlanTool {
public:
    explicit SinglePlantTool(CVerdelView& view) : m_view(view) {}
    bool Start() override;
    void OnPress(int flags, wxPoint mouse) override;

    const PlantChoice& GetChoice() const { return m_choice; }

private:
    CVerdelView& m_view;
    PlantChoice m_choice;
    int m_nSpecies = 0;  // the species set last
};
