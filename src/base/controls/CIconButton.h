// A push button with a bitmap (masked by a colour) and an optional caption, laid out by flags.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

class CIconButton : public wxControl {
public:
    enum Layout {
        kCaption = 0x01,         // the caption is drawn
        kImageRight = 0x02,      // the image stands at the right edge
        kCentreVertical = 0x04,
        kImageBottom = 0x08,
        kCentreHorizontal = 0x10,
        kCaptionFocus = 0x20,    // the focus rectangle is the caption's
        kDefaultLayout = 0x25,
    };

    CIconButton(wxWindow* parent, wxWindowID id, const wxString& label = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    bool SetBitmap(const wxBitmap& bitmap, const wxColour& mask = wxColour(255, 0, 255));
    void SetStyle(int flags);

    struct Rects {
        wxRect image, caption, focus;
    };
    // Where image, caption and focus rectangle go in a client area.
    static Rects LayoutRects(int flags, const wxSize& client, const wxSize& image);

private:
    void OnPaint(wxPaintEvent& event);
    void OnDown(wxMouseEvent& event);
    void OnUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    wxSize DoGetBestSize() const override;

    wxBitmap m_bitmap, m_disabled;
    int m_nFlags = kDefaultLayout;
    bool m_bPressed = false;
};
