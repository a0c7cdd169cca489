// The five process-wide data folders. They are set at start-up from the machine-wide settings
// (or their defaults) and changed by the paths dialog; every loader reads them.
#pragma once

#include <wx/string.h>

extern wxString g_strAppFolder;
extern wxString g_strTexturesFolder;
extern wxString g_strPreviewsFolder;
extern wxString g_strObjectsFolder;
extern wxString g_strImportFolder;
