// The 3D view as a picture in memory or a BMP file: the rendered frame as the device holds it, with the program's
// caption written over its top left corner.
#include "view3d/C3DWindow.h"

#include "platform/imagecodec/BmpFile.h"
#include "platform/imagecodec/Dib.h"
#include "platform/fs/Paths.h"

#include <wx/dcmemory.h>

#include <filesystem>

#include <unistd.h>

namespace {

const char* const kCaption = "Hortivo 3.0";

// Black text on an opaque white ground, the way a plain device context writes it.
void WriteCaption(wxImage& image) {
    wxBitmap bitmap(image, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetTextForeground(*wxBLACK);
        dc.SetTextBackground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.DrawText(kCaption, 0, 0);
    }
    image = bitmap.ConvertToImage();
}

// A file the user may not write stays as it is, even where its folder would let the atomic
// write's rename replace it.
bool MayWrite(const std::filesystem::path& target) {
    return !std::filesystem::exists(target) || access(target.c_str(), W_OK) == 0;
}

}  // namespace

wxImage C3DWindow::TakeSnapshot() {
    const rm::DevicePtr& device = Manager().GetDevice();
    if (!device) return wxImage();
    Render0();
    wxImage image = device->ReadImage();
    if (image.IsOk()) WriteCaption(image);
    return image;
}

bool C3DWindow::SaveSnapshot(const wxString& path) {
    if (path.empty()) return false;
    const wxImage image = TakeSnapshot();
    if (!image.IsOk()) return false;
    const imagecodec::Block block = imagecodec::FromImage(image);
    if (block.empty()) return false;
    const std::filesystem::path target(path.utf8_string());
    return MayWrite(target) && fsys::WriteFileAtomic(target, imagecodec::WriteBmp(block));
}
