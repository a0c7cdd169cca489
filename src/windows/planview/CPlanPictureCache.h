// The plan as it lies under the plan aids (the ground, the background picture, the terrain's
// marks, the elements and the labels), kept as a picture of the window's visible area. Each
// paint runs the drawing code into a recorder, which costs little; only when the record
// differs from the one the kept picture was drawn from is the picture drawn again (by the
// same code): only where the differing calls can touch it while that is less than half the
// picture (by the calls that touch it there), else whole. Otherwise the picture is copied 1:1.
// Whatever changes what the plan shows therefore changes the record: no change has to be
// announced. The drawing covers its area: it starts by filling it.
#pragma once

#include "planview/CDrawingRecorder.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <functional>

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
    // Whether the last Draw copied the kept picture, or drew it again only where it changed
    // (the device pixels of the picture, its corner at the area's).
    bool LastDrawWasCopy() const { return m_lastWasCopy; }
    bool LastDrawWasPartial() const { return m_lastWasPartial; }
    const wxRect& GetLastChange() const { return m_lastChange; }
    void Clear();

private:
    void DrawWhole(wxDC& dc, const wxRect& area, const Painter& paint);

    CBitmapHashes m_hashes;
    wxBitmap m_picture;
    wxBitmap m_scratch;  // where a change is drawn again
    wxRect m_area;
    CDrawingRecord m_record;  // what the picture was drawn from; empty: nothing kept
    wxRect m_lastChange;
    bool m_enabled = true;
    bool m_lastWasCopy = false;
    bool m_lastWasPartial = false;
};
