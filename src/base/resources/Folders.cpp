#include "resources/Folders.h"

wxString g_strAppFolder;
wxString g_strTexturesFolder;
wxString g_strPreviewsFolder;
wxString g_strObjectsFolder;
wxString g_strImportFolder;
