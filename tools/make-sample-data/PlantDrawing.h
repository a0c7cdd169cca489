// The drawn plant silhouettes, shared by the preview pictures and the billboard pictures.
#pragma once

#include <wx/image.h>

#include <string>
#include <vector>

// The TAB-separated columns of a line of the catalogue table.
std::vector<std::string> CatalogueColumns(const std::string& line);

enum class PlantPictureSeason { Summer, Bloom, Autumn, Winter };

// The 200 x 200 preview of the species of a catalogue line (its columns) on the dialogs' plain
// background, and the preview of a plant without a picture.
wxImage DrawPlantPreview(const std::vector<std::string>& columns);
wxImage DrawEmptyPreview();

// A 200 x 200 billboard picture of the species on black (the see-through colour): seen from
// the side and standing on the picture's lowest row, or from above for the flat pictures and
// for ground covers. Summer shows leaves only, bloom the flowers too, autumn the autumn colour
// of deciduous plants; in winter deciduous woody plants are bare and deciduous herbs withered.
// Evergreens keep their leaves all year.
wxImage DrawPlantPicture(const std::vector<std::string>& columns, PlantPictureSeason season, bool fromAbove);
