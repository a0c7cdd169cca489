/*
 * Holds the table that drives the plant search: each row ties a criterion's name to a record
 * field, a way of comparing and, for level criteria, a parser and a level count. It also turns
 * ticked boxes into the same kind of mask the parsers return.
 */
#include "catalogue/PlantSearchCriteria.h"

// Row order is fixed by PlantSearchCriterionIndex: flowering time must stay at 4 and pH at 13. A
// level count may not exceed kMaxCriterionLevels, the size of the flag array that is read up to
// it.
const PlantSearchCriterion kPlantSearchCriteria[kPlantSearchCriterionCount] = {
    {L"Nazwa łacińska", &PlantRecord::m_strLatinName, CriterionKind::Text, nullptr, 0},
    {L"Nazwa polska", &PlantRecord::m_strPolishName, CriterionKind::Text, nullptr, 0},
    {L"Kolor liści", &PlantRecord::m_strLeafColour, CriterionKind::Text, nullptr, 0},
    {L"Kolor kwiatów", &PlantRecord::m_strFlowerColour, CriterionKind::Text, nullptr, 0},
    {L"Czas kwitnienia", &PlantRecord::m_strFloweringTime, CriterionKind::Levels, ParseFloweringMonths, 12},
    {L"Rodzaj", &PlantRecord::m_strKind, CriterionKind::Levels, ParseKindMask, 4},
    {L"Grupa roślin", &PlantRecord::m_strGroup, CriterionKind::Levels, ParsePlantGroupMask, 15},
    {L"Wysokość", &PlantRecord::m_strHeightTo, CriterionKind::Number, nullptr, 0},
    {L"Strefa klimatyczna", &PlantRecord::m_strClimateZone, CriterionKind::Levels, ParseClimateZoneMask, 8},
    {L"Temperatura", &PlantRecord::m_strTemperature, CriterionKind::Text, nullptr, 0},
    {L"Zapotrz. na światło", &PlantRecord::m_strLight, CriterionKind::Levels, ParseLightMask, 9},
    {L"Wilgotność podłoża", &PlantRecord::m_strMoisture, CriterionKind::Levels, ParseMoistureMask, 12},
    {L"Struktura podłoża", &PlantRecord::m_strSoilStructure, CriterionKind::Levels, ParseSoilStructureMask, 5},
    {L"pH", &PlantRecord::m_strPh, CriterionKind::Levels, ParsePhMask, 13},
    {L"Zawartość subst. odż.", &PlantRecord::m_strNutrients, CriterionKind::Text, nullptr, 0},
};

// Flags 1, 0, 1 give 2 + 8 = 10; bit 0 is never set.
AttributeMask MaskFromFlags(const int* flags, int count) {
    AttributeMask mask = 0;
    for (int i = 0; i < count; ++i)
        if (flags[i]) mask |= AttributeMask(2) << i;
    return mask;
}
