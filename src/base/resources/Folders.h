// The five process-wide data folders. They are set at start-up from the machine-wide settings
// (or their defaults) and changed by the paths dialog; every loader reads them.
#pragma once

#include <wx/string.h>

extern wxString g_strAppFolder;
extern wxString g_strTexturesFolder;
extern wxString g_strPreviewsFolder;
extern wxString g_strObjectsFolder;
extern wxString g_strImportFolder;

// Where the application folder came from, for messages about data it lacks: `settingsFile`
// is the machine-wide settings file read at start-up, `named` whether its "app path" named
// the folder (else it is the folder the program started in).
void SetAppFolderSource(const wxString& settingsFile, bool named);
// "`file` was not found", with the application folder and the settings file it came from.
wxString MissingDataMessage(const wxString& file);
