/*
 * Works out a default spacing from a catalogue record and decides which seasonal choices may be
 * offered, keeping no state of its own; the spacing comes from planting density or plant size, the
 * seasonal offer from what the garden already holds.
 */
#include "elements/BedPlantingRules.h"

#include "catalogue/CPlantSearch.h"
#include "catalogue/PlantRecord.h"
#include "elements/CElementList.h"
#include "platform/text/Text.h"

#include <cmath>

namespace bedplanting {

namespace {

int PerSquareMetre(const wxString& field) {
    // Stays 0 when no number is read, which DefaultBedSpacing treats as a bound not given.
    int value = 0;
    text::Scan(text::ToCp1250(field), "%d", &value);
    return value;
}

}  // namespace

SpacingProposal DefaultBedSpacing(const PlantRecord& record, bool byLatinName) {
    SpacingProposal proposal;
    const int from = PerSquareMetre(record.m_strPerSquareMetreFrom);
    const int to = PerSquareMetre(record.m_strPerSquareMetreTo);
    double spacing = 0.0;
    if (from > 0 && to > 0)
        spacing = 1.0 / std::sqrt((from + to) / 2.0);
    else if (byLatinName)
        spacing = record.m_fPictureRatio * record.m_fHeight * 1.5;
    else
        spacing = record.m_fWidth * 1.5;
    if (byLatinName) {
        const bool groundCover = record.m_strGroundCover == "Bodendecker";
        if (groundCover) spacing = 0.7;
        proposal.editState = groundCover ? 0 : 1;
    }
    // As the edit shows it: two decimals.
    float shown = 0.0f;
    // Bounds 1 and 3 average 2 plants, so 1 / sqrt(2) = 0.7071 is read back as 0.71; 9 and 9 give
    // 0.33, raised to 0.5.
    text::Scan(text::Format("%.2f", spacing), "%f", &shown);
    proposal.spacing = shown < 0.5f ? 0.5f : shown;
    return proposal;
}

SeasonalOffer SeasonalChoice(const PlantRecord& record, const CElementList& elements) {
    SeasonalOffer offer;
    bool seasonal = false;
    if (!record.m_bSeasonalPictures) {
        offer.choice = 1;
        offer.yesEnabled = false;
    } else if (elements.FindSpecies(record.m_nId, seasonal)) {
        offer.choice = seasonal ? 0 : 1;
        // The list keeps one flag per species, so only the choice already in use stays enabled.
        offer.yesEnabled = seasonal;
        offer.noEnabled = !seasonal;
    }
    return offer;
}

bool LeavesOut(const wxString& kind, unsigned char seasonalPictures, unsigned char allPlants) {
    return CPlantSearch::IsTree(kind) || (!allPlants && !seasonalPictures);
}

}  // namespace bedplanting
