/*
 * Holds the criterion chosen in each search slot and keeps the four different. The slots start
 * with criteria 0 to 3, and Choose refuses one already in use, so no duplicate can arise.
 */
#include "catalogue/CCriterionSlots.h"

#include "catalogue/PlantSearchCriteria.h"

#include <algorithm>

CCriterionSlots::CCriterionSlots() : m_criteria{0, 1, 2, 3} {}

bool CCriterionSlots::Choose(int slot, int criterion) {
    if (slot < 0 || slot >= kSlotCount || criterion < 0 || criterion >= kPlantSearchCriterionCount) return false;
    if (std::find(m_criteria.begin(), m_criteria.end(), criterion) != m_criteria.end()) return false;
    m_criteria[slot] = criterion;
    return true;
}

// At the start, slot 1 is offered 1 and whatever lies above 3.
std::vector<int> CCriterionSlots::Offered(int slot) const {
    std::vector<int> offered;
    for (int criterion = 0; criterion < kPlantSearchCriterionCount; ++criterion) {
        bool usedElsewhere = false;
        for (int other = 0; other < kSlotCount; ++other)
            usedElsewhere |= other != slot && m_criteria[other] == criterion;
        if (!usedElsewhere) offered.push_back(criterion);
    }
    return offered;
}
