// The few rules by which the VRML node readers understand a line: nesting by a brace in the
// first column, node headers ("DEF name", "USE name" or a bare node word), and number arrays
// between square brackets.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>
#include <vector>

class CVrmlInput;

// +1 for a line that begins with '{', -1 for one that begins with '}', else 0.
int VrmlBraceDelta(std::string_view line);

enum VrmlHeader { kVrmlNoHeader = 0, kVrmlDefinition = 1, kVrmlUse = 2 };

// "DEF word" -> the word, definition; "USE word" -> the word, use; a line that is exactly
// "Material", "Color", "Coordinate" or "TextureCoordinate" -> the line, definition; else none
// (`name` untouched).
VrmlHeader VrmlParseNodeHeader(std::string_view line, wxString& name);

// The numbers of an array, from the next line of `in` on: '[' in the first column opens it,
// the first ']' of a line closes it and ends the line, and reading stops after the line that
// leaves no bracket open (so a first line without '[' is read alone). Numbers are separated
// by blanks and commas; a piece that is not a number, or whose value a float cannot hold, is
// passed over. Nothing is appended past the input's limit.
void VrmlReadFloatArray(CVrmlInput& in, std::vector<float>& values);
void VrmlReadIntArray(CVrmlInput& in, std::vector<int>& values);

// Appends `source` to `target` (which may be `source` itself) as far as the input's limit
// allows.
void VrmlAppendCopy(CVrmlInput& in, const std::vector<float>& source, std::vector<float>& target);

// The lines one node reader takes, with the depth that reader keeps: every line it reads
// through Next counts its brace; the reader is done when the depth is not above 0.
class CVrmlNodeLines {
public:
    explicit CVrmlNodeLines(CVrmlInput& in, int depth = 0) : m_in(in), m_depth(depth) {}

    // The next line, its brace counted; false at the end of the input.
    bool Next();
    // The next line, its brace not counted.
    bool NextUncounted();
    void Lower() { --m_depth; }
    bool Done() const { return m_depth <= 0; }

    const std::string& Line() const { return m_line; }
    CVrmlInput& Input() { return m_in; }

private:
    CVrmlInput& m_in;
    int m_depth;
    std::string m_line;
};

// Whether `line` contains `word` anywhere.
inline bool VrmlContains(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }
// The text after the first `word` in `line` (empty when it is not there).
std::string_view VrmlAfter(std::string_view line, std::string_view word);
// Whether the first blank-separated word of `text` is "TRUE".
bool VrmlIsTrue(std::string_view text);

// Lines of the file are code page 1250 text.
wxString VrmlText(std::string_view bytes);

// One or three (`count`) numbers from the start of `text`, read as "%f" or "%f %f %f" read them, into
// `values`; a number a float cannot hold leaves its value as it was. The numbers read.
int VrmlScanFloats(std::string_view text, float* values, int count);

// The text after the first double quote of `line` up to the next one (or the line end);
// empty when the line has no double quote.
std::string_view VrmlQuoted(std::string_view line);
