// What the element list needs to know of the elements that use a plant species: plants and
// flower beds with a planting implement it beside CPlanElement.
#pragma once

class CSpeciesUser {
public:
    virtual ~CSpeciesUser() = default;

    // False when the element uses no species now (a bed without a planting). Otherwise the
    // species id and the flag the list's species map keeps for it: for a plant, whether it
    // shows seasonal pictures (its plant kind is not 3); for a bed, its record's flag.
    virtual bool GetSpecies(int& speciesId, bool& seasonal) const = 0;

    // How many plants of the species the element stands for: 1 for a plant, the number of
    // plants of a bed's planting.
    virtual int GetPlantCount() const = 0;

    // The element's pictures for the document's month (plants and beds' plants).
    virtual void ApplySeason() = 0;
};
