// The program's one image class: a picture held as a complete BMP file image in memory,
// loaded from and saved to six formats, drawn, resized, converted and copied.
#pragma once

#include "platform/imagecodec/Dib.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

class wxDC;

class CPicture {
public:
    enum ErrorCode {
        kErrNone = 0,
        kErrUnknownType = -200,
        kErrNoImage = -201,
        kErrPalette = -202,
        kErrDrawLines = -204,
        kErrNoMemory = -50,
        kErrLock = -51,
    };
    enum PaletteMethod { kPopularity = 0, kMedianCut = 1, kFixed = 2 };

    CPicture();
    ~CPicture();
    CPicture(const CPicture& other);
    CPicture& operator=(const CPicture& other);

    void Reset(bool keepName = false);
    bool Load(const wxString& path, wxDC* dc = nullptr, int x = -1, int y = -1);
    bool Save(const wxString& path, int fileType = -1);
    bool Draw(wxDC& dc, int x = -1, int y = -1);
    bool SelectPalette(wxDC& dc);
    bool Stretch(int width, int height);
    bool ChangeBitDepth(int bitCount);
    bool FlipVertical();
    void Copy(const CPicture& other);
    void Free();

    bool IsLoaded() const { return !m_image.empty(); }
    int GetHeight() const { return m_nHeight; }
    int GetWidth() const { return m_nWidth; }
    int GetBitCount() const { return m_nBitCount; }
    int GetColourCount() const { return m_nColors; }
    int GetFileType() const { return m_nFileType; }
    int GetLastError() const { return m_nLastError; }
    const wxString& GetFileName() const { return m_strFileName; }
    void SetPaletteMethod(int method) { m_nPaletteMethod = method; }
    void SetJpegQuality(int quality) { m_nJpegQuality = quality; }

    // Direct access to the block. When `targetBits` differs from the picture's depth the
    // picture is converted first, so a caller that reads 24-bit rows gets 24-bit rows.
    uint8_t* LockBits(int* rowBytes, int targetBits, int* targetRowBytes, int targetWidth = -1);
    // Ends a caller's direct changes: the next draw shows them.
    void UnlockBits() { Changed(); }
    const imagecodec::Block& Block() const { return m_image; }

    // The picture as an RGB image (empty image when none is loaded).
    wxImage ToImage() const;

    static int RowBytes(int bitCount, int width);
    static int TypeFromExtension(const wxString& path);
    static int NearestColor(int r, int g, int b, const std::vector<imagecodec::Rgb>& table);
    static std::vector<imagecodec::Rgb> FixedPalette(int count);

private:
    void ReadInfo();
    void CreateDisplayPalette();
    std::vector<imagecodec::Rgb> BuildPalette(int count);
    std::vector<imagecodec::Rgb> PopularityPalette(int count);
    std::vector<imagecodec::Rgb> MedianCutPalette(int count);
    void Changed();

    int m_nLastError = 0;
    int m_nDisplayPlanes = 1;
    int m_nDisplayBits = 24;
    int m_nColorTableBytes = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPlanes = 0;
    int m_nBitCount = 0;
    int m_nColors = 0;
    int m_nFileType = 0;
    int m_nDrawX = 0;
    int m_nDrawY = 0;
    int m_nJpegQuality = 50;
    int m_nPaletteMethod = kFixed;
    // X11 displays are true colour, so no display palette is ever realised; the drawing
    // cache takes its place.
    std::optional<wxBitmap> m_bitmapCache;
    imagecodec::Block m_image;
    wxString m_strFileName;
    std::vector<imagecodec::Rgb> m_reductionPalette;
};
