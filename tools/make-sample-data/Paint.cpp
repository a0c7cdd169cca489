/*
 * Turns a colour function into an RGB image, calling it once per pixel from the top row down, and
 * saves images to disk; channels are rounded and clamped while being stored, so shaders may
 * overshoot.
 */
#include "Paint.h"

#include <cstdio>

wxImage Paint(int size, const Shader& shade) {
    wxImage image(size, size, false);
    unsigned char* data = image.GetData();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgb c = shade(x, y, size);
            unsigned char* p = data + (static_cast<size_t>(y) * size + x) * 3;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
        }
    return image;
}

bool SavePicture(const wxImage& image, const std::filesystem::path& file, wxBitmapType type) {
    // The quality option is set on a copy, since the caller's image is const.
    wxImage copy = image;
    if (type == wxBITMAP_TYPE_JPEG) copy.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    if (!copy.SaveFile(wxString::FromUTF8(file.string()), type)) {
        std::fprintf(stderr, "make-sample-data: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}
