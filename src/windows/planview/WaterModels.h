// The two models of a water object: "<name>.wrc" for most of the year and "<name>_zima.wrc" for
// winter, both in the objects' "water" folder.
#pragma once

#include <wx/string.h>

namespace watermodels {

// A model path names a water object when it contains "water".
bool IsWaterModel(const wxString& modelPath);

// The name of the season's model for a water object read from `modelPath` (a project file's
// line: backslashes, or slashes from this system): the file name after the last separator, cut
// at its first "."; "_zima" appended for winter, cut off otherwise. False when the model is
// already the season's (nothing to read again).
bool SeasonalName(const wxString& modelPath, bool winter, wxString& name);

}  // namespace watermodels
