/*
 * Carries a flower bed through the system clipboard as a binary block. For copying, FromBed
 * collects the bed into a BedData, and Put encodes it and hands the bytes to the clipboard. For
 * pasting, Get fetches the block and Decode checks it and rebuilds the BedData, whose settings
 * ToSettings then writes to a bed. Encode and Decode share one fixed field order, which the size
 * constants must match.
 */
#include "planview/BedClipboard.h"

#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bedclip {

namespace {

constexpr unsigned char kMagic[4] = {'G', 'R', 'Z', 'B'};
// Magic, version, two counts and two name lengths.
constexpr size_t kHeaderSize = 4 + 5 * 4;
// groupId, absolute flag, absolute level, elevation, kind, type, selected, active, locked,
// planted, reference x and z, grid angle, method, growth, spacing, seasonal flag.
constexpr size_t kSettingsSize = 4 + 1 + 4 + 4 + 4 + 4 + 1 + 1 + 1 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1;
// Two floats, x and z.
constexpr size_t kCornerSize = 8;
// The species id and two floats, x and z.
constexpr size_t kPlantSize = 12;
// Farther than any plot reaches from its centre.
constexpr float kMaxCoordinate = 100000.0f;

// Appends values in a fixed byte order, whatever the machine's own.
class Writer {
public:
    void U32(std::uint32_t v) {
        // Lowest byte first: 258 is written as 2, 1, 0, 0.
        for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) {
        std::uint32_t bits = 0;
        // Copies the bit pattern, so a float comes back exactly as it was.
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void U8(bool v) { m_bytes.push_back(v ? 1 : 0); }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
    }
    std::vector<unsigned char> Take() { return std::move(m_bytes); }

private:
    std::vector<unsigned char> m_bytes;
};

// Reads only what the size checked up front holds.
class Reader {
public:
    // Keeps no end pointer and checks no bounds; Decode has to compare the whole size before
    // reading past the header.
    explicit Reader(const unsigned char* p) : m_p(p) {}
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(m_p[i]) << (8 * i);
        m_p += 4;
        return v;
    }
    int I32() { return static_cast<int>(U32()); }
    float F32() {
        const std::uint32_t bits = U32();
        float v = 0.0f;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    unsigned char U8() { return *m_p++; }
    wxString Utf8(size_t size) {
        const wxString s = wxString::FromUTF8(reinterpret_cast<const char*>(m_p), size);
        m_p += size;
        return s;
    }

private:
    const unsigned char* m_p;
};

// Refuses NaN and infinities too; exactly 100000 either way still passes.
bool SaneCoordinate(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

std::string Utf8Of(const wxString& s) {
    std::string bytes = s.utf8_string();
    // A name that is too long is dropped whole rather than cut, so no UTF-8 character is split and
    // Decode's limit is met.
    if (bytes.size() > kMaxNameBytes) bytes.clear();
    return bytes;
}

}  // namespace

// The reference point comes from the caller; the rest is read from the bed.
BedData FromBed(const CFlowerBed& bed, CPointF reference) {
    BedData data;
    data.groupId = bed.m_nGroupId;
    data.absoluteHeight = bed.m_bAbsoluteHeight;
    data.absoluteLevel = bed.m_fAbsoluteHeight;
    data.elevation = bed.m_fElevation;
    data.kind = bed.m_nKind;
    data.type = bed.m_nType;
    data.selected = bed.m_bSelected;
    data.active = bed.m_bActive;
    data.locked = bed.m_bLocked;
    data.planted = bed.m_nPlanted;
    data.reference = reference;
    data.gridAngle = bed.m_fGridAngle;
    data.method = bed.m_nPlantingMethod;
    data.growth = bed.m_nGrowth;
    data.spacing = bed.m_fSpacing;
    data.groundTexture = bed.m_strGroundTexture;
    data.winterTexture = bed.m_strWinterTexture;
    data.seasonalPictures = bed.GetSeasonTexturesFlag() != 0;
    data.corners = bed.GetOutline();
    for (int i = 0; i < bed.m_plants.GetCount(); ++i) {
        // Entries that are not a CPlanObject are skipped, so the plant count can be lower than
        // that of m_plants.
        if (const auto* plant = dynamic_cast<const CPlanObject*>(bed.m_plants.GetAt(i))) {
            const rm::Vector p = plant->GetPosition();
            data.plants.push_back({plant->m_nSpeciesId, p.x, p.z});
        }
    }
    return data;
}

// Copies the settings only; the corners, the plants and the seasonal flag stay in `data` for the
// caller.
void ToSettings(const BedData& data, CFlowerBed& settings) {
    settings.m_nGroupId = data.groupId;
    settings.m_bAbsoluteHeight = data.absoluteHeight;
    settings.m_fAbsoluteHeight = data.absoluteLevel;
    settings.m_fElevation = data.elevation;
    settings.m_nKind = data.kind;
    settings.m_nType = data.type;
    settings.m_bSelected = data.selected;
    settings.m_bActive = data.active;
    settings.m_bLocked = data.locked;
    settings.m_nPlanted = data.planted;
    settings.m_referencePoint = data.reference;
    settings.m_fGridAngle = data.gridAngle;
    settings.m_nPlantingMethod = data.method;
    settings.m_nGrowth = data.growth;
    settings.m_fSpacing = data.spacing;
    settings.m_strGroundTexture = data.groundTexture;
    settings.m_strWinterTexture = data.winterTexture;
}

// The order of these writes is the format. A new field has to be added at the same place here and
// in Decode, counted in kSettingsSize, and given a new kVersion so that blocks of the old layout
// are refused.
std::vector<unsigned char> Encode(const BedData& data) {
    // Converted first because the header holds their lengths in bytes, not characters: "ą" takes
    // two.
    const std::string ground = Utf8Of(data.groundTexture), winter = Utf8Of(data.winterTexture);
    Writer w;
    w.Bytes(kMagic, sizeof kMagic);
    w.U32(kVersion);
    w.U32(static_cast<std::uint32_t>(data.corners.size()));
    w.U32(static_cast<std::uint32_t>(data.plants.size()));
    w.U32(static_cast<std::uint32_t>(ground.size()));
    w.U32(static_cast<std::uint32_t>(winter.size()));
    w.I32(data.groupId);
    w.U8(data.absoluteHeight);
    w.F32(data.absoluteLevel);
    w.F32(data.elevation);
    w.I32(data.kind);
    w.I32(data.type);
    w.U8(data.selected);
    w.U8(data.active);
    w.U8(data.locked);
    w.I32(data.planted);
    w.F32(data.reference.x);
    w.F32(data.reference.y);
    w.F32(data.gridAngle);
    w.I32(data.method);
    w.I32(data.growth);
    w.F32(data.spacing);
    w.U8(data.seasonalPictures);
    w.Bytes(ground.data(), ground.size());
    w.Bytes(winter.data(), winter.size());
    for (const CPointF& c : data.corners) {
        w.F32(c.x);
        w.F32(c.y);
    }
    for (const PlantSpot& p : data.plants) {
        w.I32(p.speciesId);
        w.F32(p.x);
        w.F32(p.z);
    }
    return w.Take();
}

// Works on a local BedData, so `out` is unchanged whenever this returns false.
bool Decode(const void* bytes, size_t size, BedData& out) {
    // The fixed part is 24 + 53 = 77 bytes; with at least that many, the header and settings can
    // be read.
    if (!bytes || size < kHeaderSize + kSettingsSize) return false;
    const auto* p = static_cast<const unsigned char*>(bytes);
    if (std::memcmp(p, kMagic, sizeof kMagic) != 0) return false;
    Reader r(p + sizeof kMagic);
    if (r.U32() != kVersion) return false;
    // The initialisers run from left to right, which keeps the header's order.
    const std::uint32_t corners = r.U32(), plants = r.U32(), groundBytes = r.U32(), winterBytes = r.U32();
    if (corners > kMaxCorners || plants > kMaxPlants || groundBytes > kMaxNameBytes || winterBytes > kMaxNameBytes)
        return false;
    // The counts are bounded, so the sum cannot overflow.
    const size_t expected = kHeaderSize + kSettingsSize + groundBytes + winterBytes + corners * kCornerSize +
                            size_t(plants) * kPlantSize;
    // The size must match exactly. Four corners, two plants and ten name bytes need 77 + 10 + 32 +
    // 24 = 143.
    if (size != expected) return false;

    BedData data;
    data.groupId = r.I32();
    data.absoluteHeight = r.U8() != 0;
    data.absoluteLevel = r.F32();
    data.elevation = r.F32();
    data.kind = r.I32();
    data.type = r.I32();
    data.selected = r.U8() != 0;
    data.active = r.U8() != 0;
    data.locked = r.U8() != 0;
    // Any nonzero value becomes 1.
    data.planted = r.I32() != 0 ? 1 : 0;
    data.reference.x = r.F32();
    data.reference.y = r.F32();
    data.gridAngle = r.F32();
    data.method = r.I32();
    data.growth = r.I32();
    data.spacing = r.F32();
    data.seasonalPictures = r.U8() != 0;
    data.groundTexture = r.Utf8(groundBytes);
    data.winterTexture = r.Utf8(winterBytes);
    if (data.kind != kKindFlowerBed || data.type != kTypeFlowerBed) return false;
    if (data.method != CFlowerBed::kGridPlanting && data.method != CFlowerBed::kSinglePlanting) return false;
    if (data.growth < 1 || data.growth > 100) return false;
    // A bed of single plants may never have had a grid spacing: it is held to the range, as a
    // file's is.
    if (!std::isfinite(data.spacing)) return false;
    // Must follow the finite test, since clamp would let a NaN through.
    data.spacing = std::clamp(data.spacing, CFlowerBed::kMinSpacing, CFlowerBed::kMaxSpacing);
    if (!std::isfinite(data.gridAngle) || !std::isfinite(data.absoluteLevel) || !std::isfinite(data.elevation))
        return false;
    if (!SaneCoordinate(data.reference.x) || !SaneCoordinate(data.reference.y)) return false;
    // The count is bounded and matched by the block's size, so it cannot reserve more than the
    // data holds.
    data.corners.reserve(corners);
    for (std::uint32_t i = 0; i < corners; ++i) {
        const float x = r.F32(), z = r.F32();
        if (!SaneCoordinate(x) || !SaneCoordinate(z)) return false;
        data.corners.emplace_back(x, z);
    }
    if (!CFlowerBed::IsUsableOutline(data.corners)) return false;
    data.plants.reserve(plants);
    for (std::uint32_t i = 0; i < plants; ++i) {
        PlantSpot spot;
        spot.speciesId = r.I32();
        spot.x = r.F32();
        spot.z = r.F32();
        if (!SaneCoordinate(spot.x) || !SaneCoordinate(spot.z)) return false;
        data.plants.push_back(spot);
    }
    // Reached only when every check has passed.
    out = std::move(data);
    return true;
}

// The locker closes the clipboard again on every return.
bool PutBytes(const std::vector<unsigned char>& bytes) {
    wxClipboardLocker open;
    if (!open) return false;
    // On the heap because the clipboard takes ownership in SetData; it must not be deleted here.
    auto* object = new wxCustomDataObject(wxDataFormat(kFormatName));
    object->SetData(bytes.size(), bytes.data());
    return wxTheClipboard->SetData(object);
}

bool Put(const BedData& data) { return PutBytes(Encode(data)); }

// Returns false and leaves `data` as it was when the clipboard does not open, lacks the format or
// holds a block Decode refuses.
bool Get(BedData& data) {
    wxClipboardLocker open;
    const wxDataFormat format(kFormatName);
    if (!open || !wxTheClipboard->IsSupported(format)) return false;
    // Can live on the stack, unlike the object in PutBytes: GetData only fills it.
    wxCustomDataObject object(format);
    if (!wxTheClipboard->GetData(object)) return false;
    return Decode(object.GetData(), object.GetSize(), data);
}

}  // namespace bedclip
