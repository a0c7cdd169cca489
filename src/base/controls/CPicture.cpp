/*
 * Keeps the block m_image as the one source for the picture; sizes, depth and colour count are
 * read from it by ReadInfo when a block is loaded or replaced. Stretch and ChangeBitDepth fill a
 * separate target and move it in at the end, so a failure leaves the old picture. Draw converts
 * the block to a wxBitmap once and keeps it, so code that alters pixels must end in Changed, or
 * the old bitmap is drawn again.
 */
#include "controls/CPicture.h"

#include "platform/imagecodec/ImageCodec.h"
#include "platform/imagecodec/Palette.h"

#include <wx/dc.h>

#include <cstring>
#include <filesystem>

using imagecodec::Rgb;

namespace {

std::filesystem::path ToPath(const wxString& path) { return std::filesystem::path(path.utf8_string()); }

// The order counts: a palette of up to 16 entries takes the first ones at full strength, so two
// colours give white and black.
constexpr Rgb kFixedColours[16] = {
    {255, 255, 255}, {0, 0, 0},     {255, 0, 0},     {0, 0, 255},     {0, 255, 0},   {150, 150, 150},
    {255, 255, 0},   {0, 150, 150}, {150, 0, 150},   {150, 150, 0},   {0, 255, 255}, {255, 0, 255},
    {255, 120, 120}, {120, 255, 120}, {120, 120, 255}, {90, 90, 90},
};

}  // namespace

CPicture::CPicture() { Reset(); }

CPicture::~CPicture() = default;

CPicture::CPicture(const CPicture& other) { Copy(other); }

CPicture& CPicture::operator=(const CPicture& other) {
    Copy(other);
    return *this;
}

// The name is saved first because Free clears it.
void CPicture::Reset(bool keepName) {
    const wxString name = m_strFileName;
    Free();
    m_nLastError = 0;
    m_nColorTableBytes = m_nWidth = m_nHeight = m_nPlanes = m_nBitCount = m_nColors = 0;
    m_nFileType = m_nDrawX = m_nDrawY = 0;
    m_nPaletteMethod = kFixed;
    m_nJpegQuality = 50;
    if (keepName) m_strFileName = name;
}

// Sizes, depth and file type keep their old values here; Reset or a failed ReadInfo brings the
// sizes to 0. IsLoaded, not the width, therefore tells whether there is a picture.
void CPicture::Free() {
    m_image.clear();
    m_image.shrink_to_fit();
    m_strFileName.clear();
    m_reductionPalette.clear();
    m_bitmapCache.reset();
}

void CPicture::Changed() { m_bitmapCache.reset(); }

// A block whose headers can't be read is emptied, which makes IsLoaded false; Load relies on that
// after decoding. Success clears the last error.
void CPicture::ReadInfo() {
    imagecodec::DibInfo info;
    if (!imagecodec::ReadInfo(m_image, info)) {
        m_image.clear();
        m_nWidth = m_nHeight = m_nBitCount = m_nColors = m_nColorTableBytes = m_nPlanes = 0;
        m_nLastError = kErrNoImage;
        return;
    }
    m_nWidth = info.width;
    m_nHeight = info.height;
    m_nPlanes = 1;
    m_nBitCount = info.bitCount;
    m_nColors = info.colours;
    m_nLastError = 0;
}

void CPicture::CreateDisplayPalette() {
    // Only the colour-table size is kept: the screen is read as true colour.
    m_nColorTableBytes = m_nBitCount <= 8 ? 4 * m_nColors : 0;
}

bool CPicture::Load(const wxString& path, wxDC* dc, int x, int y) {
    const int type = imagecodec::FileType(ToPath(path));
    if (type == imagecodec::kUnknown) {
        m_nLastError = kErrUnknownType;
        return false;
    }
    // From here the old picture is gone, even if decoding fails; an unknown file type has returned
    // earlier and left it in place.
    Free();
    m_strFileName = path;
    m_nFileType = type;
    m_image = imagecodec::Load(imagecodec::FileKind(type), ToPath(path));
    if (m_image.empty()) {
        ReadInfo();  // no image: the sizes go to 0
        // Must follow ReadInfo, which may have just stored kErrNoImage: a code from the codec
        // takes precedence.
        m_nLastError = imagecodec::LastError() != 0 ? imagecodec::LastError() : kErrNoImage;
        return false;
    }
    ReadInfo();
    if (!IsLoaded()) return false;
    CreateDisplayPalette();
    if (dc) Draw(*dc, x, y);
    return true;
}

bool CPicture::Save(const wxString& path, int fileType) {
    if (fileType == -1) fileType = TypeFromExtension(path);
    if (fileType < imagecodec::kBmp || fileType > imagecodec::kTif) return false;
    if (!IsLoaded()) {
        m_nLastError = kErrNoImage;
        return false;
    }
    m_nFileType = fileType;
    m_strFileName = path;
    if (!imagecodec::Save(imagecodec::FileKind(fileType), ToPath(path), m_image, m_nJpegQuality)) {
        m_nLastError = imagecodec::LastError();
        return false;
    }
    return true;
}

wxImage CPicture::ToImage() const {
    wxImage image;
    if (IsLoaded()) imagecodec::ToImage(m_image, image);
    return image;
}

bool CPicture::Draw(wxDC& dc, int x, int y) {
    if (!IsLoaded()) {
        m_nLastError = kErrNoImage;
        return false;
    }
    // -1 keeps the last position, so Draw(dc) alone repaints in the same place.
    if (x != -1) m_nDrawX = x;
    if (y != -1) m_nDrawY = y;
    if (!m_bitmapCache) {
        const wxImage image = ToImage();
        if (!image.IsOk()) {
            m_nLastError = kErrDrawLines;
            return false;
        }
        m_bitmapCache.emplace(image);
    }
    dc.DrawBitmap(*m_bitmapCache, m_nDrawX, m_nDrawY, false);
    m_nLastError = 0;
    return true;
}

bool CPicture::SelectPalette(wxDC&) {
    if (!IsLoaded()) {
        m_nLastError = kErrNoImage;
        return false;
    }
    return true;
}

int CPicture::RowBytes(int bitCount, int width) { return int(imagecodec::RowBytes(bitCount, width)); }

// Compares the last four characters, dot included: "a.tif" gives 6, while "a.jpeg" ends in "JPEG"
// and gives -1. The array's order must follow imagecodec::FileKind, as Save casts the number to
// it.
int CPicture::TypeFromExtension(const wxString& path) {
    if (path.length() < 4) return -1;
    const wxString ext = path.Right(4).Upper();
    static const char* const kExt[] = {".BMP", ".GIF", ".PCX", ".TGA", ".JPG", ".TIF"};
    for (int i = 0; i < 6; ++i)
        if (ext == kExt[i]) return i + 1;
    return -1;
}

bool CPicture::Stretch(int width, int height) {
    if (width == m_nWidth && height == m_nHeight && IsLoaded()) return true;
    if (!IsLoaded()) {
        m_nLastError = kErrNoImage;
        return false;
    }
    imagecodec::Block target = imagecodec::MakeBlock(width, height, m_nBitCount);
    if (target.empty()) {
        m_nLastError = kErrNoMemory;
        return false;
    }
    imagecodec::DibInfo src, dst;
    imagecodec::ReadInfo(m_image, src);
    imagecodec::ReadInfo(target, dst);
    // The headers come with the new block (sizes recomputed); only the colour table is copied.
    std::memcpy(target.data() + imagecodec::kHeadersSize, m_image.data() + imagecodec::kHeadersSize,
                4 * size_t(src.colours));
    const int bytesPerPixel = m_nBitCount / 8;
    for (int i = 0; i < height; ++i) {
        // Nearest-neighbour sampling, rounding down: from 4 rows to 2, row 1 reads row 1 * 4 / 2 =
        // 2. The product is 64-bit so that large sizes don't overflow.
        const int srcTop = int(int64_t(i) * src.height / height);
        // Rows lie bottom-up in the block, so row i from the top is stored at height - 1 - i.
        const uint8_t* s = m_image.data() + src.pixelOffset + size_t(src.height - 1 - srcTop) * src.rowBytes;
        uint8_t* d = target.data() + dst.pixelOffset + size_t(height - 1 - i) * dst.rowBytes;
        for (int j = 0; j < width; ++j) {
            const int sx = int(int64_t(j) * src.width / width);
            // Up to 8 bits, pixels can share a byte and go by index; deeper ones are whole bytes.
            if (m_nBitCount <= 8)
                imagecodec::SetPixelIndex(d, m_nBitCount, j, imagecodec::PixelIndex(s, m_nBitCount, sx));
            else
                std::memcpy(d + size_t(j) * bytesPerPixel, s + size_t(sx) * bytesPerPixel, bytesPerPixel);
        }
    }
    m_image = std::move(target);
    ReadInfo();
    Changed();
    return true;
}

bool CPicture::FlipVertical() {
    if (!IsLoaded()) {
        m_nLastError = kErrNoImage;
        return false;
    }
    imagecodec::DibInfo info;
    imagecodec::ReadInfo(m_image, info);
    uint8_t* pixels = m_image.data() + info.pixelOffset;
    // Half the height is enough, as each step swaps two rows: with 5 rows, 0 and 4, then 1 and 3
    // change places and row 2 stays.
    for (int i = 0; i < info.height / 2; ++i)
        std::swap_ranges(pixels + size_t(i) * info.rowBytes, pixels + size_t(i + 1) * info.rowBytes,
                         pixels + size_t(info.height - 1 - i) * info.rowBytes);
    m_nLastError = 0;
    Changed();
    return true;
}

int CPicture::NearestColor(int r, int g, int b, const std::vector<Rgb>& table) {
    return imagecodec::NearestColor({uint8_t(r), uint8_t(g), uint8_t(b)}, table);
}

// Repeats the 16 base colours in ever darker groups. 256 entries make 16 groups, and entry 16, the
// first of group 1, is white at 15/16: 255 * 15 / 16 = 239. The number of groups is rounded up, so
// 17 entries already make 2.
std::vector<Rgb> CPicture::FixedPalette(int count) {
    std::vector<Rgb> palette;
    if (count <= 0) return palette;
    const int groups = (count + 15) / 16;
    for (int i = 0; i < count; ++i) {
        const int g = i / 16;
        const Rgb c = kFixedColours[i % 16];
        palette.push_back({uint8_t(c.r * (groups - g) / groups), uint8_t(c.g * (groups - g) / groups),
                           uint8_t(c.b * (groups - g) / groups)});
    }
    return palette;
}

std::vector<Rgb> CPicture::PopularityPalette(int count) {
    std::vector<Rgb> colours;
    if (!imagecodec::Popularity(m_image, count, colours)) return FixedPalette(count);
    return colours;
}

std::vector<Rgb> CPicture::MedianCutPalette(int count) {
    std::vector<Rgb> colours;
    if (!imagecodec::MedianCut(m_image, count, colours)) return FixedPalette(count);
    return colours;
}

std::vector<Rgb> CPicture::BuildPalette(int count) {
    std::vector<Rgb> palette;
    switch (m_nPaletteMethod) {
        case kPopularity: palette = PopularityPalette(count); break;
        case kMedianCut: palette = MedianCutPalette(count); break;
        default: palette = FixedPalette(count); break;
    }
    // The exact size matters: ChangeBitDepth reads entries 0 to count - 1 of the result.
    palette.resize(size_t(count));  // a picture with fewer colours: black entries after them
    return palette;
}

bool CPicture::ChangeBitDepth(int bitCount) {
    if (!imagecodec::IsValidBitCount(bitCount)) return false;
    if (!IsLoaded()) {
        m_nLastError = kErrNoImage;
        return false;
    }
    if (bitCount == m_nBitCount) return true;
    imagecodec::Block target = imagecodec::MakeBlock(m_nWidth, m_nHeight, bitCount);
    if (target.empty()) {
        m_nLastError = kErrNoMemory;
        return false;
    }
    imagecodec::DibInfo src, dst;
    imagecodec::ReadInfo(m_image, src);
    imagecodec::ReadInfo(target, dst);

    std::vector<Rgb> table;
    // Only paletted targets need a table. A source with its own table hands on its first entries;
    // one without gets a table from BuildPalette.
    if (dst.colours > 0) {
        if (src.colours > 0) {
            // Never more entries than the target holds; missing ones stay black.
            for (int i = 0; i < dst.colours; ++i)
                table.push_back(i < src.colours ? imagecodec::TableEntry(m_image, i) : Rgb{});
        } else {
            // BuildPalette may read m_image, so it must run before the new block is moved in.
            m_reductionPalette = BuildPalette(dst.colours);
            table = m_reductionPalette;
        }
        for (int i = 0; i < dst.colours; ++i) imagecodec::SetTableEntry(target, i, table[size_t(i)]);
    }

    for (int row = 0; row < m_nHeight; ++row) {
        uint8_t* d = target.data() + dst.pixelOffset + size_t(row) * dst.rowBytes;
        for (int x = 0; x < m_nWidth; ++x) {
            const Rgb c = imagecodec::PixelColour(m_image, src, x, row);
            switch (bitCount) {
                case 1: case 4: case 8:
                    imagecodec::SetPixelIndex(d, bitCount, x, NearestColor(c.r, c.g, c.b, table));
                    break;
                case 16:
                    // Five bits a channel, red highest: 255 >> 3 = 31, so pure red is stored as 31
                    // << 10 = 31744.
                    imagecodec::Put16(d + 2 * x, uint16_t((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)));
                    break;
                case 24:
                    d[3 * x] = c.b;
                    d[3 * x + 1] = c.g;
                    d[3 * x + 2] = c.r;
                    break;
                default:
                    d[4 * x] = c.b;
                    d[4 * x + 1] = c.g;
                    d[4 * x + 2] = c.r;
                    d[4 * x + 3] = 0;
                    break;
            }
        }
    }
    m_image = std::move(target);
    // The order is needed: CreateDisplayPalette works from the depth and colour count that
    // ReadInfo takes from the new block.
    ReadInfo();
    CreateDisplayPalette();
    Changed();
    return true;
}

void CPicture::Copy(const CPicture& other) {
    if (&other == this) return;
    m_nLastError = other.m_nLastError;
    m_nDisplayPlanes = other.m_nDisplayPlanes;
    m_nDisplayBits = other.m_nDisplayBits;
    m_nColorTableBytes = other.m_nColorTableBytes;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_nPlanes = other.m_nPlanes;
    m_nBitCount = other.m_nBitCount;
    m_nColors = other.m_nColors;
    m_nFileType = other.m_nFileType;
    m_nDrawX = other.m_nDrawX;
    m_nDrawY = other.m_nDrawY;
    m_nJpegQuality = other.m_nJpegQuality;
    m_nPaletteMethod = other.m_nPaletteMethod;
    m_image = other.m_image;  // vectors copy their bytes: nothing is shared
    m_strFileName = other.m_strFileName;
    m_reductionPalette = other.m_reductionPalette;
    // The bitmap held here shows the pixels just overwritten; the next Draw builds a new one.
    m_bitmapCache.reset();
}

// Returns the start of the whole block, headers first; the pixel rows begin at its pixelOffset.
// The pointer holds only until the block is replaced, as by Load, Stretch, Free or a conversion,
// and a caller that writes through it must call UnlockBits so that Draw shows the change.
uint8_t* CPicture::LockBits(int* rowBytes, int targetBits, int* targetRowBytes, int targetWidth) {
    if (!IsLoaded()) {
        m_nLastError = kErrNoImage;
        return nullptr;
    }
    // A depth that IsValidBitCount rejects asks for no conversion; the picture stays as it is.
    if (imagecodec::IsValidBitCount(targetBits) && targetBits != m_nBitCount && !ChangeBitDepth(targetBits))
        return nullptr;
    if (rowBytes) *rowBytes = RowBytes(m_nBitCount, m_nWidth);
    if (targetRowBytes) *targetRowBytes = RowBytes(targetBits, targetWidth < 0 ? m_nWidth : targetWidth);
    return m_image.data();
}
