// How the five data folders follow from the machine-wide settings and the start-up folder.
// Kept apart from the registry so the rule can be checked on its own.
#pragma once

#include <wx/string.h>

#include <functional>
#include <utility>
#include <vector>

struct FolderLayout {
    wxString app;
    wxString textures;
    wxString previews;
    wxString objects;
    wxString import;
    // The machine-wide "app path" named the application folder (it then becomes the current
    // directory). Only such a folder is trusted to start programs from.
    bool appFromSettings = false;
    // Defaults that were used, as (value name, folder), for the profile's "path" section.
    std::vector<std::pair<wxString, wxString>> profileWrites;
};

// `pathSetting(name)` gives a machine-wide "path" value, empty when it is missing.
FolderLayout DeriveFolders(const std::function<wxString(const wxString&)>& pathSetting,
                           const wxString& currentDirectory);

// `folder` + '/' + `name`, without doubling a trailing separator.
wxString SubFolder(const wxString& folder, const wxString& name);
