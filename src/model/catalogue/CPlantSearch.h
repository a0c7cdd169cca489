// The rules of the plant search, apart from its window: four slots of criteria with their
// typed texts, the ticked levels of each level criterion, and the scan of the catalogue.
#pragma once

#include "catalogue/CCriterionSlots.h"
#include "catalogue/PlantAttributeParsers.h"
#include "catalogue/PlantCatalogEntry.h"
#include "catalogue/PlantRecord.h"
#include "catalogue/PlantSearchCriteria.h"

#include <wx/string.h>

#include <array>
#include <vector>

class CPlantCatalog;

class CPlantSearch {
public:
    CCriterionSlots m_slots;
    std::array<wxString, CCriterionSlots::kSlotCount> m_slotTexts;

    bool m_bOnlyNative = false;
    bool m_bExcludeTrees = false;
    bool m_bAllPlants = true;

    // The ticked levels belong to the criterion, not to the slot: they stay when the
    // criterion moves to another slot.
    const LevelFlags& GetFlags(int criterion) const { return m_flags[criterion]; }
    void SetFlags(int criterion, const LevelFlags& flags);
    AttributeMask Mask(int criterion) const { return m_masks[criterion]; }

    // The typed texts, lower-cased the code page's way (as they are compared).
    void LowerTexts();
    // False when nothing was typed and no level is ticked in any slot: there is nothing to look for.
    bool HasInput() const;
    bool Matches(const PlantRecord& record, const PlantCatalogEntry& entry) const;
    // The catalogue positions of the matching plants, last in the file first (the order of
    // the result list). Call LowerTexts first.
    std::vector<int> Run(CPlantCatalog& catalogue) const;

    static bool IsTree(const wxString& kind);

private:
    // Whether the plant lists the caller shows (native, seasonal pictures) hold the plant.
    bool Admits(const PlantCatalogEntry& entry) const;
    bool SlotIsActive(int slot) const;
    bool SlotMatches(int slot, const PlantRecord& record) const;

    std::array<LevelFlags, kPlantSearchCriterionCount> m_flags{};
    std::array<AttributeMask, kPlantSearchCriterionCount> m_masks{};
};
