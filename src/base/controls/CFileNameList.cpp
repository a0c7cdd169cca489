/*
 * Fill walks one folder and keeps the regular files whose name passes the wildcard and whose path
 * passes the season rule; GetAt then reads the result by index. Each Fill replaces the earlier
 * list.
 */
#include "controls/CFileNameList.h"

#include "platform/fs/Paths.h"

#include <filesystem>
#include <system_error>

namespace {

bool SameLetter(wxUniChar a, wxUniChar b) {
    return a == b || fsys::EqualNoCase(wxString(a).utf8_string(), wxString(b).utf8_string());
}

// A '*' tries every length from nothing to the rest of the name: for "a.bmp" and "*.bmp", k = 0
// fails on the dot and k = 1 matches.
bool MatchFrom(const wxString& name, size_t n, const wxString& pattern, size_t p) {
    while (p < pattern.length()) {
        const wxUniChar c = pattern[p];
        if (c == '*') {
            for (size_t k = n; k <= name.length(); ++k)
                if (MatchFrom(name, k, pattern, p + 1)) return true;
            return false;
        }
        if (n >= name.length() || (c != '?' && !SameLetter(c, name[n]))) return false;
        ++n;
        ++p;
    }
    return n == name.length();
}

}  // namespace

bool CFileNameList::Matches(const wxString& name, const wxString& wildcard) {
    // MatchFrom would demand a dot for "*.*", so that pattern is answered here.
    if (wildcard == "*.*" || wildcard == "*") return true;
    return MatchFrom(name, 0, wildcard, 0);
}

// The whole path is searched, folder included, and case matters.
bool CFileNameList::PassesSeasonRule(const wxString& path, bool winter) {
    if (!path.Contains("water")) return true;
    return winter == path.Contains("zima");
}

void CFileNameList::Fill(const wxString& folder, const wxString& wildcard, bool winter) {
    m_paths.clear();
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::absolute(fs::path(folder.utf8_string()), ec);
    if (ec) return;
    fs::directory_iterator it(dir, ec), end;
    const wxString prefix = folder.EndsWith("/") ? folder : folder + "/";
    for (; !ec && it != end; it.increment(ec)) {
        // An error of its own, so one unreadable entry is skipped without ending the loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const wxString name = wxString::FromUTF8(it->path().filename().string());
        if (!Matches(name, wildcard)) continue;
        const wxString path = prefix + name;
        if (PassesSeasonRule(path, winter)) m_paths.push_back(path);
    }
}

bool CFileNameList::GetAt(int index, wxString& path) const {
    if (index < 0 || index >= GetCount()) {
        path.clear();
        return false;
    }
    path = m_paths[size_t(index)];
    return true;
}
