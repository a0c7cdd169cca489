// The plant picture archives of the 3D billboards, in the textures folder: "plants.dat" with
// the seasonal pictures of every species that has them, "plants2.dat" with the single picture
// of those that have not. Pictures are 128 x 128 BMP files, the plant on black (the see-through
// colour), named as the catalogue's picture columns say (see data/README.md).
#include "PlantDrawing.h"
#include "SampleData.h"

#include "platform/fs/Paths.h"
#include "platform/text/Text.h"
#include "platform/zip/ArchiveWriter.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdio>

namespace {

constexpr int kPictureSide = 128;

bool AddPicture(std::vector<zip::NewEntry>& entries, const std::string& name, const std::vector<std::string>& col,
                PlantPictureSeason season, bool fromAbove) {
    wxImage picture = DrawPlantPicture(col, season, fromAbove).Scale(kPictureSide, kPictureSide, wxIMAGE_QUALITY_NEAREST);
    wxMemoryOutputStream stream;
    if (!picture.SaveFile(stream, wxBITMAP_TYPE_BMP)) return false;
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    entries.push_back({name, std::move(bytes), true});
    return true;
}

bool Fail(const char* what, const std::filesystem::path& path) {
    std::fprintf(stderr, "make-sample-data: %s: %s\n", path.c_str(), what);
    return false;
}

}  // namespace

bool MakePlantPictures(const SampleContext& ctx) {
    wxInitializer toolkit;
    if (!toolkit.IsOk()) return Fail("cannot start the image library", ctx.output);
    wxInitAllImageHandlers();
    wxLogNull quiet;

    const std::filesystem::path source = ctx.input / "catalogue.tsv";
    std::string table;
    if (!fsys::ReadFile(source, table)) return Fail("cannot read", source);

    using Season = PlantPictureSeason;
    std::vector<zip::NewEntry> seasonal, single;
    for (const std::string& line : text::LineReader::SplitLines(table)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> col = CatalogueColumns(line);
        if (col.size() < 38) continue;  // the catalogue step reports malformed lines
        const std::string& picture = col[31];
        const std::string& seasonPictures = col[32];
        const std::string& groundCover = col[37];
        bool ok = true;
        if (seasonPictures.size() > 4) {
            const std::string base = seasonPictures.substr(0, seasonPictures.size() - 4);
            // Ground-cover and flat-picture plants have lower-case season suffixes.
            const bool lower = !groundCover.empty();
            const char* suffixes[] = {lower ? "_b" : "_B", lower ? "_h" : "_H", lower ? "_w" : "_W"};
            const Season seasons[] = {Season::Bloom, Season::Autumn, Season::Winter};
            ok = AddPicture(seasonal, seasonPictures, col, Season::Summer, false);
            for (int i = 0; i < 3 && ok; ++i) ok = AddPicture(seasonal, base + suffixes[i] + ".bmp", col, seasons[i], false);
            if (ok && lower && groundCover != "Bodendecker") {
                ok = AddPicture(seasonal, base + "_hor.bmp", col, Season::Summer, true);
                for (int i = 0; i < 3 && ok; ++i)
                    ok = AddPicture(seasonal, base + suffixes[i] + "_hor.bmp", col, seasons[i], true);
            }
        } else if (picture.size() > 4) {
            // The one picture shown all year is the plant in flower.
            ok = AddPicture(single, picture, col, Season::Bloom, false);
        }
        if (!ok) return Fail("cannot make the pictures of", col[1]);
    }
    const std::filesystem::path folder = ctx.output / "Tekstury";
    if (!zip::WriteArchive(folder / "plants.dat", seasonal)) return Fail("cannot write", folder / "plants.dat");
    if (!zip::WriteArchive(folder / "plants2.dat", single)) return Fail("cannot write", folder / "plants2.dat");
    return true;
}
