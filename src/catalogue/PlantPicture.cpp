/*
 * Finds, loads and draws the small preview picture of a plant. The picture's name in the record
 * becomes a JPEG name, which is looked up in the previews folder, and the loaded image is then
 * stretched to fill its frame.
 */
#include "catalogue/PlantPicture.h"

#include "app/Folders.h"
#include "platform/fs/Paths.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/log.h>
#include <wx/window.h>

// The last three characters are taken as the extension: "rosa.bmp" gives "rosa.jpg".
wxString PlantPreviewFileName(const wxString& pictureName) {
    if (pictureName.length() < 5) return L"empty.jpg";
    return pictureName.Left(pictureName.length() - 3) + L"jpg";
}

bool LoadPlantPreview(wxImage& picture, const PlantRecord& record) {
    picture.Destroy();
    const auto file = fsys::Resolve(fsys::Path(g_strPreviewsFolder.utf8_string()),
                                    PlantPreviewFileName(record.m_strPictureName).utf8_string());
    if (!file) return false;
    wxLogNull quiet;  // a damaged picture leaves the frame empty, without a log window
    return picture.LoadFile(wxString::FromUTF8(file->string())) && picture.IsOk();
}

void DrawPlantPicture(wxImage& picture, wxWindow* frame, wxDC& dc) {
    if (!frame || !picture.IsOk()) return;
    const wxSize size = frame->GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    // Scales the caller's image itself, so later paints at the same size skip this step.
    if (picture.GetSize() != size) picture.Rescale(size.x, size.y, wxIMAGE_QUALITY_NEAREST);
    dc.DrawBitmap(wxBitmap(picture), 0, 0, false);
}
