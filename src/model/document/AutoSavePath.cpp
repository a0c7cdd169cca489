/*
 * Picks the path for a project's first save: the folder comes from the environment or the desktop,
 * and the title is numbered until the name is free.
 */
#include "document/AutoSavePath.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdlib>

namespace projectfile {

wxString DocumentsFolder() {
    if (const char* dir = std::getenv("HORTIVO_DOCUMENTS_DIR"); dir && *dir) return wxString::FromUTF8(dir);
    return wxStandardPaths::Get().GetDocumentsDir();
}

wxString FreeProjectPath(const wxString& folder, const wxString& title) {
    // An empty folder stays empty and gives a relative path; elsewhere a slash is added only when
    // missing.
    const wxString base = folder.empty() || folder.EndsWith("/") ? folder : folder + "/";
    wxString path = base + title + ".vdl";
    for (int n = 2; wxFileName::Exists(path) && n < 100000; ++n) path = base + title + wxString::Format(" (%d).vdl", n);
    return path;
}

}  // namespace projectfile
