/*
 * Cuts a strip into four recoloured pictures and hands them to the native button. LoadBitmaps
 * works before and after the window exists, but passes the pictures on only in the second case, so
 * AutoLoad calls it on both sides of Create. A change of system colours starts again from the
 * stored strip id, because the recoloured pictures no longer hold the colours to be replaced.
 */
#include "planview/CMappedBitmapButton.h"

#include "resources/PreviewBitmaps.h"

#include <wx/image.h>
#include <wx/settings.h>

namespace {

// The button palette's greys and black as the system paints buttons now.
wxImage MapButtonColours(wxImage image) {
    struct Mapping {
        unsigned char r, g, b;
        wxSystemColour to;
    };
    static const Mapping mappings[] = {{192, 192, 192, wxSYS_COLOUR_BTNFACE},
                                       {128, 128, 128, wxSYS_COLOUR_BTNSHADOW},
                                       {255, 255, 255, wxSYS_COLOUR_BTNHIGHLIGHT},
                                       {0, 0, 0, wxSYS_COLOUR_BTNTEXT}};
    unsigned char* p = image.GetData();
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    wxColour to[4];
    for (int i = 0; i < 4; ++i) to[i] = wxSystemSettings::GetColour(mappings[i].to);
    for (size_t i = 0; i < pixels; ++i, p += 3) {
        for (int m = 0; m < 4; ++m) {
            // Only exact matches are replaced; a pixel of 193, 192, 192 keeps its colour.
            if (p[0] != mappings[m].r || p[1] != mappings[m].g || p[2] != mappings[m].b) continue;
            p[0] = to[m].Red();
            p[1] = to[m].Green();
            p[2] = to[m].Blue();
            // Stops at the first match, or a pixel just set to white as the button face would be
            // mapped again as the highlight.
            break;
        }
    }
    return image;
}

}  // namespace

int CMappedBitmapButton::PictureFor(bool pressed, bool focused, bool disabled) {
    if (pressed) return 1;
    if (focused) return 2;
    if (disabled) return 3;
    return 0;
}

bool CMappedBitmapButton::LoadBitmaps(int bitmapId) {
    m_nBitmapId = bitmapId;
    const wxBitmap strip = res::LoadPreviewStrip(bitmapId);
    if (!strip.IsOk() || strip.GetWidth() < 4) return false;
    const wxImage mapped = MapButtonColours(strip.ConvertToImage());
    // Whole division drops leftover columns: a strip 62 pixels wide gives four pictures of 15 and
    // loses the last 2.
    const int w = mapped.GetWidth() / 4, h = mapped.GetHeight();
    for (int i = 0; i < 4; ++i) m_pictures[static_cast<size_t>(i)] = wxBitmap(mapped.GetSubImage(wxRect(i * w, 0, w, h)));
    if (GetHandle()) {
        SetBitmapLabel(m_pictures[0]);
        SetBitmapPressed(m_pictures[1]);
        SetBitmapFocus(m_pictures[2]);
        SetBitmapDisabled(m_pictures[3]);
        Refresh();
    }
    return true;
}

void CMappedBitmapButton::SizeToContent() {
    if (m_pictures[0].IsOk()) SetSize(m_pictures[0].GetSize() + wxSize(4, 4));
}

bool CMappedBitmapButton::AutoLoad(int id, wxWindow* parent, int bitmapId, const wxPoint& pos) {
    const bool loaded = LoadBitmaps(bitmapId);
    // The 1 x 1 bitmap lets the window be created even when the strip did not load; the method
    // still returns false then.
    if (!Create(parent, id, m_pictures[0].IsOk() ? m_pictures[0] : wxBitmap(1, 1), pos, wxDefaultSize, wxBU_EXACTFIT))
        return false;
    if (!loaded) return false;
    LoadBitmaps(bitmapId);
    SizeToContent();
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CMappedBitmapButton::OnSysColourChanged, this);
    return true;
}

void CMappedBitmapButton::OnSysColourChanged(wxSysColourChangedEvent& event) {
    event.Skip();
    if (m_pictures[3].IsOk()) LoadBitmaps(m_nBitmapId);
}
