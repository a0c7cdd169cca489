// The preview picture of a plant: which file shows it, loading it, and drawing it into the
// frame window of a dialog.
#pragma once

#include "catalogue/PlantRecord.h"

#include <wx/string.h>

class CPicture;
class wxDC;
class wxWindow;

// The preview's file name in the previews folder: the picture name with "jpg" in place of its
// last three characters, or "empty.jpg" for a name shorter than five characters.
wxString PlantPreviewFileName(const wxString& pictureName);

// Loads the preview of `record` from the previews folder (g_strPreviewsFolder) into
// `picture`; a file that is missing or does not decode leaves `picture` empty.
bool LoadPlantPreview(CPicture& picture, const PlantRecord& record);

// Draws `picture` stretched to the client area of `frame` (the aspect ratio is not kept) at
// the frame's top-left corner, into `dc`, which draws on `frame`. Nothing without a picture
// or without a frame.
void DrawPlantPicture(CPicture& picture, wxWindow* frame, wxDC& dc);
