// Where the automatic save puts a project that has never been saved: the user's documents
// folder, under the project's title with ".vdl", on a name no other file has.
#pragma once

#include <wx/string.h>

namespace projectfile {

// HORTIVO_DOCUMENTS_DIR when it is set, else the desktop's documents folder.
wxString DocumentsFolder();

// `folder`/`title`.vdl, or when that file exists the first free "`title` (n).vdl", n = 2, 3...
wxString FreeProjectPath(const wxString& folder, const wxString& title);

}  // namespace projectfile
