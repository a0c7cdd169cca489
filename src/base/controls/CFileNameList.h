// The files of a folder that match a wildcard, as full paths in the order the folder lists
// them, with the summer and winter rule for water objects.
#pragma once

#include <wx/string.h>

#include <vector>

class CFileNameList {
public:
    // Lists regular files only ("." and ".." never), matching `wildcard` ignoring case. A path
    // containing "water" is left out in winter unless it contains "zima", and in summer when it
    // does. The folder is read by its absolute path; the current directory is never changed.
    void Fill(const wxString& folder, const wxString& wildcard, bool winter);

    int GetCount() const { return int(m_paths.size()); }
    // TRUE and the path for 0 <= index < count, else an empty string and FALSE.
    bool GetAt(int index, wxString& path) const;

    // '*' and '?' wildcards, ignoring case; "*.*" matches every name, with or without a dot.
    static bool Matches(const wxString& name, const wxString& wildcard);
    static bool PassesSeasonRule(const wxString& path, bool winter);

private:
    std::vector<wxString> m_paths;
};
