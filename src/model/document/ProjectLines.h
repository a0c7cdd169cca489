// The lines of a project file as the reader and writer pass them around: code page 1250
// bytes without their line ends (the writer ends each with CR LF). Element blocks, labels,
// camera presets and plan lines read and write their own lines through these helpers, so
// a truncated file never reads past its last line and numbers stay in the C locale.
#pragma once

#include "platform/text/Text.h"

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace projectfile {

using Lines = std::vector<std::string>;

// A damaged file: its lines end before a reader expected, a count is larger than the lines
// left, or a number a reader needs does not parse. The helpers below note each of these while
// a DamageWatch lives (a load of a project file keeps one); outside one nothing is noted.
class DamageWatch {
public:
    // `damaged` becomes true at the first damage noted; it is never set back.
    explicit DamageWatch(bool& damaged);
    ~DamageWatch();
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

private:
    bool* m_pPrevious;
};

// For readers that find damage the helpers cannot see (a block without its end).
void NoteDamage();

// The line at `pos`, moving past it; false (nothing moved, the file damaged) at the end.
bool TakeLine(const Lines& lines, size_t& pos, std::string& line);

// The next line as text (code page 1250), empty at the end.
wxString TakeText(const Lines& lines, size_t& pos);

// Takes the next line and scans it whole; returns what text::Scan returns, 0 at the end of the
// lines. Targets the line does not give stay as they were (and the file counts as damaged).
template <typename... Targets>
int ScanLine(const Lines& lines, size_t& pos, std::string_view format, Targets*... targets) {
    if (pos >= lines.size()) {
        NoteDamage();
        return 0;
    }
    // Scanned where it stands: the line is not copied.
    const int scanned = text::Scan(lines[pos++], format, targets...);
    if (scanned < static_cast<int>(sizeof...(Targets))) NoteDamage();
    return scanned;
}

// Whether a number read from a file can stand for a position, size or height: finite and far
// inside what the plan and the scene convert to whole pixels.
bool IsSaneNumber(float value);

// A count line: the number, or 0 when the line gives none or a negative one. A count can
// never be larger than the lines left after it divided by the lines per item, so a damaged
// count cannot make a reader allocate or loop beyond the file.
int TakeCount(const Lines& lines, size_t& pos, size_t linesPerItem);

template <typename... Args>
void AddLine(Lines& lines, std::string_view format, const Args&... args) {
    lines.push_back(text::Format(format, args...));
}

// A text as one line (a line break inside it becomes a blank).
void AddText(Lines& lines, const wxString& textLine);

// What the document is serialised to or read from: the bytes of the file.
struct ProjectArchive {
    bool storing = false;
    std::string bytes;
};

// Moves `pos` past the next line that begins with "}"; false when no such line follows.
bool SkipBlockEnd(const Lines& lines, size_t& pos);

}  // namespace projectfile
