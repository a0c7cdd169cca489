/*
 * Fills a map of species on demand and keeps track of the innermost living table through a
 * file-wide pointer.
 */
#include "elements/PlantSpeciesTable.h"

#include "catalogue/CPlantCatalog.h"

namespace {
PlantSpeciesTable* s_pCurrent = nullptr;
}  // namespace

// Tables nest like a stack, so they must be destroyed in reverse order of creation.
PlantSpeciesTable::PlantSpeciesTable() : m_pPrevious(s_pCurrent) { s_pCurrent = this; }

PlantSpeciesTable::~PlantSpeciesTable() { s_pCurrent = m_pPrevious; }

PlantSpeciesTable* PlantSpeciesTable::Current() { return s_pCurrent; }

const PlantSpeciesTable::Species& PlantSpeciesTable::Get(int speciesId, bool seasonal) {
    // Map entries do not move when others are added, so returned references last as long as the
    // table.
    auto [it, added] = m_species.try_emplace({speciesId, seasonal});
    Species& species = it->second;
    if (!added) return species;
    PlantRecord& record = species.record;
    if (!g_plantCatalog.ReadRecordById(speciesId, record)) {
        record.m_nId = speciesId;
        record.m_fHeight = record.m_fWidth = record.m_fPictureRatio = 1.0f;
    }
    // Must come before PlantKindOf, which reads this flag.
    record.m_bSeasonalPictures = seasonal ? 1 : 0;
    species.pictures = plantseason::PicturesOf(record, plantseason::PlantKindOf(record));
    return species;
}
