// Which criterion each of the plant search's four slots uses. A criterion stands in one slot
// at most, so each slot's list offers its own criterion and those no other slot uses.
#pragma once

#include <array>
#include <vector>

class CCriterionSlots {
public:
    static constexpr int kSlotCount = 4;

    CCriterionSlots();

    int Criterion(int slot) const { return m_criteria[slot]; }
    // False (nothing changes) when `criterion` is the slot's own already or another slot's.
    bool Choose(int slot, int criterion);
    // The criteria slot `slot` offers, in index order.
    std::vector<int> Offered(int slot) const;

private:
    std::array<int, kSlotCount> m_criteria;
};
