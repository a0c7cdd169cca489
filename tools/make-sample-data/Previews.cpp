// The preview pictures of the plant dialogs: one drawn picture per species of the sample
// catalogue ("Obrazki/<name>.jpg") and the picture shown for a plant without one ("empty.jpg").
#include "Paint.h"
#include "PlantDrawing.h"
#include "SampleData.h"

#include "platform/fs/Paths.h"
#include "platform/text/Text.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool Fail(const char* what, const std::filesystem::path& path) {
    std::fprintf(stderr, "make-sample-data: %s: %s\n", path.c_str(), what);
    return false;
}

}  // namespace

bool MakePreviews(const SampleContext& ctx) {
    wxInitializer toolkit;
    if (!toolkit.IsOk()) return Fail("cannot start the image library", ctx.output);
    wxInitAllImageHandlers();
    wxLogNull quiet;

    const std::filesystem::path source = ctx.input / "catalogue.tsv";
    std::string table;
    if (!fsys::ReadFile(source, table)) return Fail("cannot read", source);
    const std::filesystem::path folder = ctx.output / "Obrazki";

    if (!SavePicture(DrawEmptyPreview(), folder / "empty.jpg", wxBITMAP_TYPE_JPEG)) return false;
    for (const std::string& line : text::LineReader::SplitLines(table)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> col = CatalogueColumns(line);
        if (col.size() < 38) continue;  // the catalogue step reports malformed lines
        // Column 32 names the picture; the preview has its name with "jpg" for the extension.
        const std::string& picture = col[31];
        if (picture.size() < 5) continue;
        const std::filesystem::path target = folder / (picture.substr(0, picture.size() - 3) + "jpg");
        if (!SavePicture(DrawPlantPreview(col), target, wxBITMAP_TYPE_JPEG)) return false;
    }
    return true;
}
