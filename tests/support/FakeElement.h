// A plan element for tests: a square that it answers hits and rectangles for, an optional
// species, and a record of what was done to it.
#pragma once

#include "elements/CElementState.h"
#include "elements/CPlanElement.h"
#include "elements/CSpeciesUser.h"

#include <vector>

namespace testing_support {

struct ElementLog {
    int destroyed = 0;
    int removed3D = 0;
    int seasons = 0;
    std::vector<int> setStates;  // aspects
};

class FakeElement : public CPlanElement, public CSpeciesUser {
public:
    // A square of side 2 around (x, y).
    FakeElement(int kind, int type, float x = 0.0f, float y = 0.0f, ElementLog* log = nullptr)
        : m_x(x), m_y(y), m_log(log) {
        m_nKind = kind;
        m_nType = type;
    }
    ~FakeElement() override {
        if (m_log) ++m_log->destroyed;
    }

    void GetState(CElementState& state, int) override {
        state.m_nOwnerId = GetId();
        state.m_vertexPoint = CPointF(m_x, m_y);
    }
    void SetState(const CElementState& state, int aspect) override {
        if (m_log) m_log->setStates.push_back(aspect);
        m_x = state.m_vertexPoint.x;
        m_y = state.m_vertexPoint.y;
        if (aspect == 3) SetActive(true);
    }
    bool HitTest(float x, float y) override { return m_bActive && Inside(x, y); }
    bool IsInRect(float x1, float y1, float x2, float y2) override {
        return m_bInRectAnswers && x1 <= m_x && m_x <= x2 && y1 <= m_y && m_y <= y2;
    }
    void Select(bool select) override { m_bSelected = select; }
    void Remove3D() override {
        if (m_log) ++m_log->removed3D;
    }

    bool GetSpecies(int& speciesId, bool& seasonal) const override {
        if (m_species == 0) return false;
        speciesId = m_species;
        seasonal = m_seasonal;
        return true;
    }
    int GetPlantCount() const override { return m_plantCount; }
    void ApplySeason() override {
        if (m_log) ++m_log->seasons;
    }

    // The soft delete of the element classes: inactive, moved away, kept in the list.
    void SoftDelete() {
        SetActive(false);
        m_bSelected = false;
        m_x = m_y = 10000.0f;
    }

    bool Inside(float x, float y) const { return m_x - 1 <= x && x <= m_x + 1 && m_y - 1 <= y && y <= m_y + 1; }

    float m_x, m_y;
    int m_species = 0;
    bool m_seasonal = true;
    int m_plantCount = 1;
    bool m_bInRectAnswers = true;

private:
    ElementLog* m_log;
};

}  // namespace testing_support
