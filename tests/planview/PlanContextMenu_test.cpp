// What the design-mode context menu offers for what lies under the click, which guide or
// dimension line a click is near, the names of the water objects' seasonal models, and the
// flower bed's clipboard payload, including what another program may leave under its name.
#include "elements/CFlowerBed.h"
#include "elements/CPlanElement.h"
#include "planview/BedClipboard.h"
#include "planview/PlanContextMenu.h"
#include "planview/WaterModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Checks the plan's right-click menu, the search for a line near a click, the seasonal names of
// water models and the flower bed's clipboard format. The menu tests describe a click as a Target
// and compare the items DesignMenu builds from it, by text or by command. The clipboard tests
// encode one sample bed, read it back, then damage copies of the same bytes and expect Decode to
// refuse them. The expected Polish texts are UTF-8 literals, so they go through this conversion
// before being compared with a wxString.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// The items' texts, "-" for a separator.
std::vector<std::string> Texts(const ctxmenu::Target& target) {
    std::vector<std::string> texts;
    for (const ctxmenu::Item& item : ctxmenu::DesignMenu(target))
        texts.push_back(item.flags == ctxmenu::kSeparatorFlags ? "-" : item.text.utf8_string());
    return texts;
}

// The first item with the text wins. A missing item gives -1, which stays distinct from the
// title's command 0.
int CommandOf(const ctxmenu::Target& target, const char* text) {
    for (const ctxmenu::Item& item : ctxmenu::DesignMenu(target))
        if (item.text == U(text)) return item.command;
    return -1;
}

// Label, line flags and plant name keep their defaults; a test that needs them sets them on the
// returned target.
ctxmenu::Target Element(int kind, int type, bool locked = false) {
    ctxmenu::Target t;
    t.element = true;
    t.kind = kind;
    t.type = type;
    t.locked = locked;
    return t;
}

TEST(DesignMenu, ItemsFollowWhatLiesUnderTheClick) {
    using V = std::vector<std::string>;
    // With nothing under the click the title is the mode's name, and the stacking, lock and delete
    // items are absent. Paste remains, since it needs no element.
    const ctxmenu::Target empty;
    EXPECT_EQ(Texts(empty), (V{"Tryb projektowania", "-", "Powiększ", "Pomniejsz", "Pokaż wszystko", "-",
                               "Przełącz do trybu edycji wysokości", "Etykieta", "-", "Wklej"}));
    // A locked plant can be unlocked, not edited or deleted.
    ctxmenu::Target locked = Element(kKindObject, kTypePlant, true);
    // The species name takes the place of the general title "Roślina", which the title test gets
    // for a plant without a name.
    locked.plantName = "Thymus vulgaris";
    EXPECT_EQ(Texts(locked), (V{"Thymus vulgaris", "-", "Powiększ", "Pomniejsz", "Pokaż wszystko", "-", "Na wierzch",
                                "Pod spód", "-", "Przełącz do trybu edycji wysokości", "Etykieta", "-", "Odblokuj",
                                "Wklej"}));
    EXPECT_EQ(Texts(Element(kKindFlowerBed, kTypeFlowerBed)),
              (V{"Grządka", "-", "Powiększ", "Pomniejsz", "Pokaż wszystko", "-", "Na wierzch", "Pod spód", "-",
                 "Przełącz do trybu edycji wysokości", "Etykieta", "-", "Właściwości", "Zablokuj", "Usuń", "Obróć",
                 "Kopiuj", "Wklej"}));
    // A locked bed can still be copied, not turned.
    const V lockedBed = Texts(Element(kKindFlowerBed, kTypeFlowerBed, true));
    EXPECT_NE(std::find(lockedBed.begin(), lockedBed.end(), "Kopiuj"), lockedBed.end());
    EXPECT_EQ(std::find(lockedBed.begin(), lockedBed.end(), "Obróć"), lockedBed.end());

    // A label over a photo: both items, each its own command.
    ctxmenu::Target photo = Element(kKindObject, kTypePhoto);
    photo.label = true;
    EXPECT_EQ(CommandOf(photo, "Usuń etykietę"), ctxmenu::kDeleteLabel);
    EXPECT_EQ(CommandOf(photo, "Wybór tekstury"), ctxmenu::kTexture);
    EXPECT_NE(ctxmenu::kTexture, ctxmenu::kDeleteLabel);
    // The same object kind with another type: a VRML model has no texture item, while a standard
    // object has one.
    EXPECT_EQ(CommandOf(Element(kKindObject, kTypeModel), "Wybór tekstury"), -1);
    EXPECT_EQ(CommandOf(Element(kKindObject, kTypeSolid), "Wybór tekstury"), ctxmenu::kTexture);

    ctxmenu::Target lines;
    lines.guideLine = lines.dimensionLine = true;
    const V withLines = Texts(lines);
    // Only the tail is compared: the line items come after the ten entries of the empty-ground
    // menu, guide lines before dimension lines.
    EXPECT_EQ(V(withLines.end() - 5, withLines.end()),
              (V{"Wklej", "Usuń linię pomocniczą", "Usuń wszystkie linie pomocnicze", "Usuń linię wymiarową",
                 "Usuń wszystkie linie wymiarowe"}));
    EXPECT_EQ(CommandOf(lines, "Usuń wszystkie linie wymiarowe"), ctxmenu::kDeleteAllDimensionLines);

    // The title is bold and cannot be chosen.
    EXPECT_EQ(ctxmenu::DesignMenu(empty).front().flags, 6u);
    EXPECT_EQ(ctxmenu::DesignMenu(empty).front().command, 0);
}

// A lamp has no title of its own and falls back to the mode's name. A hedge shares the wall's
// title because both are of the wall kind.
TEST(DesignMenu, TitleByKindAndType) {
    struct Case {
        int kind, type;
        const char* title;
    };
    for (const Case& c : {Case{kKindObject, kTypePlant, "Roślina"}, Case{kKindObject, kTypeModel, "Obiekt VRML"},
                          Case{kKindObject, kTypeSolid, "Obiekt standardowy"}, Case{kKindObject, kTypeLandscape, "Krajobraz"},
                          Case{kKindObject, kTypePhoto, "Zdjęcie"}, Case{kKindObject, kTypeLamp, "Tryb projektowania"},
                          Case{kKindFlowerBed, kTypeFlowerBed, "Grządka"}, Case{kKindFence, kTypeFence, "Płot"},
                          Case{kKindRoad, kTypeRoad, "Droga"}, Case{kKindWall, kTypeWall, "Mur"},
                          Case{kKindWall, kTypeHedge, "Mur"}})
        EXPECT_EQ(ctxmenu::DesignTitle(Element(c.kind, c.type)), U(c.title)) << c.kind << " " << c.type;
}

TEST(DesignMenu, TheFirstLineWithAPointWithinTheToleranceOnBothAxes) {
    const CLineArray lines = {{{1, 1, 23}, {9, 1, 23}}, {{4, 4, 26}, {4.5f, 8, 26}}, {{4.2f, 4.1f, 24}, {6, 4, 24}}};
    EXPECT_EQ(ctxmenu::FindLineNear(lines, 4.3f, 4.3f, 0.5f), 1);
    // Both offsets are exactly 0.5, so the limit is inclusive. The straight distance is about
    // 0.71, which a circular tolerance of 0.5 would reject.
    EXPECT_EQ(ctxmenu::FindLineNear(lines, 9.5f, 1.5f, 0.5f), 0);  // on the edge of the square
    // One axis out of range is enough to miss: 1.6 - 1 = 0.6.
    EXPECT_EQ(ctxmenu::FindLineNear(lines, 9.5f, 1.6f, 0.5f), -1);
    EXPECT_EQ(ctxmenu::FindLineNear(lines, 5, 1, 0.5f), -1);        // on the line, far from its points
    EXPECT_EQ(ctxmenu::FindLineNear({}, 0, 0, 1), -1);
}

TEST(WaterModels, TheSeasonsModelNameFromEitherSeparator) {
    struct Case {
        const char* path;
        bool winter;
        const char* name;  // null: nothing to read again
    };
    // Winter adds "_zima" and the other seasons strip it, after the folder and everything from the
    // first dot are cut off, so "oczko.v2.wrc" becomes "oczko_zima". A path already in the right
    // season, or one with no file name, gives false.
    for (const Case& c : {Case{"\\water\\staw.wrc", true, "staw_zima"}, Case{"\\water\\staw_zima.wrc", false, "staw"},
                          Case{"\\water\\staw_zima.wrc", true, nullptr}, Case{"\\water\\staw.wrc", false, nullptr},
                          Case{"/home/ogrod/Obiekty/water/oczko.v2.wrc", true, "oczko_zima"},
                          Case{"C:\\Obiekty/water\\oczko_zima.wrc", false, "oczko"},
                          Case{"\\water\\", true, nullptr}}) {
        // A recognisable starting value shows that a false result leaves the caller's name
        // untouched.
        wxString name = "unchanged";
        EXPECT_EQ(watermodels::SeasonalName(c.path, c.winter, name), c.name != nullptr) << c.path;
        EXPECT_EQ(name, c.name ? wxString(c.name) : wxString("unchanged")) << c.path;
    }
    EXPECT_TRUE(watermodels::IsWaterModel("\\water\\staw.wrc"));
    EXPECT_FALSE(watermodels::IsWaterModel("\\houses\\dom1.wrc"));
}

// The bed behind all clipboard tests. The damage cases rely on its four corners and two plants for
// their offsets and counts, so changing those numbers here means adjusting the cases too.
bedclip::BedData SampleBed() {
    bedclip::BedData data;
    data.kind = kKindFlowerBed;
    data.type = kTypeFlowerBed;
    data.groupId = 7;
    data.locked = true;
    data.planted = 1;
    data.reference = CPointF(1.5f, -2.0f);
    data.gridAngle = 15.0f;
    data.method = CFlowerBed::kSinglePlanting;
    data.growth = 65;
    data.spacing = 0.75f;
    // A non-ASCII letter, so the round trip also covers names whose UTF-8 length differs from
    // their character count.
    data.groundTexture = U("żwir01.jpg");
    data.winterTexture = "snieg.jpg";
    data.seasonalPictures = true;
    data.corners = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    data.plants = {{460, 1, 1}, {590, 2.5f, 1.5f}};
    return data;
}

TEST(BedClipboard, APayloadReadsBackAsItWasWritten) {
    const bedclip::BedData in = SampleBed();
    const std::vector<unsigned char> bytes = bedclip::Encode(in);
    bedclip::BedData out;
    ASSERT_TRUE(bedclip::Decode(bytes.data(), bytes.size(), out));
    EXPECT_EQ(out.groupId, 7);
    EXPECT_TRUE(out.locked);
    EXPECT_EQ(out.reference, in.reference);
    EXPECT_FLOAT_EQ(out.gridAngle, 15.0f);
    EXPECT_EQ(out.method, CFlowerBed::kSinglePlanting);
    EXPECT_EQ(out.growth, 65);
    EXPECT_FLOAT_EQ(out.spacing, 0.75f);
    EXPECT_EQ(out.groundTexture, U("żwir01.jpg"));
    EXPECT_EQ(out.winterTexture, "snieg.jpg");
    EXPECT_TRUE(out.seasonalPictures);
    EXPECT_EQ(out.corners, in.corners);
    // Stops the test before plants[1] is read from a shorter list. Checking the second plant also
    // shows that the step from one record to the next is right.
    ASSERT_EQ(out.plants.size(), 2u);
    EXPECT_EQ(out.plants[1].speciesId, 590);
    EXPECT_FLOAT_EQ(out.plants[1].x, 2.5f);
    EXPECT_FLOAT_EQ(out.plants[1].z, 1.5f);
}

// Writes a little-endian value over the payload at `offset`.
void Poke(std::vector<unsigned char>& bytes, size_t offset, std::uint32_t v) {
    // Lowest byte first: 0x40000000 is stored as 00 00 00 40. The four bytes must already exist,
    // as the vector is not grown.
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}
void PokeFloat(std::vector<unsigned char>& bytes, size_t offset, float f) {
    std::uint32_t v = 0;
    // Copies the bit pattern, so NaN and infinity reach the payload without any numeric
    // conversion.
    std::memcpy(&v, &f, 4);
    Poke(bytes, offset, v);
}

TEST(BedClipboard, AHostilePayloadIsRefusedAndLeavesTheTargetAlone) {
    const std::vector<unsigned char> good = bedclip::Encode(SampleBed());
    // Header offsets: magic 0, version 4, corners 8, plants 12, the two name lengths 16 and 20;
    // the settings start at 24 (spacing at 24 + 48).
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> spoil;
    };
    // The huge counts probe the size arithmetic: 0x40000000 plants of 12 bytes come to zero in a
    // 32-bit product. A count of 3 claims just one record more than the payload holds. The
    // infinite corner is located from the end, back over two 12-byte plants and four 8-byte
    // corners, so the name lengths do not matter.
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }},
        {"short header", [](auto& b) { b.resize(10); }},
        {"cut in the plants", [](auto& b) { b.pop_back(); }},
        {"one byte more", [](auto& b) { b.push_back(0); }},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"another version", [](auto& b) { Poke(b, 4, 2); }},
        {"huge corner count", [](auto& b) { Poke(b, 8, 0xFFFFFFFFu); }},
        {"huge plant count", [](auto& b) { Poke(b, 12, 0x40000000u); }},
        {"plant count a little off", [](auto& b) { Poke(b, 12, 3); }},
        {"huge name length", [](auto& b) { Poke(b, 16, 0x7FFFFFFFu); }},
        {"spacing not a number", [](auto& b) { PokeFloat(b, 24 + 48, std::numeric_limits<float>::quiet_NaN()); }},
        {"corner at infinity", [](auto& b) { PokeFloat(b, b.size() - 2 * 12 - 4 * 8, std::numeric_limits<float>::infinity()); }},
        {"two corners", [](auto& b) {
             // Encoded afresh instead of patched, so the count agrees with the data and the
             // refusal has to come from the number of corners.
             bedclip::BedData d = SampleBed();
             d.corners.resize(2);
             b = bedclip::Encode(d);
         }},
        {"no bed", [](auto& b) {
             // Also a well-formed payload; only the element kind is wrong.
             bedclip::BedData d = SampleBed();
             d.kind = kKindRoad;
             b = bedclip::Encode(d);
         }},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so the damage does not add up from one case to the next.
        std::vector<unsigned char> bytes = good;
        c.spoil(bytes);
        bedclip::BedData out;
        // A marker different from the sample's 65: if Decode filled the target before finding the
        // error, the growth or the corners would show it.
        out.growth = 12;
        EXPECT_FALSE(bedclip::Decode(bytes.data(), bytes.size(), out)) << c.what;
        EXPECT_EQ(out.growth, 12) << c.what;
        EXPECT_TRUE(out.corners.empty()) << c.what;
    }
    bedclip::BedData out;
    // A null pointer is refused even when the stated length is not zero.
    EXPECT_FALSE(bedclip::Decode(nullptr, 100, out));

    // A bed of single plants that never had a grid: its spacing is held to the range.
    std::vector<unsigned char> bytes = good;
    // Zero is a finite number, so unlike NaN it is accepted and raised to kMinSpacing.
    PokeFloat(bytes, 24 + 48, 0.0f);
    ASSERT_TRUE(bedclip::Decode(bytes.data(), bytes.size(), out));
    EXPECT_FLOAT_EQ(out.spacing, CFlowerBed::kMinSpacing);
}

}  // namespace
