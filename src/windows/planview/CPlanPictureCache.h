// The plan as it lies under the plan aids (the ground, the background picture, the terrain's
// marks, the elements and the labels), kept as a picture of the window's visible area. Each
// paint runs the drawing code into a recorder, which costs little; only when the record
// differs from the one the kept picture was drawn from is the picture drawn again (by the
// same code, into the picture). Otherwise the picture is copied 1:1. Whatever changes what
// the plan shows therefore changes the record: no change has to be announced.
#pragma once

#include "planview/CDrawingRecorder.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <functional>
#include <string>

class wxDC;

class CPlanPictureCache {
public:
    using Painter = std::function<void(wxDC&)>;

    // Puts the picture `paint` draws over `area` (logical pixels of `dc`) into `dc`, which
    // then stands in the state the drawing left it in.
    void Draw(wxDC& dc, const wxRect& area, const Painter& paint);
    // Off: every paint draws straight into its surface, as a kept picture would be drawn.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    // Whether the last Draw copied the kept picture.
    bool LastDrawWasCopy() const { return m_lastWasCopy; }
    void Clear();

private:
    CBitmapHashes m_hashes;
    wxBitmap m_picture;
    wxRect m_area;
    std::string m_record;  // what the picture was drawn from; empty: nothing kept
    bool m_enabled = true;
    bool m_lastWasCopy = false;
};
