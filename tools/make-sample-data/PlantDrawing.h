// The drawn plant silhouettes, shared by the preview pictures and the billboard pictures.
#pragma once

#include <wx/image.h>

#include <string>
#include <vector>

enum class PlantPictureSeason { Summer, Bloom, Autumn, Winter };

// A 200 x 200 picture of the species of a catalogue line (its columns), on black: seen from the
// side, or from above for the flat pictures. Summer shows leaves only, bloom the flowers too,
// autumn the autumn colour, winter a frosted plant.
wxImage DrawPlantPicture(const std::vector<std::string>& columns, PlantPictureSeason season, bool fromAbove);
