/*
 * Interprets single lines of a VRML file and reads number arrays that may run over several lines.
 * Lines come from CVrmlInput through ReadLine, and array values are charged to it with Spend
 * before they are stored, so a refused charge stops the growth of the vectors. CVrmlNodeLines
 * holds the current line and a brace depth on behalf of one node reader.
 */
#include "scene3d/VrmlSyntax.h"

#include "platform/text/Text.h"
#include "scene3d/CVrmlInput.h"

#include <cmath>
#include <limits>

int VrmlBraceDelta(std::string_view line) {
    if (line.empty()) return 0;
    if (line.front() == '{') return 1;
    if (line.front() == '}') return -1;
    return 0;
}

VrmlHeader VrmlParseNodeHeader(std::string_view line, wxString& name) {
    std::string word;
    if (text::Scan(line, "DEF %s", &word) == 1) {
        name = VrmlText(word);
        return kVrmlDefinition;
    }
    if (text::Scan(line, "USE %s", &word) == 1) {
        name = VrmlText(word);
        return kVrmlUse;
    }
    // Unlike DEF and USE, these words must be the whole line: "Material {" is no header.
    if (line == "Material" || line == "Color" || line == "Coordinate" || line == "TextureCoordinate") {
        name = VrmlText(line);
        return kVrmlDefinition;
    }
    return kVrmlNoHeader;
}

namespace {

// Converting a double outside float's range to float is undefined, so callers test with this
// before they cast.
bool FitsFloat(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }

bool ParsePiece(std::string_view piece, float& value) {
    double v = 0.0;
    if (!text::ParseDouble(piece, v) || !FitsFloat(v)) return false;
    value = static_cast<float>(v);
    return true;
}

bool ParsePiece(std::string_view piece, int& value) {
    long v = 0;
    // The range is checked while the value is still a long, before the narrowing cast.
    if (text::Scan(piece, "%d", &v) != 1 || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

// For the lines "[1 2," and "3]" the first raises `open` to 1 and gives 1 and 2; the second lowers
// it to 0, gives 3 and ends the reading.
template <typename T>
void ReadArray(CVrmlInput& in, std::vector<T>& values) {
    int open = 0;
    std::string line;
    while (in.ReadLine(line)) {
        std::string_view rest(line);
        if (!rest.empty() && rest.front() == '[') {
            ++open;
            rest.remove_prefix(1);
        }
        if (const size_t close = rest.find(']'); close != std::string_view::npos) {
            --open;
            rest = rest.substr(0, close);
        }
        while (!rest.empty()) {
            const size_t end = rest.find_first_of(" \t,");
            const std::string_view piece = rest.substr(0, end);
            T value{};
            if (!piece.empty() && ParsePiece(piece, value)) {
                // A refused charge returns at once: the values so far are kept and the array's
                // remaining lines stay unread in the input.
                if (!in.Spend(1)) return;
                values.push_back(value);
            }
            // No separator follows, so this was the last piece. In "1, 2" the comma and the blank
            // enclose an empty piece, which is skipped above.
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        // Covers a line with no bracket at all (0) and a ']' without a '[' before it (-1).
        if (open <= 0) return;
    }
}

}  // namespace

void VrmlReadFloatArray(CVrmlInput& in, std::vector<float>& values) { ReadArray(in, values); }
void VrmlReadIntArray(CVrmlInput& in, std::vector<int>& values) { ReadArray(in, values); }

void VrmlAppendCopy(CVrmlInput& in, const std::vector<float>& source, std::vector<float>& target) {
    if (!in.Spend(source.size())) return;
    // A vector must not insert a range of its own elements, since growing can move them away while
    // they are read; hence the copy.
    if (&source == &target) {
        const std::vector<float> copy(source);
        target.insert(target.end(), copy.begin(), copy.end());
    } else {
        target.insert(target.end(), source.begin(), source.end());
    }
}

bool CVrmlNodeLines::Next() {
    // At the end of the input the depth stays as it was, so a reader must heed the result and not
    // only Done().
    if (!m_in.ReadLine(m_line)) return false;
    m_depth += VrmlBraceDelta(m_line);
    return true;
}

bool CVrmlNodeLines::NextUncounted() { return m_in.ReadLine(m_line); }

std::string_view VrmlAfter(std::string_view line, std::string_view word) {
    const size_t at = line.find(word);
    // The result is a view into `line` and is valid only as long as the text behind it.
    return at == std::string_view::npos ? std::string_view() : line.substr(at + word.size());
}

bool VrmlIsTrue(std::string_view text) {
    std::string word;
    return text::Scan(text, "%s", &word) == 1 && word == "TRUE";
}

wxString VrmlText(std::string_view bytes) { return text::FromCp1250(bytes); }

int VrmlScanFloats(std::string_view text, float* values, int count) {
    // A `count` other than 1 or 3 matches neither scan below and gives 0.
    double read[3] = {};
    int got = 0;
    if (count == 1) got = text::Scan(text, "%f", &read[0]);
    else if (count == 3) got = text::Scan(text, "%f %f %f", &read[0], &read[1], &read[2]);
    for (int i = 0; i < got; ++i)
        if (FitsFloat(read[i])) values[i] = static_cast<float>(read[i]);
    // The count includes a number too large for a float, although its place in `values` was not
    // written.
    return got < 0 ? 0 : got;
}

std::string_view VrmlQuoted(std::string_view line) {
    const size_t open = line.find('"');
    if (open == std::string_view::npos) return {};
    const std::string_view rest = line.substr(open + 1);
    return rest.substr(0, rest.find('"'));
}
