// A flower bed on the clipboard, under the format "GRZADKA_FORMAT": its settings, its species'
// seasonal-pictures flag, its outline and every plant (species and place), as values only, so
// that a paste works after the bed has changed or gone, and in another document.
//
// The bytes, little-endian: the magic "GRZB", the version, the corner and plant counts, the
// two picture names' byte lengths; then the settings, the names (UTF-8), the corners (x, z)
// and the plants (species, x, z). Any program may put data under the format name, so a payload
// is taken only when its header checks out against its size and every value is sane.
#pragma once

#include "elements/CPointF.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CFlowerBed;

namespace bedclip {

constexpr char kFormatName[] = "GRZADKA_FORMAT";
constexpr std::uint32_t kVersion = 1;
// More than any bed a plot holds: a count above these is a damaged or foreign payload.
constexpr std::uint32_t kMaxCorners = 10000;
constexpr std::uint32_t kMaxPlants = 200000;
constexpr std::uint32_t kMaxNameBytes = 1024;

struct PlantSpot {
    int speciesId = 0;
    float x = 0.0f;  // metres from the plot centre
    float z = 0.0f;
};

struct BedData {
    // What CFlowerBed::CopyFrom takes: the element base fields but the id, and the bed's own.
    int groupId = 0;
    bool absoluteHeight = false;
    float absoluteLevel = 0.0f;
    float elevation = 0.0f;
    int kind = 0;
    int type = 0;
    bool selected = false;
    bool active = true;
    bool locked = false;
    int planted = 0;
    CPointF reference;  // the copy point; a paste puts it under the click
    float gridAngle = 0.0f;
    int method = 28;
    int growth = 50;
    float spacing = 2.0f;
    wxString groundTexture;
    wxString winterTexture;
    bool seasonalPictures = false;
    CPointFArray corners;
    std::vector<PlantSpot> plants;
};

// The bed as it stands, copied at `reference` (metres from the plot centre).
BedData FromBed(const CFlowerBed& bed, CPointF reference);
// A bed of no list and no scene holding the settings, for CFlowerBed::CopyFrom.
void ToSettings(const BedData& data, CFlowerBed& settings);

std::vector<unsigned char> Encode(const BedData& data);
// False, with `data` untouched, for anything but a whole payload of this version with sane
// values.
bool Decode(const void* bytes, size_t size, BedData& data);

// The clipboard: false when it cannot be opened (copy), or holds no bed that decodes (paste).
bool Put(const BedData& data);
bool Get(BedData& data);
// Raw bytes under the format, as another program may leave them.
bool PutBytes(const std::vector<unsigned char>& bytes);

}  // namespace bedclip
