// The collision message of one placing action (a press of a plant tool, a row, a new road):
// with collision detection on, the first new plant that stands where it must not shows
// "Niewłaściwe umiejscowienie rośliny." once; the plant stays where it was put.
#pragma once

class CPlanElement;
class CPlanObject;
class CVerdelView;

class CollisionMessage {
public:
    static constexpr int kPlantMessage = 61446;

    explicit CollisionMessage(CVerdelView& view) : m_view(view) {}

    void CheckPlant(CPlanObject& plant);
    // A new road: the plants of the garden, in list order, whose first collision is with it.
    void CheckPlantsOn(const CPlanElement& element);
    // The message itself, once per action; the press that led to it has ended.
    void Show();
    bool WasShown() const { return m_bShown; }

private:
    CVerdelView& m_view;
    bool m_bShown = false;
};
