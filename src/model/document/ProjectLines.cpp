/*
 * Reads and writes single lines of a project file held in memory. Readers share a position that
 * moves on with each line taken, so sections must be read in the order they were written.
 */
#include "document/ProjectLines.h"

#include <cmath>

namespace projectfile {

bool TakeLine(const Lines& lines, size_t& pos, std::string& line) {
    if (pos >= lines.size()) return false;
    line = lines[pos++];
    return true;
}

wxString TakeText(const Lines& lines, size_t& pos) {
    std::string line;
    if (!TakeLine(lines, pos, line)) return wxString();
    return text::FromCp1250(line);
}

bool IsSaneNumber(float value) { return std::isfinite(value) && std::fabs(value) <= 1.0e6f; }

int TakeCount(const Lines& lines, size_t& pos, size_t linesPerItem) {
    int count = 0;
    if (ScanLine(lines, pos, "%d", &count) != 1 || count < 0) return 0;
    // Counted after the count line itself is taken. A count of 50 with 7 lines left and 2 per item
    // becomes 3.
    const size_t left = lines.size() - pos;
    const size_t most = linesPerItem == 0 ? left : left / linesPerItem;
    return static_cast<size_t>(count) > most ? static_cast<int>(most) : count;
}

void AddText(Lines& lines, const wxString& textLine) {
    std::string bytes = text::ToCp1250(textLine);
    // A line break inside a text would split the file's sections.
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    lines.push_back(std::move(bytes));
}

// On failure pos stays where it was, so the caller can decide how to go on.
bool SkipBlockEnd(const Lines& lines, size_t& pos) {
    for (size_t i = pos; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i][0] == '}') {
            pos = i + 1;
            return true;
        }
    }
    return false;
}

}  // namespace projectfile
