// A flat push button showing an icon: the "out" icon at rest, the "in" icon with a raised
// frame while the mouse is over it, sunken and moved by a pixel while pressed.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

class CFlatIconButton : public wxControl {
public:
    CFlatIconButton(wxWindow* parent, wxWindowID id, const wxString& label = wxString(),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(24, 24));
    ~CFlatIconButton() override;

    // `out` is the icon at rest; without one the "in" icon serves both.
    void SetIcon(const wxBitmap& in, const wxBitmap& out = wxNullBitmap);
    void SetFlat(bool flat);
    void SetShowText(bool show);
    void SetDefault(bool isDefault) { m_bIsDefault = isDefault; }

    enum class Frame { None, Raised, Sunken };
    struct Look {
        bool inIcon;
        Frame frame;
        int offset;
    };
    // What the flat button shows for its state.
    static Look LookFor(bool hover, bool pressed, bool enabled, bool border);

    bool IsHovering() const { return m_bHover; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnDown(wxMouseEvent& event);
    void OnUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    wxSize DoGetBestSize() const override;
    bool AcceptsFocus() const override { return !m_bFlat; }

    wxBitmap m_iconIn, m_iconOut;
    bool m_bFlat = true;
    bool m_bDrawBorder = true;
    bool m_bShowText = true;
    int m_nIconPlacement = 0;  // 0 left of the caption, 1 above it
    bool m_bHover = false;
    bool m_bPressed = false;
    bool m_bIsDefault = false;
};
