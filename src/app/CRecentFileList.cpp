/*
 * Keeps a newest-first list of at most m_size paths; Add and Remove change only memory, so Save
 * and UpdateMenu must follow before registry and menu show the change.
 */
#include "app/CRecentFileList.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MenuIdScope.h"
#include "resources/CommandIds.h"

#include <wx/filename.h>
#include <wx/menu.h>

#include <algorithm>

void CRecentFileList::Load() {
    m_files = registry::ReadRecentFiles(m_size);
    if (static_cast<int>(m_files.size()) > m_size) m_files.resize(static_cast<std::size_t>(m_size));
}

void CRecentFileList::Save() const { registry::WriteRecentFiles(m_files, m_size); }

void CRecentFileList::Add(const wxString& path) {
    const wxFileName wanted(path);
    // SameAs compares normalised names, so two spellings of one path count as the same entry.
    m_files.erase(std::remove_if(m_files.begin(), m_files.end(),
                                 [&](const wxString& f) { return wxFileName(f).SameAs(wanted); }),
                  m_files.end());
    m_files.insert(m_files.begin(), path);
    if (static_cast<int>(m_files.size()) > m_size) m_files.resize(static_cast<std::size_t>(m_size));
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetCount()) m_files.erase(m_files.begin() + index);
}

void CRecentFileList::UpdateMenu(wxMenu* menu) const {
    // The items sit where the first one (or the placeholder) is.
    ui::MenuIdScope largeIds;
    size_t pos = 0;
    if (!menu->FindChildItem(ids::ID_FILE_MRU_FILE1, &pos)) return;
    // The position was read before this loop destroys the item it belongs to. The recent-file ids
    // must be consecutive.
    for (int i = 0; i < m_size; ++i) {
        if (menu->FindItem(ids::ID_FILE_MRU_FILE1 + i)) menu->Destroy(ids::ID_FILE_MRU_FILE1 + i);
    }
    if (m_files.empty()) {
        menu->Insert(pos, ids::ID_FILE_MRU_FILE1, wxString::FromUTF8("Ostatnio otworzone"));
        menu->Enable(ids::ID_FILE_MRU_FILE1, false);
        return;
    }
    for (int i = 0; i < GetCount(); ++i) {
        wxString name = GetFile(i);
        // A single ampersand would mark a shortcut letter. As the first entry, "a&b" becomes "&1
        // a&&b", with 1 as its shortcut.
        name.Replace("&", "&&");
        const wxString label = wxString::Format("&%d ", i + 1) + name;
        menu->Insert(pos + static_cast<size_t>(i), ids::ID_FILE_MRU_FILE1 + i, label);
    }
}
