// Indexing a large catalogue and reading records by id from it.
#include "catalogue/CPlantCatalog.h"
#include "catalogue/CPlantSearch.h"
#include "catalogue/CatalogueScramble.h"
#include "platform/fs/Paths.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// Writes a synthetic catalogue into a temporary folder and times indexing it, looking records up
// by id and searching it, beside a plain read of the same file. The lookup and search runs load
// their index before the timed loop, while the indexing run loads a new one in each pass. Items
// are species everywhere except in the lookup run, where they are lookups, so its rate does not
// compare directly with the others.
constexpr int kSpecies = 20000;
constexpr int kLookups = 10000;

// A folder holding a scrambled catalogue of kSpecies lines with realistic column lengths.
class LargeCatalogue {
public:
    LargeCatalogue() {
        m_folder = std::filesystem::temp_directory_path() / ("hortivo-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
        std::string data;
        for (int i = 1; i <= kSpecies; ++i) {
            // Ids rise in tens, from 10 to 200000. BM_ReadRecordById multiplies its draws by the
            // same 10, so the two must change together.
            const std::string id = std::to_string(i * 10);
            // Some literals are split after a hex escape because a following letter such as c or e
            // is itself a hex digit and would be read as part of the escape.
            const std::string columns[40] = {
                id, "Species latina " + id, "Gatunek " + id, "****", "Europa", "krzewiaste", "krzewy li\x9C" "ciaste",
                "kulisty", "umiarkowana, g\xF3rska", "1", "3", "0.8", "", "silny", "zielony", "sezonowe", "\xBF\xF3\xB3ty",
                "maj - czerwiec", "bia\xB3y", "wrzesie\xF1", "1", "2", "nie", "tak", "od s\xB3onecznego do cienistego",
                "\x9C" "wie\xBF" "e", "normalne", "oboj\xEAtne", "\x9C" "rednia", "umiarkowana",
                std::string(300, 'o'), "species_" + id + ".bmp", "species_" + id + ".bmp", "", "", "", "1.1", i % 7 ? "" : "Bodendecker",
                "", "1"};
            for (int c = 0; c < 40; ++c) {
                if (c) data += '\t';
                data += columns[c];
            }
            data += "\r\n";
        }
        catalogue::Scramble(data);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a benchmark opens it.
        std::ofstream(m_folder / "baza.dat", std::ios::binary) << data;
    }
    ~LargeCatalogue() {
        // With an error code the removal reports failure without throwing, which would end the
        // program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    wxString Folder() const { return wxString::FromUTF8(m_folder.string()); }

private:
    std::filesystem::path m_folder;
};

const LargeCatalogue& Catalogue() {
    // Built on the first call and shared by the benchmarks; its folder is removed when static
    // objects are destroyed at exit.
    static const LargeCatalogue catalogue;
    return catalogue;
}

void BM_LoadIndex(benchmark::State& state) {
    for (auto _ : state) {
        CPlantCatalog catalog;
        catalog.LoadIndex(Catalogue().Folder());
        benchmark::DoNotOptimize(catalog.m_nCount);
    }
    state.SetItemsProcessed(state.iterations() * kSpecies);
}
BENCHMARK(BM_LoadIndex)->Unit(benchmark::kMillisecond);

// The floor the index is held against: one sized read of the same file, the unscrambling every
// reader of it needs, and a scan for its line ends.
void BM_BaselineReadAndScanLines(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::path(Catalogue().Folder().utf8_string()) / "baza.dat";
    for (auto _ : state) {
        std::string bytes;
        fsys::ReadFile(file, bytes);
        catalogue::Scramble(bytes);
        size_t lines = 0;
        // Each round steps one past the line end it found. After the last one p equals end, so
        // memchr gets length 0 and returns null, which stops the loop.
        for (const char* p = bytes.data(), *end = p + bytes.size();
             (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * kSpecies);
}
BENCHMARK(BM_BaselineReadAndScanLines)->Unit(benchmark::kMillisecond);

void BM_ReadRecordById(benchmark::State& state) {
    CPlantCatalog catalog;
    catalog.LoadIndex(Catalogue().Folder());
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pick(1, kSpecies);
    std::vector<int> ids(kLookups);
    // Drawn ahead of the timing from a fixed seed. Each id exists in the file, though one may come
    // up more than once.
    for (int& id : ids) id = pick(random) * 10;
    PlantRecord record;
    for (auto _ : state) {
        for (int id : ids) benchmark::DoNotOptimize(catalog.ReadRecordById(id, record));
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_ReadRecordById)->Unit(benchmark::kMillisecond);

// A plant search over the whole catalogue: a typed name and two level criteria, as the
// search dialog runs it (every record read, the level texts parsed).
void BM_PlantSearch(benchmark::State& state) {
    CPlantCatalog catalog;
    catalog.LoadIndex(Catalogue().Folder());
    CPlantSearch search;
    search.m_bOnlyNative = true;
    search.m_slotTexts[0] = L"LATINA 1";
    search.LowerTexts();
    LevelFlags flags{};
    flags[4] = 1;  // May
    search.m_slots.Choose(2, kCriterionFloweringTime);
    search.SetFlags(kCriterionFloweringTime, flags);
    // Cleared before reuse, or the flag set for May would go into the light criterion as well.
    flags = LevelFlags{};
    flags[1] = 1;  // "słoneczne"
    search.m_slots.Choose(3, kCriterionLight);
    search.SetFlags(kCriterionLight, flags);
    for (auto _ : state) benchmark::DoNotOptimize(search.Run(catalog));
    state.SetItemsProcessed(state.iterations() * kSpecies);
}
BENCHMARK(BM_PlantSearch)->Unit(benchmark::kMillisecond);

}  // namespace
