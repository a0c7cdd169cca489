// The species of the plants a project load reads: each species is looked up in the catalogue,
// and its plant kind, picture names and bloom months worked out, once per load rather than
// once per plant. Plants of the same species read with and without seasonal pictures are two
// entries, as their records differ in that flag.
#pragma once

#include "catalogue/PlantRecord.h"
#include "elements/PlantSeasons.h"

#include <map>
#include <utility>

class PlantSpeciesTable {
public:
    struct Species {
        // The catalogue's record with the plant's seasonal-pictures flag; a species the
        // catalogue no longer has gets its id and sizes of 1 m, shown without pictures.
        PlantRecord record;
        plantseason::SpeciesPictures pictures;
    };

    // The table becomes the current one while it lives (the project reader keeps one for the
    // element blocks of a load).
    PlantSpeciesTable();
    ~PlantSpeciesTable();
    PlantSpeciesTable(const PlantSpeciesTable&) = delete;
    PlantSpeciesTable& operator=(const PlantSpeciesTable&) = delete;

    // The table of the load under way, or null.
    static PlantSpeciesTable* Current();

    const Species& Get(int speciesId, bool seasonal);

private:
    std::map<std::pair<int, bool>, Species> m_species;
    PlantSpeciesTable* m_pPrevious;
};
