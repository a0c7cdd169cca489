/*
 * Turns one picture into the bytes of one film frame. EncodeFrame empties the output, rejects
 * unusable pictures and hands the rest to the DIB or the JPEG encoder; the quality matters only to
 * the latter.
 */
#include "platform/avi/FrameEncoder.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstring>

namespace avi {

namespace {

bool EncodeDib(const wxImage& picture, std::vector<unsigned char>& out) {
    const int w = picture.GetWidth(), h = picture.GetHeight();
    // The size of a one-row image is the padded row length: 5 pixels take 15 bytes, so the stride
    // is 16. Filling with zeros below also sets the padding bytes.
    const std::size_t stride = DibImageSize(w, 1);
    out.assign(stride * std::size_t(h), 0);
    const unsigned char* rgb = picture.GetData();
    for (int y = 0; y < h; ++y) {
        // Output row 0 takes picture row h - 1, because wxImage stores its rows top first.
        const unsigned char* src = rgb + std::size_t(h - 1 - y) * w * 3;
        unsigned char* dst = out.data() + stride * y;
        for (int x = 0; x < w; ++x, src += 3, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return true;
}

bool EncodeJpeg(const wxImage& picture, int quality, std::vector<unsigned char>& out) {
    // Without a registered JPEG handler the save cannot work, so this fails early.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) return false;
    wxImage copy = picture;  // the option goes on a copy: the caller's picture stays as it was
    copy.SetOption(wxIMAGE_OPTION_QUALITY, std::clamp(quality, 1, 100));
    wxMemoryOutputStream stream;
    if (!copy.SaveFile(stream, wxBITMAP_TYPE_JPEG)) return false;
    out.resize(stream.GetSize());
    stream.CopyTo(out.data(), out.size());
    return !out.empty();
}

}  // namespace

bool EncodeFrame(const wxImage& picture, const Compression& compression, std::vector<unsigned char>& out) {
    out.clear();
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0) return false;
    return compression.codec == Codec::Dib ? EncodeDib(picture, out) : EncodeJpeg(picture, compression.quality, out);
}

}  // namespace avi
