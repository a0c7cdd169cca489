// The four most recently opened or saved projects, kept in the profile and shown in place in
// the File menu (commands ID_FILE_MRU_FILE1 ... 4).
#pragma once

#include <wx/string.h>

#include <vector>

class wxMenu;

class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4) : m_size(size) {}

    void Load();
    void Save() const;

    // Puts `path` first; an entry naming the same file moves up instead of appearing twice.
    void Add(const wxString& path);
    void Remove(int index);

    int GetCount() const { return static_cast<int>(m_files.size()); }
    const wxString& GetFile(int index) const { return m_files[static_cast<std::size_t>(index)]; }

    // Replaces the menu's recent-file items (or their "Ostatnio otworzone" placeholder, grey
    // when the list is empty) with the current list.
    void UpdateMenu(wxMenu* menu) const;

private:
    int m_size;
    std::vector<wxString> m_files;
};
