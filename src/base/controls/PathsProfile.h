// Where the paths dialog reads the closing-screen flag and writes the folders: the per-user
// profile's "path" section and "ShowOutro" in "Settings".
#pragma once

#include <wx/string.h>

#include <optional>

struct PathsValues {
    wxString appPath;
    wxString previews;
    wxString textures;
    wxString objects;
    wxString import;
    int showOutro = 1;
};

class IPathsProfile {
public:
    virtual ~IPathsProfile() = default;
    // "ShowOutro" of "Settings", nothing when the value is missing.
    virtual std::optional<int> ReadShowOutro() = 0;
    virtual bool Write(const PathsValues& values) = 0;
};
