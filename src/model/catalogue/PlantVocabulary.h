// The words the catalogue uses for plant attributes, as tables the parsers and the filter
// dialogs share. Level k of an attribute is counted from 1; its mask bit is 2 << (k - 1).
#pragma once

#include <cstddef>

namespace vocabulary {

// One whole-text entry: a level word (first == last) or a range phrase covering first..last.
struct LevelText {
    const wchar_t* text;
    int firstLevel;
    int lastLevel;
};

struct LevelVocabulary {
    const LevelText* texts;
    size_t count;
    int levels;  // the level words come first in `texts`, one per level in level order
};

extern const LevelVocabulary kLight;
extern const LevelVocabulary kMoisture;
extern const LevelVocabulary kKind;
extern const LevelVocabulary kSoilStructure;
extern const LevelVocabulary kPh;

// Group words, found anywhere in the text; word i is level i + 1.
constexpr int kPlantGroupWordCount = 15;
extern const wchar_t* const kPlantGroupWords[kPlantGroupWordCount];

struct ClimateZoneWord {
    const wchar_t* word;
    int level;
    int removeCount;  // characters taken off the front when the word matches
};

constexpr int kClimateZoneWordCount = 8;
extern const ClimateZoneWord kClimateZoneWords[kClimateZoneWordCount];

}  // namespace vocabulary
