/*
 * Holds a settings file in memory as an ordered list of sections, each with its ordered values,
 * and converts it from and to text. Load reads the file and hands it to Parse; Save writes what
 * Serialise makes. Set refuses what Parse could not read back, so values set here survive the
 * round trip. Lookups go through FindSection and SameName, so the spelling first stored stays
 * while any letter case finds it.
 */
#include "platform/registry/IniFile.h"

#include "platform/fs/Paths.h"
#include "platform/text/Text.h"

#include <system_error>

namespace registry {

namespace {

const char* const kDefaultValueName = "@";

wxString DecodeLine(std::string_view line) {
    // FromUTF8 gives an empty string for invalid bytes, so empty output from a non-empty line is
    // the sign of failure. The choice is made line by line, so one file may mix both encodings.
    wxString decoded = wxString::FromUTF8(line.data(), line.size());
    if (decoded.empty() && !line.empty()) decoded = text::FromCp1250(line);
    return decoded;
}

bool HasLineBreak(const wxString& s) { return s.find_first_of(wxS("\r\n")) != wxString::npos; }

bool IsBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

wxString Stripped(const wxString& s) {
    size_t begin = 0, end = s.length();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// Parse strips outer blanks and then one pair of quotes, so such values need a pair of their own.
// The value "a" with its quotes is written as ""a"" and comes back with one pair.
bool NeedsQuotes(const wxString& value) {
    return !value.empty() && (IsBlank(value[0]) || IsBlank(value.Last()) || value[0] == '"');
}

// Registry names compare ignoring case, the same way whatever the process locale.
bool SameName(const wxString& a, const wxString& b) { return fsys::EqualNoCase(a.utf8_string(), b.utf8_string()); }

wxString StoredName(const wxString& name) { return name.empty() ? wxString(kDefaultValueName) : name; }

}  // namespace

bool IniFile::IsValidKey(const wxString& key) {
    // The key must equal its stripped form because Parse strips what it finds between the
    // brackets, and the key would come back changed.
    return !key.empty() && !HasLineBreak(key) && key.find(']') == wxString::npos && Stripped(key) == key;
}

bool IniFile::IsValidName(const wxString& name) {
    if (name.empty()) return true;  // the default value
    if (HasLineBreak(name) || name.find('=') != wxString::npos || Stripped(name) != name) return false;
    const wxUniChar first = name[0];
    // A line starting with one of these would be read back as a header or a comment.
    return first != '[' && first != ';' && first != '#';
}

// An equals sign is allowed in a value, since Parse splits at the first one only.
bool IniFile::IsValidValue(const wxString& value) { return !HasLineBreak(value); }

bool IniFile::Load(const std::filesystem::path& file) {
    m_sections.clear();
    std::error_code ec;
    // A missing file leaves `ec` clear and counts as success; a path that could not be examined
    // sets it and gives false. The old contents are gone in both cases.
    if (!std::filesystem::exists(file, ec)) return !ec;
    std::string data;
    if (!fsys::ReadFile(file, data)) return false;
    Parse(data);
    return true;
}

void IniFile::Parse(std::string_view data) {
    m_sections.clear();
    if (data.substr(0, 3) == "\xEF\xBB\xBF") data.remove_prefix(3);
    Section* current = nullptr;
    for (const std::string& raw : text::LineReader::SplitLines(data)) {
        const wxString line = Stripped(DecodeLine(raw));
        // Comments and blank lines are not stored, so a Load followed by a Save writes the file
        // without them.
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            // The last bracket closes the header and anything after it is ignored: "[a] x" has its
            // bracket at 2, so one character is taken from position 1.
            const size_t close = line.rfind(']');
            if (close == wxString::npos) {
                current = nullptr;  // a broken header: its values belong to no key
                continue;
            }
            const wxString key = Stripped(line.substr(1, close - 1));
            // A key that appears again continues its first section, so the values of both are
            // merged.
            current = FindSection(key);
            if (!current) {
                m_sections.push_back({key, {}});
                // push_back may move all sections, so the pointer is taken afresh from the stored
                // element.
                current = &m_sections.back();
            }
            continue;
        }
        const size_t eq = line.find('=');
        if (!current || eq == wxString::npos) continue;
        wxString name = Stripped(line.substr(0, eq));
        if (name == kDefaultValueName) name.clear();
        wxString value = Stripped(line.substr(eq + 1));
        // The length test keeps a lone quote, which is both first and last character, as it is.
        if (value.length() >= 2 && value[0] == '"' && value.Last() == '"') value = value.substr(1, value.length() - 2);
        // A name given twice keeps its last value, as a later write would.
        bool replaced = false;
        for (Value& v : current->values)
            if (SameName(v.name, name)) {
                v.text = value;
                replaced = true;
            }
        if (!replaced) current->values.push_back({name, value});
    }
}

std::string IniFile::Serialise() const {
    text::LineWriter out;
    bool first = true;
    for (const Section& section : m_sections) {
        if (!first) out.WriteLine("");
        first = false;
        out.WriteLine(("[" + section.key + "]").utf8_string());
        for (const Value& v : section.values) {
            const wxString value = NeedsQuotes(v.text) ? "\"" + v.text + "\"" : v.text;
            out.WriteLine((StoredName(v.name) + "=" + value).utf8_string());
        }
    }
    return out.Take();
}

bool IniFile::Save(const std::filesystem::path& file) const {
    std::error_code ec;
    // An error in making the folder is not examined here; the result is that of the write that
    // follows.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return fsys::WriteFileAtomic(file, Serialise());
}

// The pointer stays good only until a section is added or the list is cleared.
IniFile::Section* IniFile::FindSection(const wxString& key) {
    for (Section& s : m_sections)
        if (SameName(s.key, key)) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::FindSection(const wxString& key) const {
    return const_cast<IniFile*>(this)->FindSection(key);
}

bool IniFile::HasKey(const wxString& key) const {
    if (FindSection(key)) return true;
    // The backslash makes the match end at a whole name: a section "A\B" makes "A" exist, while
    // "AB" does not.
    const wxString prefix = key + "\\";
    for (const Section& s : m_sections)
        if (s.key.length() > prefix.length() && SameName(s.key.substr(0, prefix.length()), prefix)) return true;
    return false;
}

// An empty name asks for the default value. A value stored as empty text is returned as such and
// differs from nullopt, which means absent.
std::optional<wxString> IniFile::Get(const wxString& key, const wxString& name) const {
    const Section* section = FindSection(key);
    if (!section) return std::nullopt;
    for (const Value& v : section->values)
        if (SameName(v.name, name)) return v.text;
    return std::nullopt;
}

bool IniFile::Set(const wxString& key, const wxString& name, const wxString& value) {
    // "@" is refused as a name because the file would read it back as the default value; callers
    // pass an empty name for that. Every check comes before the first change.
    if (!IsValidKey(key) || !IsValidName(name) || name == kDefaultValueName || !IsValidValue(value)) return false;
    Section* section = FindSection(key);
    if (!section) {
        m_sections.push_back({key, {}});
        section = &m_sections.back();
    }
    for (Value& v : section->values)
        if (SameName(v.name, name)) {
            v.text = value;
            return true;
        }
    section->values.push_back({name, value});
    return true;
}

// The section stays when its last value goes, so HasKey still finds the key.
bool IniFile::Remove(const wxString& key, const wxString& name) {
    Section* section = FindSection(key);
    if (!section) return false;
    for (auto it = section->values.begin(); it != section->values.end(); ++it)
        if (SameName(it->name, name)) {
            // Erasing invalidates the iterator, so the loop must be left at once.
            section->values.erase(it);
            return true;
        }
    return false;
}

}  // namespace registry
