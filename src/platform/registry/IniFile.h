// The settings file format behind the registry hives: UTF-8 text, "[key]" sections holding
// "name=value" lines. Key and value names compare ignoring case, as registry names do; the
// key's unnamed (default) value is stored under the name "@". Values are kept exactly: a value
// with blanks at either end or a leading quote is written in double quotes, and nothing else is
// escaped, so backslashes stay as they are.
#pragma once

#include <wx/string.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace registry {

class IniFile {
public:
    // Replaces the contents with the file's. A missing file gives an empty set and true;
    // an unreadable one gives false. Lines that are not valid UTF-8 are read as code page 1250.
    bool Load(const std::filesystem::path& file);
    void Parse(std::string_view data);

    // Writes the whole set (through a temporary file, so a failed write keeps the old one),
    // creating the folder when needed.
    bool Save(const std::filesystem::path& file) const;
    std::string Serialise() const;

    // Whether the key exists: a section of that name, or of a key below it.
    bool HasKey(const wxString& key) const;
    std::optional<wxString> Get(const wxString& key, const wxString& name) const;

    // False (nothing changed) for names or values the format cannot hold: line breaks in
    // either, '=' or blanks at either end of a value name, ']' in a key.
    bool Set(const wxString& key, const wxString& name, const wxString& value);
    bool Remove(const wxString& key, const wxString& name);

    static bool IsValidKey(const wxString& key);
    static bool IsValidName(const wxString& name);
    static bool IsValidValue(const wxString& value);

private:
    struct Value {
        wxString name;
        wxString text;
    };
    struct Section {
        wxString key;
        std::vector<Value> values;
    };

    Section* FindSection(const wxString& key);
    const Section* FindSection(const wxString& key) const;

    std::vector<Section> m_sections;
};

}  // namespace registry
