#include "planview/LineArrayFile.h"

#include "document/ProjectLines.h"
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
    const int count = projectfile::TakeCount(in, pos, kLinesPerLine);
    for (int i = 0; i < count; ++i) {
        CLinePoints line;
        for (size_t j = 0; j < kLinesPerLine; ++j) {
            CLinePoint p;
            // Plan arithmetic is in whole units of the drawing: a point far outside any plot
            // would overflow it.
            if (projectfile::ScanLine(in, pos, "%f %f %d", &p.x, &p.y, &p.tag) == 3 &&
                projectfile::IsSaneNumber(p.x) && projectfile::IsSaneNumber(p.y))
                line.push_back(p);
        }
        if (IsCompleteLine(line)) lines.push_back(line);
    }
}
