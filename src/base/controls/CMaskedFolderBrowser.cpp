/*
 * Tests the chosen folder's own entries against the mask at each selection change and sets the OK
 * button to the result.
 */
#include "controls/CMaskedFolderBrowser.h"

#include "controls/CFileNameList.h"

#include <filesystem>
#include <system_error>

CMaskedFolderBrowser::CMaskedFolderBrowser(const wxString& initialFolder, long flags, wxWindow* parent,
                                           const wxString& mask)
    : CFolderBrowser(initialFolder, flags, parent), m_strMask(mask.empty() ? wxString("*.*") : mask) {}

bool CMaskedFolderBrowser::FolderHasMatch(const wxString& folder, const wxString& mask) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir(folder.utf8_string());
    if (!fs::is_directory(dir, ec)) return false;
    if (CFileNameList::Matches(".", mask)) return true;
    // With an error_code, a folder that can't be opened or read on ends the loop and counts as no
    // match.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (CFileNameList::Matches(wxString::FromUTF8(it->path().filename().string()), mask)) return true;
    return false;
}

void CMaskedFolderBrowser::OnSelChanged(const wxString& path) {
    // The base runs first, so the mask has the last word on OK.
    CFolderBrowser::OnSelChanged(path);
    EnableOK(FolderHasMatch(path, m_strMask));
}
