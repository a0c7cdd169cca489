// What a plant shows in which month: its plant kind from the catalogue record, the names of its
// pictures in the picture archives, the months it blooms and the picture a month chooses.
#pragma once

#include <wx/string.h>

#include <vector>

struct PlantRecord;

namespace plantseason {

// How a plant is shown in 3D.
enum PlantKind : int {
    kCrossedQuads = 0,    // three crossed pictures, upper-case season suffixes
    kGroundCover = 1,     // a clone of the ground-cover mesh
    kFlatPicture = 2,     // crossed pictures and a flat one across them
    kSinglePicture = 3,   // one picture of the second archive, whatever the month
};

// The picture indexes of a plant's texture names; a flat-picture plant has the flat picture of
// the same season at index + 4.
enum PictureIndex : int { kSummer = 0, kBloom = 1, kAutumn = 2, kWinter = 3, kFlatOffset = 4 };

int PlantKindOf(const PlantRecord& record);

// Grasses keep their autumn and winter pictures when they die back. The catalogue's group word
// is "trawy"; older catalogues wrote "trawa".
bool IsGrass(const wxString& group);

// A perennial, an herb or a vegetable that withdraws into the ground for the winter.
bool DiesBack(const PlantRecord& record);

// The texture names in index order: 1 for a single-picture plant, 4 for crossed quads and
// ground cover, 8 for a flat-picture plant. A name is empty where the plant has no picture.
std::vector<wxString> PictureNames(const PlantRecord& record, int plantKind);

// The picture archive of the plant kind, in the textures folder.
const char* ArchiveName(int plantKind);

// The bloom months (first, last) of a flowering time such as "początek maja - koniec czerwca";
// an unknown month is 0 (or -1 for "początek" of an unknown month). An empty text gives -1, -1.
void ParseBloomPeriod(const wxString& floweringTime, int& from, int& to);

// What a species shows of itself in every plant of it: the picture names and bloom months.
struct SpeciesPictures {
    std::vector<wxString> names;
    int bloomFrom = -1;
    int bloomTo = -1;
};
SpeciesPictures PicturesOf(const PlantRecord& record, int plantKind);

// The picture index (0 .. 3) the month chooses (a bloom period may run over the new year), or -1 when the plant has no picture then and
// sinks out of sight. `names` are the plant's texture names.
int ChoosePicture(int plantKind, int month, int bloomFrom, int bloomTo, const std::vector<wxString>& names);

}  // namespace plantseason
