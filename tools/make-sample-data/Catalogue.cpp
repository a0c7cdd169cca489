/*
 * Turns the tab-separated species table into the scrambled catalogue file. The whole table is
 * read, checked and recoded line by line, gathered in memory, then scrambled and written in a
 * single step. The first bad line ends the run with false, before the target is touched.
 */
#include "SampleData.h"

#include "catalogue/CatalogueScramble.h"
#include "platform/fs/Paths.h"
#include "platform/text/Text.h"

#include <cstdio>

namespace {

constexpr int kColumnsPerLine = 40;

bool Fail(const char* what, const std::filesystem::path& path, int line = 0) {
    if (line) std::fprintf(stderr, "make-sample-data: %s:%d: %s\n", path.c_str(), line, what);
    else std::fprintf(stderr, "make-sample-data: %s: %s\n", path.c_str(), what);
    return false;
}

}  // namespace

// The readable catalogue table (UTF-8, LF, '#' lines are comments) becomes the shipped,
// scrambled catalogue: code page 1250, one species per CR LF line.
bool MakeCatalogue(const SampleContext& ctx) {
    const std::filesystem::path source = ctx.input / "catalogue.tsv";
    std::string table;
    if (!fsys::ReadFile(source, table)) return Fail("cannot read", source);

    text::LineWriter out;
    int lineNumber = 0;
    for (const std::string& line : text::LineReader::SplitLines(table)) {
        // Counted before comments and blanks are skipped, so messages give the real line in the
        // source.
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        // One more than the tabs: 39 tabs make 40 columns, empty ones included.
        int columns = 1;
        for (char c : line) columns += c == '\t';
        if (columns != kColumnsPerLine) return Fail("a species line needs 40 columns", source, lineNumber);
        bool lossless = true;
        std::string bytes = text::ToCp1250(wxString::FromUTF8(line), &lossless);
        if (!lossless) return Fail("a character outside code page 1250", source, lineNumber);
        out.WriteLine(bytes);
    }

    std::string data = out.Take();
    catalogue::Scramble(data);
    const std::filesystem::path target = ctx.output / "baza.dat";
    if (!fsys::WriteFileAtomic(target, data)) return Fail("cannot write", target);
    return true;
}
