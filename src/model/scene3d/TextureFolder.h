// The picture lists of the texture dialogs: the files of one subfolder of the textures folder
// ("\terrain", "\landscapes", "\photos", "\solids") and how a current name is found in them.
#pragma once

#include <wx/string.h>

#include <vector>

namespace texturefolder {

// The textures folder's subfolder (separators '\' or '/', any case) as it is on disk; when it
// does not exist, the path it was looked for under, and `exists` (when given) is false.
wxString SubfolderPath(const wxString& subfolder, bool* exists = nullptr);

// Every entry of `folder` that is not itself a folder, sorted ignoring case as a sorted list
// box shows them. False when the folder cannot be read.
bool ListPictures(const wxString& folder, std::vector<wxString>& names);

// The first entry that is `name` as a whole, ignoring case ("kora.jpg" is not
// "kora.jpg.bak"). 0 when none is.
int FindEntry(const std::vector<wxString>& names, const wxString& name);

// The same search as a list box makes it after an entry: from `after` + 1 on, round past the
// end to the top and up to `after` itself, the first entry that is `name` as a whole, ignoring
// case; -1 when none is (an empty list included).
int FindEntryAfter(const std::vector<wxString>& names, const wxString& name, int after);

// `folder` + '/' + `name`.
wxString PicturePath(const wxString& folder, const wxString& name);

// What a dialog says when its folder is missing.
wxString MissingFolderMessage(const wxString& folder);

}  // namespace texturefolder
