// Tool 7: every press scatters up to five plants of the chosen species around the point, up to
// twice the plant's width away, and every move with the button held one more; the moves add
// to the undo step of their press. Plants that would fall outside the plot are not made.
#pragma once

#include "planview/PlanTool.h"
#include "planview/PlantChoice.h"

#include <functional>

class CVerdelView;
class CollisionMessage;
class CPointF;

class SprayTool : public PlanTool {
public:
    static constexpr int kTriesPerPress = 5;

    explicit SprayTool(CVerdelView& view);
    bool Start() override;
    void OnPress(int flags, wxPoint mouse) override;
    void OnMove(int flags, wxPoint mouse) override;

    // The random numbers of the tries (0 .. RAND_MAX); std::rand unless a test sets its own.
    void SetRandom(std::function<int()> random) { m_random = std::move(random); }
    const PlantChoice& GetChoice() const { return m_choice; }

private:
    // One try around `centre` (plan metres); true when it fell inside the plot.
    bool Try(const CPointF& centre, CollisionMessage* collision);

    CVerdelView& m_view;
    std::function<int()> m_random;
    PlantChoice m_choice;
    int m_nSpecies = 0;  // the species sprayed last
};
