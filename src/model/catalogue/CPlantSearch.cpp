/*
 * Scans the catalogue for plants that meet every criterion in use. SetFlags and LowerTexts prepare
 * the input, then Run drops plants by their index entry, reads the full record of the rest and
 * passes it to Matches. Matches joins the slots with "and", while the ticked levels inside one
 * slot are joined with "or". Slots hold only a criterion number, which selects both the row of
 * kPlantSearchCriteria and the mask.
 */
#include "catalogue/CPlantSearch.h"

#include "catalogue/CPlantCatalog.h"
#include "platform/text/Cp1250Case.h"
#include "platform/text/Text.h"

// The mask is rebuilt with the flags because matching reads only the mask. Criteria without levels
// have a level count of 0, so their mask stays 0.
void CPlantSearch::SetFlags(int criterion, const LevelFlags& flags) {
    m_flags[criterion] = flags;
    m_masks[criterion] = MaskFromFlags(flags.data(), kPlantSearchCriteria[criterion].levels);
}

void CPlantSearch::LowerTexts() {
    for (wxString& typed : m_slotTexts) typed = text::LowerCp1250(typed);
}

bool CPlantSearch::SlotIsActive(int slot) const {
    const int criterion = m_slots.Criterion(slot);
    if (kPlantSearchCriteria[criterion].kind == CriterionKind::Levels) return m_masks[criterion] != 0;
    return !m_slotTexts[slot].empty();
}

bool CPlantSearch::HasInput() const {
    // Text typed in a slot counts here even if that slot now holds a level criterion, where
    // SlotIsActive looks at the mask alone.
    for (int slot = 0; slot < CCriterionSlots::kSlotCount; ++slot) {
        if (!m_slotTexts[slot].empty()) return true;
        const int criterion = m_slots.Criterion(slot);
        if (kPlantSearchCriteria[criterion].kind == CriterionKind::Levels && m_masks[criterion] != 0) return true;
    }
    return false;
}

// Trees are "drzewiaste" in the catalogue's kind vocabulary; older catalogues wrote "drzewo".
bool CPlantSearch::IsTree(const wxString& kind) { return kind == L"drzewo" || kind == L"drzewiaste"; }

bool CPlantSearch::SlotMatches(int slot, const PlantRecord& record) const {
    const int criterion = m_slots.Criterion(slot);
    const PlantSearchCriterion& c = kPlantSearchCriteria[criterion];
    const wxString& value = record.*c.member;
    switch (c.kind) {
        case CriterionKind::Text:
            return text::LowerCp1250(value).Contains(m_slotTexts[slot]);
        case CriterionKind::Number:
            // Both read as their leading number ("2,5" is 2), compared as the stored floats are.
            return static_cast<float>(text::ToDouble(value.utf8_string())) ==
                   static_cast<float>(text::ToDouble(m_slotTexts[slot].utf8_string()));
        case CriterionKind::Levels:
            return (c.parse(value) & m_masks[criterion]) != 0;
    }
    return false;
}

bool CPlantSearch::Admits(const PlantCatalogEntry& entry) const {
    if (!m_bAllPlants && !entry.m_bSeasonalPictures) return false;
    return !m_bOnlyNative || entry.m_bNative;
}

bool CPlantSearch::Matches(const PlantRecord& record, const PlantCatalogEntry& entry) const {
    if (!Admits(entry)) return false;
    if (m_bExcludeTrees && IsTree(record.m_strKind)) return false;
    // Idle slots must be skipped: a level criterion with nothing ticked has mask 0, and
    // SlotMatches would then refuse every plant.
    for (int slot = 0; slot < CCriterionSlots::kSlotCount; ++slot)
        if (SlotIsActive(slot) && !SlotMatches(slot, record)) return false;
    return true;
}

std::vector<int> CPlantSearch::Run(CPlantCatalog& catalogue) const {
    std::vector<int> rows;
    PlantRecord record;
    for (int pos = 0; pos < catalogue.m_nCount; ++pos) {
        // The index alone rules out plants the caller's lists do not show; only the rest
        // are read from the catalogue.
        if (!Admits(catalogue.m_entries[pos]) || !catalogue.ReadRecordAt(pos, record)) continue;
        // Inserting at the front reverses the scan: matches at 2, 5 and 9 come out as 9, 5, 2.
        if (Matches(record, catalogue.m_entries[pos])) rows.insert(rows.begin(), pos);
    }
    return rows;
}
