// A drawing surface that writes down what is drawn on it: every drawing call with its
// coordinates, and every pen, brush, font, colour, mode, clipping and mapping it is made with,
// bitmaps by their size and content. Two records are equal exactly when the same calls were
// made in the same state, so a picture drawn from one record is the picture of the other.
// A call whose result the record cannot describe (a copy from another surface, a flood fill,
// reading a pixel) makes the record unrepeatable.
//
// Text is measured by a reference surface, so the drawing code lays out its texts as it would
// there; the recorder can also draw each call into that surface as it writes it down.
#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// Hashes of the pixels of bitmaps, remembered by the bitmap for the records that follow: a
// plan draws the same background and patterns paint after paint. Each bitmap is held, so its
// pixels stay as they were hashed (drawing into a shared bitmap unshares it first) and no
// other bitmap can take its place. A bitmap unused for two records is let go.
class CBitmapHashes {
public:
    std::uint64_t Of(const wxBitmap& bitmap);
    void StartRecord();

private:
    using Kept = std::map<const wxObjectRefData*, std::pair<wxBitmap, std::uint64_t>>;
    Kept m_current, m_previous;
};

class CDrawingRecorder : public wxDC {
public:
    // Starts in the state of `reference` (pen, brush, font, colours, modes and mapping).
    // With `drawInto`, every call is also made on `reference`. Without `hashes` the recorder
    // keeps its own for the one record.
    explicit CDrawingRecorder(wxDC& reference, bool drawInto = false, CBitmapHashes* hashes = nullptr);

    const std::string& GetRecord() const;
    // False when a call was made whose picture the record does not determine.
    bool IsRepeatable() const;
    // The state the drawing left behind goes to `dc`: pen, brush, font, colours and modes.
    void CopyStateTo(wxDC& dc) const;
};
