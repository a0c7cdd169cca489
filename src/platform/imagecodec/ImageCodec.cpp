/*
 * Recognises, decodes and encodes picture files, turning them into blocks and back. Load insists
 * that the content matches the kind asked for, while Decode lets the content choose and takes PNG
 * as well. The six kinds go through DecodeKind, which hands BMP to our own reader and the rest to
 * DecodeWith, where the claimed sides are checked before wxWidgets decodes anything. Save works
 * the other way and builds the complete file in memory before it touches the disk. Load, Decode
 * and Save share one error code.
 */
#include "platform/imagecodec/ImageCodec.h"

#include "platform/fs/Paths.h"
#include "platform/imagecodec/BmpFile.h"
#include "platform/imagecodec/Palette.h"
#include "platform/imagecodec/PictureSides.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>

#include <cstring>

namespace imagecodec {

namespace {

// Success in Load, Decode or Save puts this back to kOk, so it must be read before the next such
// call. FileType and FileTypeOfBytes leave it alone.
int g_lastError = kOk;

void EnsureHandlers() {
    // The static's initialiser runs on the first call only. A JPEG handler already present is
    // taken to mean that the full set was registered elsewhere.
    static const bool done = [] {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
        return true;
    }();
    (void)done;
}

// kUnknown and numbers outside the enum give wxBITMAP_TYPE_INVALID, which Load and Save use as
// their range check on kind.
wxBitmapType WxType(FileKind kind) {
    switch (kind) {
        case kBmp: return wxBITMAP_TYPE_BMP;
        case kGif: return wxBITMAP_TYPE_GIF;
        case kPcx: return wxBITMAP_TYPE_PCX;
        case kTga: return wxBITMAP_TYPE_TGA;
        case kJpg: return wxBITMAP_TYPE_JPEG;
        case kTif: return wxBITMAP_TYPE_TIFF;
        default: return wxBITMAP_TYPE_INVALID;
    }
}

// TGA has no signature at its start, so the header is judged by whether its fields make sense
// together. Types 9 to 11 are the run-length coded forms of 1 to 3.
bool LooksLikeTga(const uint8_t* p, size_t size) {
    if (size < 18) return false;
    const int colourMapType = p[1], imageType = p[2], depth = p[16];
    const int width = Get16(p + 12), height = Get16(p + 14);
    const bool typeOk = imageType == 1 || imageType == 2 || imageType == 3 || imageType == 9 ||
                        imageType == 10 || imageType == 11;
    const bool depthOk = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    return colourMapType <= 1 && typeOk && depthOk && width > 0 && height > 0 && (p[17] & 0xC0) == 0;
}

// The general TGA decoder reads past a short file without noticing; an uncompressed file
// must hold all its pixels, a compressed one at least its header, id and colour map.
bool TgaComplete(const uint8_t* p, size_t size) {
    // Needs the 18 header bytes; DecodeKind gets here only with content that LooksLikeTga
    // accepted, which has them.
    const size_t idLength = p[0];
    const size_t mapBytes = p[1] ? size_t(Get16(p + 5)) * ((p[7] + 7) / 8) : 0;
    const size_t head = 18 + idLength + mapBytes;
    // Depth is rounded up to whole bytes, so 15 bits take 2. A 100 x 50 picture at 24 bits with no
    // id or map needs 18 + 15000 = 15018 bytes.
    const size_t pixels = size_t(Get16(p + 12)) * Get16(p + 14) * ((p[16] + 7) / 8);
    return p[2] >= 9 ? size > head : size >= head + pixels;
}

// A GIF whose first image claims more pixels than its compressed data could hold (LZW gives
// at most a few thousand pixels a byte) would make the general decoder allocate for it.
bool GifPlausible(const uint8_t* p, size_t size) {
    // Skips the 13 bytes of header and screen descriptor, then the global colour table if its flag
    // is set: size bits of 7 give 3 << 8 = 768 bytes, so the blocks start at 781.
    size_t at = 13 + ((p[10] & 0x80) ? 3u << ((p[10] & 7) + 1) : 0u);
    while (at < size && p[at] == 0x21) {  // extensions: label, then sub-blocks up to a 0
        at += 2;
        while (at < size && p[at] != 0) at += size_t(p[at]) + 1;
        // Steps over the closing 0, so that at stands on the next block's first byte.
        ++at;
    }
    // The image descriptor starts with 0x2C and takes ten bytes; all must be present before its
    // width and height are read.
    if (at + 10 > size || p[at] != 0x2C) return false;
    const uint64_t pixels = uint64_t(Get16(p + at + 5)) * Get16(p + at + 7);
    // A 1000-byte file may claim up to 4,096,000 pixels: 2000 x 2000 passes, 3000 x 2000 does not.
    return pixels > 0 && pixels <= uint64_t(size) * 4096;
}

// GIF holds palette pictures only: give the image the block's own colours, or the nearest of
// a palette made for it.
bool GiveGifPalette(const Block& block, wxImage& image) {
    std::vector<Rgb> colours;
    if (!PaletteFor(block, 256, colours) || colours.empty()) return false;
    std::vector<unsigned char> r, g, b;
    for (const Rgb& c : colours) {
        r.push_back(c.r);
        g.push_back(c.g);
        b.push_back(c.b);
    }
    unsigned char* data = image.GetData();
    const size_t n = size_t(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < n; ++i) {
        // Pixels are replaced by palette colours before the palette is attached, so that each one
        // has an exact entry in it when the image is saved.
        const Rgb c = colours[size_t(NearestColor({data[3 * i], data[3 * i + 1], data[3 * i + 2]}, colours))];
        data[3 * i] = c.r;
        data[3 * i + 1] = c.g;
        data[3 * i + 2] = c.b;
    }
    image.SetPalette(wxPalette(int(colours.size()), r.data(), g.data(), b.data()));
    return true;
}

// Lets a decoder record the reason and return the empty block in one statement.
Block Fail(int code) {
    g_lastError = code;
    return {};
}

// A picture the general decoders read, once its header has shown a size we take.
Block DecodeWith(wxBitmapType type, FileKind kind, std::string_view bytes) {
    int64_t width = 0, height = 0;
    if (!PictureSides(kind, bytes, width, height) || width <= 0 || height <= 0) return Fail(kCorrupt);
    if (!WithinPixelLimit(width, height)) return Fail(kNoMemory);
    EnsureHandlers();
    wxLogNull quiet;  // the decoders' own complaints become our error code
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(in, type) || !image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return Fail(kCorrupt);
    // Checks the decoded size, the one the block is built from. kMaxSide is first applied here:
    // 40000 x 100 is only 4,000,000 pixels and passes the pixel limit, but no block can have such
    // a row.
    if (image.GetWidth() > kMaxSide || image.GetHeight() > kMaxSide ||
        !WithinPixelLimit(image.GetWidth(), image.GetHeight()))
        return Fail(kNoMemory);
    Block block;
    // An empty result here is no error: a PCX without a palette, for example, goes on to FromImage
    // and becomes 24-bit.
    if (kind == kGif || kind == kPcx) block = FromPaletteImage(image);
    if (block.empty()) block = FromImage(image);
    if (block.empty()) return Fail(kNoMemory);
    return block;
}

Block DecodeKind(FileKind kind, std::string_view bytes) {
    if (kind == kBmp) {
        // Every BMP is ours to read: the general decoder's run-length path is not safe.
        Block block;
        switch (ReadBmp(bytes, block)) {
            case BmpResult::Ok: return block;
            case BmpResult::Corrupt: return Fail(kCorrupt);
            case BmpResult::TooLarge: return Fail(kNoMemory);
            case BmpResult::Unsupported: return Fail(kUnknownFormat);
        }
    }
    // These two checks must come before DecodeWith, which looks at the claimed sides but not at
    // whether the data could fill them.
    if (kind == kTga && !TgaComplete(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        return Fail(kCorrupt);
    if (kind == kGif && !GifPlausible(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        return Fail(kCorrupt);
    return DecodeWith(WxType(kind), kind, bytes);
}

}  // namespace

int LastError() { return g_lastError; }

FileKind FileTypeOfBytes(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    if (n >= 2 && p[0] == 'B' && p[1] == 'M') return kBmp;
    if (n >= 6 && (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a")) return kGif;
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return kJpg;
    if (n >= 4 && ((p[0] == 'I' && p[1] == 'I' && p[2] == 42 && p[3] == 0) ||
                   (p[0] == 'M' && p[1] == 'M' && p[2] == 0 && p[3] == 42)))
        return kTif;
    // The one-byte mark 0x0A is weak evidence, so version, coding and bits per plane must fit too,
    // and the full 128-byte header must be there.
    if (n >= 128 && p[0] == 0x0A && p[1] <= 5 && p[2] <= 1 &&
        (p[3] == 1 || p[3] == 2 || p[3] == 4 || p[3] == 8))
        return kPcx;
    // Comes last because it rests on plausible values alone, which a file with a real signature
    // might also show.
    if (LooksLikeTga(p, n)) return kTga;
    return kUnknown;
}

FileKind FileType(const std::filesystem::path& path) {
    std::string bytes;
    if (!fsys::ReadFile(path, bytes)) return kUnknown;
    return FileTypeOfBytes(bytes);
}

Block Load(FileKind kind, const std::filesystem::path& path) {
    if (WxType(kind) == wxBITMAP_TYPE_INVALID) return Fail(kUnknownFormat);
    std::string bytes;
    if (!fsys::ReadFile(path, bytes)) return Fail(kCannotOpen);
    // A valid file of another kind is refused as well: a GIF loaded as kBmp gives kUnknownFormat.
    if (FileTypeOfBytes(bytes) != kind) return Fail(kUnknownFormat);
    Block block = DecodeKind(kind, bytes);
    if (!block.empty()) g_lastError = kOk;
    return block;
}

Block Decode(std::string_view bytes) {
    const FileKind kind = FileTypeOfBytes(bytes);
    Block block;
    if (kind != kUnknown) block = DecodeKind(kind, bytes);
    else if (LooksLikePng(bytes)) block = DecodeWith(wxBITMAP_TYPE_PNG, kUnknown, bytes);
    else return Fail(kUnknownFormat);
    if (!block.empty()) g_lastError = kOk;
    return block;
}

bool Save(FileKind kind, const std::filesystem::path& path, const Block& block, int quality) {
    if (WxType(kind) == wxBITMAP_TYPE_INVALID) {
        g_lastError = kUnknownFormat;
        return false;
    }
    std::string bytes;
    if (kind == kBmp) {
        bytes = WriteBmp(block);
    } else {
        EnsureHandlers();
        wxImage image;
        // The fourth byte of a 32-bit block is reserved, not alpha: it is never written out.
        if (ToImage(block, image)) {
            if (kind == kJpg) image.SetOption(wxIMAGE_OPTION_QUALITY, quality);
            if (kind == kGif && !GiveGifPalette(block, image)) {
                g_lastError = kBadBlock;
                return false;
            }
            wxLogNull quiet;
            wxMemoryOutputStream out;
            if (image.SaveFile(out, WxType(kind))) {
                bytes.resize(out.GetSize());
                out.CopyTo(bytes.data(), bytes.size());
            } else {
                g_lastError = kCannotWrite;
                return false;
            }
        }
    }
    // For the wxWidgets formats, empty bytes mean that ToImage refused the block and nothing was
    // encoded.
    if (bytes.empty()) {
        g_lastError = kBadBlock;
        return false;
    }
    // The first step that touches path, so the failures above leave an existing file as it was.
    if (!fsys::WriteFileAtomic(path, bytes)) {
        g_lastError = kCannotWrite;
        return false;
    }
    g_lastError = kOk;
    return true;
}

}  // namespace imagecodec
