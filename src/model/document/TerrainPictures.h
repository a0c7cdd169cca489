// Where the pictures of the textures folder's "terrain" subfolder are.
#pragma once

#include <wx/string.h>

// The file of the terrain picture `name`, found ignoring case; when there is none, the path it
// was looked for under (for the message that says so), and `exists` (when given) is false.
wxString TerrainPicturePath(const wxString& name, bool* exists = nullptr);
