/*
 * Derives a preview's file name from the picture name, loads it from the previews folder and
 * paints it stretched into a frame.
 */
#include "plants/PlantPicture.h"

#include "controls/CPicture.h"
#include "platform/fs/Paths.h"
#include "resources/Folders.h"

#include <wx/dc.h>
#include <wx/window.h>

wxString PlantPreviewFileName(const wxString& pictureName) {
    if (pictureName.length() < 5) return L"empty.jpg";
    // Keeps the dot: "abcd.bmp" gives "abcd.jpg".
    return pictureName.Left(pictureName.length() - 3) + L"jpg";
}

bool LoadPlantPreview(CPicture& picture, const PlantRecord& record) {
    // Freed first, so an unresolved file does not leave the previous plant's picture showing.
    picture.Free();
    const auto file = fsys::Resolve(fsys::Path(g_strPreviewsFolder.utf8_string()),
                                    PlantPreviewFileName(record.m_strPictureName).utf8_string());
    if (!file) return false;
    return picture.Load(wxString::FromUTF8(file->string()));
}

void DrawPlantPicture(CPicture& picture, wxWindow* frame, wxDC& dc) {
    if (!frame || !picture.IsLoaded()) return;
    const wxSize size = frame->GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    // Done at every paint, so the picture follows the frame's size.
    picture.Stretch(size.x, size.y);
    picture.Draw(dc, 0, 0);
}
