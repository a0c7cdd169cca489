// Where a project's background picture lives: the folder "eigene" of the textures folder. The
// project file keeps only the picture's name, so a picture chosen elsewhere is copied in.
#pragma once

#include "platform/fs/Paths.h"

#include <wx/string.h>

namespace background {

fsys::Path Folder();

// The picture file `chosen` as a name in the folder: its own name when it is there already,
// else the name of a copy made there (its own name, or "name-2.bmp" and so on when another
// picture holds that name). Empty when no copy can be made.
wxString TakeIntoFolder(const wxString& chosen);

}  // namespace background
