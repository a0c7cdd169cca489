#include "catalogue/CPlantCatalog.h"

#include "catalogue/CColumnReader.h"
#include "catalogue/CatalogueScramble.h"
#include "platform/fs/Paths.h"
#include "platform/text/Text.h"
#include "resources/Folders.h"

#include <cstring>

CPlantCatalog g_plantCatalog;

namespace {

// Columns of a catalogue line, counted from 1.
constexpr int kFirstRecordColumn = 4;
constexpr int kLastTextColumn = 36;
constexpr size_t kMaxRememberedRecords = 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The billboard columns: a picture ratio (37) or a ground-cover mark (38) means the plant has
// pictures for every season.
bool HasSeasonalPictures(std::string_view ratioColumn, std::string_view groundCoverColumn) {
    float ratio = 0;
    return !groundCoverColumn.empty() || text::ParseFloat(ratioColumn, ratio);
}

// Lines in `data`, a last one without its end counted.
size_t LineCount(std::string_view data) {
    size_t lines = 1;
    for (const char *p = data.data(), *end = p + data.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p)
        ++lines;
    return lines;
}

float NumberOr(const std::string& column, float fallback) {
    float value = fallback;
    text::ParseFloat(column, value);
    return value;
}

}  // namespace

CPlantCatalog::CPlantCatalog() = default;

CPlantCatalog::~CPlantCatalog() = default;

void CPlantCatalog::LoadIndex() { LoadIndex(g_strAppFolder); }

std::string CPlantCatalog::UnscrambleDatabase(std::string scrambled) {
    catalogue::Scramble(scrambled);
    return scrambled;
}

void CPlantCatalog::LoadIndex(const wxString& folder) {
    m_entries.clear();
    m_nCount = 0;
    m_nCachedId = m_nCachedPos = -1;
    m_records.clear();
    m_cleanedNames.clear();
    m_data.clear();

    // Before start-up has set the program folder there is nothing to read; looking in the
    // current folder instead could pick up a stranger's catalogue.
    if (folder.empty()) return;
    const fsys::Path base(folder.utf8_string());
    if (auto plain = fsys::Resolve(base, "baza.txt"); !plain || !fsys::ReadFile(*plain, m_data)) {
        std::string scrambled;
        auto shipped = fsys::Resolve(base, "baza.dat");
        if (shipped && fsys::ReadFile(*shipped, scrambled)) m_data = UnscrambleDatabase(std::move(scrambled));
        else m_data.clear();
    }

    // Every species ends at a line end or at the end of the data: room for all of them at once.
    m_entries.reserve(LineCount(m_data));
    CColumnReader reader(m_data);
    // Columns are looked at where they lie; only an odd one is copied into the scratch.
    std::string scratch, secondScratch;
    while (!reader.AtEnd()) {
        const std::string_view id = reader.ReadColumnView(scratch);
        // Data ends at a blank line or a line of text; only a digit starts a species.
        if (id.empty() || !IsDigit(id[0])) break;

        int speciesId = 0;
        text::ParseInt(id, speciesId);
        const std::string_view latinName = reader.ReadColumnView(scratch);
        const std::string_view polishName = reader.ReadColumnView(secondScratch);
        PlantCatalogEntry& entry = m_entries.emplace_back(speciesId, reader.Position(), KeptName(latinName, scratch),
                                                          KeptName(polishName, secondScratch));

        reader.SkipColumns(kLastTextColumn - kFirstRecordColumn + 1);
        const std::string_view ratio = reader.ReadColumnView(scratch);
        const std::string_view groundCover = reader.ReadColumnView(secondScratch);
        entry.m_bSeasonalPictures = HasSeasonalPictures(ratio, groundCover) ? 1 : 0;

        reader.SkipColumns(1);
        int native = 0;
        entry.m_bNative = text::ParseInt(reader.ReadToLineEnd(), native) && native == 1 ? 1 : 0;
    }
    m_nCount = static_cast<int>(m_entries.size());
}

std::string_view CPlantCatalog::KeptName(std::string_view name, const std::string& scratch) {
    if (name.data() != scratch.data()) return name;  // it lies in the data
    return m_cleanedNames.emplace_back(name);
}

int CPlantCatalog::CompareIds(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

int CPlantCatalog::BinarySearchId(int id) const {
    int low = 0, high = m_nCount - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int order = CompareIds(id, m_entries[middle].m_nId);
        if (order == 0) return middle;
        if (order < 0) high = middle - 1;
        else low = middle + 1;
    }
    // A damaged catalogue may have its ids out of order; a species that is there is still found.
    for (int pos = 0; pos < m_nCount; ++pos)
        if (m_entries[pos].m_nId == id) return pos;
    return -1;
}

int CPlantCatalog::FindIndex(int id) {
    if (id == m_nCachedId) return m_nCachedPos;
    const int pos = BinarySearchId(id);
    if (pos >= 0) {
        m_nCachedId = id;
        m_nCachedPos = pos;
    }
    return pos;
}

PlantCatalogEntry* CPlantCatalog::FindEntry(int id) {
    const int pos = FindIndex(id);
    return pos >= 0 ? &m_entries[pos] : nullptr;
}

void CPlantCatalog::ReadLine(int pos, PlantRecord& record) {
    const PlantCatalogEntry& entry = m_entries[pos];
    CColumnReader reader(m_data);
    reader.Seek(entry.m_nOffset);

    record.m_nId = entry.m_nId;
    record.m_strLatinName = entry.LatinName();
    record.m_strPolishName = entry.PolishName();

    // Columns 4 to 36 in file order; the habit (column 8) is the record's last member.
    wxString* const textColumns[] = {
        &record.m_strFrostHardiness, &record.m_strCountry, &record.m_strKind, &record.m_strGroup,
        &record.m_strHabit, &record.m_strClimateZone, &record.m_strHeightFrom, &record.m_strHeightTo,
        &record.m_strWidthRatio, &record.m_strWidthTo, &record.m_strGrowthVigour, &record.m_strLeafColour,
        &record.m_strLeafPhase, &record.m_strAutumnColour, &record.m_strFloweringTime,
        &record.m_strFlowerColour, &record.m_strRipeningTime, &record.m_strPerSquareMetreFrom,
        &record.m_strPerSquareMetreTo, &record.m_strPoisonous, &record.m_strScent, &record.m_strLight,
        &record.m_strMoisture, &record.m_strSoilStructure, &record.m_strPh, &record.m_strNutrients,
        &record.m_strTemperature, &record.m_strDescription, &record.m_strPictureName,
        &record.m_strSeasonPicturesName, &record.m_strColumn34, &record.m_strGoodNeighbours,
        &record.m_strBadNeighbours};
    static_assert(std::size(textColumns) == kLastTextColumn - kFirstRecordColumn + 1);
    std::string heightTo, widthRatio, widthTo;
    for (int column = kFirstRecordColumn; column <= kLastTextColumn; ++column) {
        std::string bytes = reader.ReadColumn();
        if (column == 11) heightTo = bytes;
        else if (column == 12) widthRatio = bytes;
        else if (column == 13) widthTo = bytes;
        *textColumns[column - kFirstRecordColumn] = text::FromCp1250(bytes);
    }

    record.m_fHeight = NumberOr(heightTo, 1.0f);
    float width = 0;
    record.m_fWidth = text::ParseFloat(widthTo, width) ? width : NumberOr(widthRatio, 0.4f) * record.m_fHeight;

    const std::string ratio = reader.ReadColumn();
    const std::string groundCover = reader.ReadColumn();
    record.m_fPictureRatio = NumberOr(ratio, 1.0f);
    record.m_strGroundCover = text::FromCp1250(groundCover);
    record.m_bSeasonalPictures = HasSeasonalPictures(ratio, groundCover) ? 1 : 0;
}

bool CPlantCatalog::ReadRecordAt(int pos, PlantRecord& record) {
    if (pos < 0 || pos >= m_nCount) return false;
    ReadLine(pos, record);
    return true;
}

bool CPlantCatalog::ReadRecordById(int id, PlantRecord& record) {
    const unsigned char seasonal = record.m_bSeasonalPictures;
    if (auto known = m_records.find(id); known != m_records.end()) {
        record = known->second;
    } else {
        const int pos = FindIndex(id);
        if (pos < 0) return false;
        ReadLine(pos, record);
        // Bounded, so that a walk over a large catalogue does not keep all of it twice.
        if (m_records.size() >= kMaxRememberedRecords) m_records.clear();
        m_records.emplace(id, record);
    }
    record.m_bSeasonalPictures = seasonal;
    return true;
}
