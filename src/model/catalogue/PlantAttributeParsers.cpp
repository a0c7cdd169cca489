/*
 * Reads attribute texts into level masks in three ways. Light, moisture, kind, soil structure and
 * pH look up the whole text in a vocabulary table; plant groups are searched for anywhere in the
 * text; climate zones and flowering months are consumed from the front. All of them build their
 * bits through LevelBits, so the masks can be tested against those of MaskFromFlags.
 */
#include "catalogue/PlantAttributeParsers.h"

#include "catalogue/MonthWords.h"
#include "catalogue/PlantVocabulary.h"

namespace {

// Levels count from 1, as level 0 would shift by -1. Levels 2 to 4 give 4 + 8 + 16 = 28.
AttributeMask LevelBits(int first, int last) {
    AttributeMask mask = 0;
    for (int level = first; level <= last; ++level) mask |= AttributeMask(2) << (level - 1);
    return mask;
}

AttributeMask MatchWholeText(const wxString& text, const vocabulary::LevelVocabulary& vocabulary) {
    if (text.empty()) return 0;
    for (size_t i = 0; i < vocabulary.count; ++i) {
        const vocabulary::LevelText& entry = vocabulary.texts[i];
        if (text == entry.text) return LevelBits(entry.firstLevel, entry.lastLevel);
    }
    return 0;
}

// What comes between the two months of a period: blanks, one character, blanks.
void RemoveSeparator(wxString& text) {
    months::TrimLeadingBlanks(text);
    if (!text.empty()) text.erase(0, 1);
    months::TrimLeadingBlanks(text);
}

}  // namespace

AttributeMask ParseLightMask(wxString text) { return MatchWholeText(text, vocabulary::kLight); }
AttributeMask ParseMoistureMask(wxString text) { return MatchWholeText(text, vocabulary::kMoisture); }
AttributeMask ParseKindMask(wxString text) { return MatchWholeText(text, vocabulary::kKind); }
AttributeMask ParseSoilStructureMask(wxString text) { return MatchWholeText(text, vocabulary::kSoilStructure); }
AttributeMask ParsePhMask(wxString text) { return MatchWholeText(text, vocabulary::kPh); }

AttributeMask ParsePlantGroupMask(wxString text) {
    AttributeMask mask = 0;
    for (int i = 0; i < vocabulary::kPlantGroupWordCount; ++i)
        if (text.find(vocabulary::kPlantGroupWords[i]) != wxString::npos) mask |= LevelBits(i + 1, i + 1);
    return mask;
}

AttributeMask ParseClimateZoneMask(wxString text) {
    AttributeMask mask = 0;
    months::TrimLeadingBlanks(text);
    // The loop ends on unknown text too, since RemoveSeparator takes at least one character off
    // each time round.
    while (!text.empty()) {
        for (const vocabulary::ClimateZoneWord& zone : vocabulary::kClimateZoneWords) {
            if (text.StartsWith(zone.word)) {
                mask |= LevelBits(zone.level, zone.level);
                text.erase(0, zone.removeCount);
                break;
            }
        }
        RemoveSeparator(text);
    }
    return mask;
}

AttributeMask ParseFloweringMonths(wxString text) {
    if (text.empty()) return 0;
    // "maj - lipiec" gives start 5, leaves "lipiec" after the separator, and yields months 5 to 7,
    // mask 0xE0.
    int start = months::TakeStartMonth(text);
    RemoveSeparator(text);
    if (text.empty()) return start ? LevelBits(start, start) : 0;

    const int end = months::EndMonth(text);
    if (end <= 0) return 0;
    // A period with no start month runs from January: "- marzec" gives months 1 to 3, mask 14.
    if (start == 0) start = 1;
    AttributeMask mask = 0;
    for (int month = 1; month <= 12; ++month)
        if (months::PeriodHasMonth(start, end, month)) mask |= LevelBits(month, month);
    return mask;
}
