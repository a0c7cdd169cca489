/*
 * Works out a plant's pictures in two stages. PicturesOf prepares, from the catalogue record and
 * plant kind, a list of names with fixed positions and the bloom months. ChoosePicture later needs
 * only those results and a month to pick a position. An empty name carries the message from the
 * first stage to the second that the plant shows nothing in that season.
 */
#include "elements/PlantSeasons.h"

#include "catalogue/MonthWords.h"
#include "catalogue/PlantRecord.h"

namespace plantseason {

// The seasonal flag decides first, whatever the ground cover text says. After that only the exact
// word "Bodendecker" gives the mesh; any other text gives a flat picture.
int PlantKindOf(const PlantRecord& record) {
    if (!record.m_bSeasonalPictures) return kSinglePicture;
    if (record.m_strGroundCover == L"Bodendecker") return kGroundCover;
    if (!record.m_strGroundCover.empty()) return kFlatPicture;
    return kCrossedQuads;
}

bool IsGrass(const wxString& group) { return group == L"trawa" || group == L"trawy"; }

bool DiesBack(const PlantRecord& record) {
    const wxString& kind = record.m_strKind;
    return kind == L"bylina" || kind == L"zielne" || kind == L"byliny" || record.m_strGroup == L"warzywa";
}

std::vector<wxString> PictureNames(const PlantRecord& record, int plantKind) {
    if (plantKind == kSinglePicture) return {record.m_strPictureName};
    // Dropping the last four characters removes the extension: "rosa.bmp" leaves "rosa", and the
    // bloom picture becomes "rosa_B.bmp".
    const wxString& name = record.m_strSeasonPicturesName;
    // Wide suffixes: the names are made for every plant read, and a narrow one would be
    // converted through the locale each time.
    const wxString base = name.length() > 4 ? name.Left(name.length() - 4) : wxString();
    if (plantKind == kCrossedQuads) return {name, base + L"_B.bmp", base + L"_H.bmp", base + L"_W.bmp"};

    // Plants that do not die back keep both pictures. One that does keeps autumn if it is a grass
    // or has an autumn colour, and winter only if it is a grass.
    bool autumn = true, winter = true;
    if (DiesBack(record)) {
        autumn = IsGrass(record.m_strGroup) || !record.m_strAutumnColour.empty();
        winter = IsGrass(record.m_strGroup);
    }
    // Missing seasons stay in the list as empty strings, since leaving them out would shift the
    // later indexes.
    std::vector<wxString> names = {name, base + L"_b.bmp", autumn ? base + L"_h.bmp" : wxString(),
                                   winter ? base + L"_w.bmp" : wxString()};
    // These four follow the same season order, so each sits kFlatOffset after its upright picture.
    if (plantKind == kFlatPicture) {
        names.push_back(base + L"_hor.bmp");
        names.push_back(base + L"_b_hor.bmp");
        names.push_back(autumn ? base + L"_h_hor.bmp" : wxString());
        names.push_back(winter ? base + L"_w_hor.bmp" : wxString());
    }
    return names;
}

const char* ArchiveName(int plantKind) { return plantKind == kSinglePicture ? "plants2.dat" : "plants.dat"; }

void ParseBloomPeriod(const wxString& floweringTime, int& from, int& to) {
    if (floweringTime.empty()) {
        from = to = -1;
        return;
    }
    wxString text = floweringTime;
    const int first = months::TakeStartMonth(text);
    months::TrimLeadingBlanks(text);
    if (text.find('-') != wxString::npos) {
        text.erase(0, 1);
        months::TrimLeadingBlanks(text);
    }
    from = first;
    // A text naming just one month makes it both the first and the last.
    if (text.empty()) {
        to = from;
        return;
    }
    to = months::EndMonth(text);
}

SpeciesPictures PicturesOf(const PlantRecord& record, int plantKind) {
    SpeciesPictures pictures;
    pictures.names = PictureNames(record, plantKind);
    ParseBloomPeriod(record.m_strFloweringTime, pictures.bloomFrom, pictures.bloomTo);
    return pictures;
}

// Bloom is tested before the season, so a plant flowering in October shows its bloom picture.
// Crossed quads always get a picture.
int ChoosePicture(int plantKind, int month, int bloomFrom, int bloomTo, const std::vector<wxString>& names) {
    if (plantKind == kSinglePicture) return kSummer;
    if (months::PeriodHasMonth(bloomFrom, bloomTo, month)) return kBloom;
    if (month >= 4 && month <= 9) return kSummer;
    const bool autumnMonth = month == 10 || month == 11;
    if (plantKind == kCrossedQuads) return autumnMonth ? kAutumn : kWinter;
    auto has = [&names](int index) { return index < static_cast<int>(names.size()) && !names[index].empty(); };
    // A missing autumn picture is not replaced by the winter one: in November, outside the bloom
    // period, an empty name at index 2 leads to -1.
    if (autumnMonth && has(kAutumn)) return kAutumn;
    if ((month == 12 || month <= 3) && has(kWinter)) return kWinter;
    return -1;
}

}  // namespace plantseason
