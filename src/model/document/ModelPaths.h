// The model paths of a project file. Library models are stored relative to the objects folder
// with backslashes ("\houses\dom.wrc", "\import\x.wrl"); a model anywhere else with its full
// path. Names in files may differ in case from the disk, so every lookup ignores case.
#pragma once

#include "platform/fs/Paths.h"

#include <wx/string.h>

#include <optional>

namespace projectfile {

// Splits at '/' and '\', skipping empty parts: `name` is the last part, `folder` every other
// part followed by '/' (a leading '/' of an absolute path is kept), `relative` the path less
// as many leading characters as the objects folder has (empty when the path is shorter).
void SplitPath(const wxString& path, wxString& folder, wxString& relative, wxString& name);

// A Linux path from "/", or a Windows path with a drive letter ("C:\...").
bool IsFullPath(const wxString& path);

// The line a model's path is written as: relative to the objects folder with backslashes when
// the model lies below it, else the path as it is.
wxString StoredModelPath(const wxString& path);

// The model file a stored line names, as it is on disk: a full path as such, any other line
// below the objects folder. A Windows path, or any path not found, falls back to the objects
// folder plus what follows "Obiekty", then to the import folder plus the file name. Nothing
// when none of them exists.
std::optional<fsys::Path> ResolveModelPath(const wxString& line);

// A model ready to be loaded from `folder`/`fileName`. A zip-packed ".wrc" model has been
// unpacked (`unpacked`), its name changed to the ".wrl" inside, and `folder` is the unpack
// folder; the caller empties it with DeleteUnpacked once the model is loaded or has failed.
struct ModelFile {
    fsys::Path path;      // the file the line names
    wxString folder;
    wxString relative;    // the path relative to the objects folder
    wxString fileName;
    bool unpacked = false;
};

// False when the line names no file that exists.
bool PrepareModelFile(const wxString& line, ModelFile& model);

// Empties the unpack folder after a model that was unpacked.
void ReleaseModelFile(const ModelFile& model);

}  // namespace projectfile
