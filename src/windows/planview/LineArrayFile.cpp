/*
 * Writes lines as text and reads them back, one point per text line. Saving and loading both rely
 * on IsCompleteLine, so the count, the points written and the lines accepted agree on what a whole
 * line is.
 */
#include "planview/LineArrayFile.h"

#include "platform/text/Text.h"

#include <algorithm>

namespace {

constexpr size_t kLinesPerLine = 2;

}  // namespace

void SaveLineArray(const CLineArray& lines, std::vector<std::string>& out) {
    const auto complete = std::count_if(lines.begin(), lines.end(), IsCompleteLine);
    out.push_back(text::Format("%d", static_cast<long long>(complete)));
    for (const CLinePoints& line : lines) {
        if (!IsCompleteLine(line)) continue;
        for (size_t j = 0; j < kLinesPerLine; ++j)
            out.push_back(text::Format("%f %f %d", line[j].x, line[j].y, line[j].tag));
    }
}

void LoadLineArray(CLineArray& lines, const std::vector<std::string>& in, size_t& pos) {
    lines.clear();
    if (pos >= in.size()) return;
    int count = 0;
    text::Scan(in[pos++], "%d", &count);
    // Whole pairs left after the count line cap the loop and keep in[pos++] in range: a count of 5
    // with 3 text lines left gives room 1, so one line is read.
    const size_t room = (in.size() - pos) / kLinesPerLine;
    const size_t n = count > 0 ? std::min(static_cast<size_t>(count), room) : 0;
    for (size_t i = 0; i < n; ++i) {
        CLinePoints line;
        for (size_t j = 0; j < kLinesPerLine; ++j) {
            CLinePoint p;
            // A point that fails to read still uses up its text line, so the next line starts at
            // the right place.
            if (text::Scan(in[pos++], "%f %f %d", &p.x, &p.y, &p.tag) == 3) line.push_back(p);
        }
        if (IsCompleteLine(line)) lines.push_back(line);
    }
}
