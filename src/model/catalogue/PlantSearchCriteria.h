// The fifteen criteria the plant search offers, in the order of its criterion lists.
#pragma once

#include "catalogue/PlantAttributeParsers.h"
#include "catalogue/PlantRecord.h"

#include <wx/string.h>

#include <array>

enum class CriterionKind {
    Text,    // the record's text contains the typed text
    Number,  // the record's number equals the typed number
    Levels,  // the record's levels share one with the ticked levels
};

struct PlantSearchCriterion {
    const wchar_t* name;  // as the criterion lists show it
    wxString PlantRecord::*member;
    CriterionKind kind;
    AttributeMask (*parse)(wxString);  // level criteria only
    int levels;                        // level criteria only: how many boxes its filter has
};

constexpr int kPlantSearchCriterionCount = 15;
constexpr int kMaxCriterionLevels = 15;
// One flag (0 or 1) per level box of a filter, in level order.
using LevelFlags = std::array<int, kMaxCriterionLevels>;

extern const PlantSearchCriterion kPlantSearchCriteria[kPlantSearchCriterionCount];

// Indexes of the level criteria, for choosing their filter dialogs.
enum PlantSearchCriterionIndex {
    kCriterionFloweringTime = 4,
    kCriterionKind = 5,
    kCriterionGroup = 6,
    kCriterionClimateZone = 8,
    kCriterionLight = 10,
    kCriterionMoisture = 11,
    kCriterionSoilStructure = 12,
    kCriterionPh = 13,
};

// Flag i (0 or 1) stands for level i + 1, whose mask bit is 2 << i.
AttributeMask MaskFromFlags(const int* flags, int count);
