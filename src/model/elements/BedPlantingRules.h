// The planting window's rules that need no window: the spacing it proposes for a species and
// how its seasonal-pictures choice is offered.
#pragma once

#include <wx/string.h>

struct PlantRecord;
class CElementList;

namespace bedplanting {

// What choosing a species proposes for the spacing edit.
struct SpacingProposal {
    float spacing = 0.5f;
    // 1 enable the spacing edit, 0 disable it, -1 leave it as it is.
    int editState = -1;
};

// The spacing for a species chosen by its Latin name (`byLatinName`) or its Polish name: from
// the plants per square metre when both bounds are given, otherwise from the picture's width
// (Latin: picture ratio x height x 1.5; Polish: width x 1.5). By the Latin name a ground cover
// ("Bodendecker") takes 0.7 m with the edit disabled; otherwise the edit is enabled. Two
// decimals, at least 0.5 m.
SpacingProposal DefaultBedSpacing(const PlantRecord& record, bool byLatinName);

// The radio pair "Tak" (0) / "Nie" (1) of "Tekstury pór roku".
struct SeasonalOffer {
    int choice = 0;
    bool yesEnabled = true;
    bool noEnabled = true;
};

// A species without seasonal pictures offers only "Nie"; one already in the garden keeps the
// choice it was planted with; any other may have either, "Tak" first.
SeasonalOffer SeasonalChoice(const PlantRecord& record, const CElementList& elements);

// Whether the planting window leaves a species out: trees, by the catalogue's own kind words,
// and without `allPlants` every species without seasonal pictures.
bool LeavesOut(const wxString& kind, unsigned char seasonalPictures, unsigned char allPlants);

}  // namespace bedplanting
