// A drawing surface that writes down what is drawn on it (a CDrawingRecord): every drawing
// call with its coordinates and the pen, brush, font, colours, modes, clipping and mapping it
// is made in, bitmaps by their size and content, and the box of the device pixels it can
// touch. A call whose result the record cannot describe (a copy from another surface, a flood
// fill, reading a pixel) makes the record unrepeatable.
//
// Text is measured by a reference surface, so the drawing code lays out its texts as it would
// there; the recorder can also draw each call into that surface as it writes it down, or only
// the calls whose boxes meet a rectangle: those, made whole and unclipped as they are, make
// every pixel in it as the whole drawing does. (A clipped call is not the same: the rasteriser
// takes other paths for a shape it cuts and rounds some of its edge pixels otherwise.)
#pragma once

#include "planview/CDrawingRecord.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

#include <cstdint>
#include <map>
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
    // With `drawInto`, every call is also made on `reference`, or with a `within` (device
    // pixels) that is not empty every call whose box meets it. Without `hashes` the recorder keeps its own for the one
    // record.
    explicit CDrawingRecorder(wxDC& reference, bool drawInto = false, CBitmapHashes* hashes = nullptr,
                              const wxRect& within = wxRect());

    const CDrawingRecord& GetRecord() const;
    // The record, handed over: the recorder then holds an empty one.
    CDrawingRecord TakeRecord();
    // False when a call was made whose picture the record does not determine.
    bool IsRepeatable() const;
    // The state the drawing left behind goes to `dc`: pen, brush, font, colours and modes.
    void CopyStateTo(wxDC& dc) const;
};
