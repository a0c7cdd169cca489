/*
 * The mouse and focus handlers only change the hover and pressed flags and ask for a repaint;
 * OnPaint turns the flags into a Look through LookFor and draws everything from it. A press
 * captures the mouse, so the release arrives here even when the pointer has left the button, and
 * only a release inside sends wxEVT_BUTTON. With the flat style off, OnPaint draws a bevelled push
 * button instead of the hover frame.
 */
#include "controls/CFlatIconButton.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {
wxColour Sys(wxSystemColour c) { return wxSystemSettings::GetColour(c); }

// DrawLine leaves out its end point, so the last line runs one pixel past the left edge to fill
// the bottom-left corner. The top-right and bottom-left corners get the `bottomRight` colour.
void Frame3D(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
    dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft() - 1, r.GetBottom());
}
}  // namespace

CFlatIconButton::CFlatIconButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                 const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE) {
    SetLabel(label);
    // wxAutoBufferedPaintDC needs this style. OnPaint clears the whole client area itself, so no
    // separate erase is wanted.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CFlatIconButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CFlatIconButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CFlatIconButton::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CFlatIconButton::OnDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CFlatIconButton::OnDown, this);  // fast clicks each count
    Bind(wxEVT_LEFT_UP, &CFlatIconButton::OnUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CFlatIconButton::OnCaptureLost, this);
    Bind(wxEVT_KILL_FOCUS, &CFlatIconButton::OnKillFocus, this);
}

CFlatIconButton::~CFlatIconButton() {
    // A panel may be destroyed while its button holds the mouse.
    if (HasCapture()) ReleaseMouse();
}

namespace {
// Icons without a mask of their own are keyed by magenta, as all the program's icons are.
wxBitmap Masked(const wxBitmap& icon) {
    wxBitmap masked = icon;
    // A bitmap with its own mask or alpha keeps it, and an invalid one passes through unchanged.
    // The bitmap owns the mask once it is set.
    if (masked.IsOk() && !masked.GetMask() && !masked.HasAlpha())
        masked.SetMask(new wxMask(masked, wxColour(255, 0, 255)));
    return masked;
}
}  // namespace

void CFlatIconButton::SetIcon(const wxBitmap& in, const wxBitmap& out) {
    m_iconIn = Masked(in);
    m_iconOut = out.IsOk() ? Masked(out) : m_iconIn;
    Refresh(false);
}

// The flag reaches beyond drawing: AcceptsFocus refuses the keyboard focus while flat, and OnEnter
// lights up only a flat button.
void CFlatIconButton::SetFlat(bool flat) {
    m_bFlat = flat;
    Refresh(false);
}

void CFlatIconButton::SetShowText(bool show) {
    m_bShowText = show;
    Refresh(false);
}

// The order of the tests matters. OnDown sets hover together with pressed, so testing hover first
// would hide the sunken look; disabled overrides both.
CFlatIconButton::Look CFlatIconButton::LookFor(bool hover, bool pressed, bool enabled, bool border) {
    if (!enabled) return {false, Frame::None, 0};
    if (pressed) return {true, border ? Frame::Sunken : Frame::None, 1};
    if (hover) return {true, border ? Frame::Raised : Frame::None, 0};
    return {false, Frame::None, 0};
}

// Four pixels on each side of the icon, so 16 x 16 asks for 24 x 24. The caption is not counted.
wxSize CFlatIconButton::DoGetBestSize() const {
    const wxSize icon = m_iconIn.IsOk() ? m_iconIn.GetSize() : wxSize(16, 16);
    return icon + wxSize(8, 8);
}

void CFlatIconButton::OnEnter(wxMouseEvent& event) {
    // A drag that began elsewhere doesn't light the button; coming back with its own press still
    // held does.
    if (IsEnabled() && m_bFlat && wxTheApp->IsActive() && (!event.LeftIsDown() || m_bPressed)) {
        m_bHover = true;
        Refresh(false);
    }
    event.Skip();
}

void CFlatIconButton::OnLeave(wxMouseEvent& event) {
    if (m_bHover) {
        // Only the hover goes. A held press stays, so OnUp can still finish it and release the
        // mouse.
        m_bHover = false;
        Refresh(false);
    }
    event.Skip();
}

void CFlatIconButton::OnDown(wxMouseEvent&) {
    if (!IsEnabled()) return;
    m_bPressed = true;
    m_bHover = true;
    // Captures and releases must pair up, so a press that arrives while the mouse is already held
    // doesn't capture again.
    if (!HasCapture()) CaptureMouse();
    Refresh(false);
}

void CFlatIconButton::OnUp(wxMouseEvent& event) {
    // A release without a press of its own, such as one after a lost capture, is no click.
    if (!m_bPressed) return;
    m_bPressed = false;
    if (HasCapture()) ReleaseMouse();
    const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
    m_bHover = inside;
    Refresh(false);
    // The click goes out last, with the flags settled and the mouse released, so a handler that
    // opens a dialog doesn't find the mouse still captured here.
    if (inside) {
        wxCommandEvent click(wxEVT_BUTTON, GetId());
        click.SetEventObject(this);
        ProcessWindowEvent(click);
    }
}

// The capture is already gone at this point, so only the flags are reset; releasing here would be
// one release too many.
void CFlatIconButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_bPressed = false;
    m_bHover = false;
    Refresh(false);
}

void CFlatIconButton::OnKillFocus(wxFocusEvent& event) {
    if (m_bHover) {
        m_bHover = false;
        Refresh(false);
    }
    // The toolkit does its own focus work on this event, so it has to be passed on.
    event.Skip();
}

void CFlatIconButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxRect client(GetClientSize());
    dc.SetBackground(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const bool enabled = IsEnabled();
    Look look = LookFor(m_bHover, m_bPressed, enabled, m_bDrawBorder);
    if (!m_bFlat) {
        // The classic push button.
        if (HasFocus() || m_bIsDefault) {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(client);
        }
        wxRect inner = client;
        // One pixel smaller when the black outline is there, so the bevel doesn't paint over it.
        inner.Deflate(HasFocus() || m_bIsDefault ? 1 : 0);
        if (m_bPressed) {
            dc.SetPen(wxPen(Sys(wxSYS_COLOUR_BTNSHADOW)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(inner);
        } else {
            Frame3D(dc, inner, Sys(wxSYS_COLOUR_BTNHIGHLIGHT), Sys(wxSYS_COLOUR_3DDKSHADOW));
            Frame3D(dc, wxRect(inner).Deflate(1), Sys(wxSYS_COLOUR_3DLIGHT), Sys(wxSYS_COLOUR_BTNSHADOW));
        }
        // The frame in the Look belongs to the flat style. Dropping it keeps the bevel just drawn,
        // while the icon choice and the pressed offset still apply.
        look.frame = Frame::None;
    }
    if (look.frame == Frame::Raised) Frame3D(dc, client, Sys(wxSYS_COLOUR_BTNHIGHLIGHT), Sys(wxSYS_COLOUR_BTNSHADOW));
    if (look.frame == Frame::Sunken) Frame3D(dc, client, Sys(wxSYS_COLOUR_BTNSHADOW), Sys(wxSYS_COLOUR_BTNHIGHLIGHT));

    const wxBitmap& icon = look.inIcon ? m_iconIn : m_iconOut;
    const wxString caption = m_bShowText ? GetLabel() : wxString();
    wxRect textRect = client;
    if (icon.IsOk()) {
        const wxBitmap shown = enabled ? icon : icon.ConvertToDisabled();
        wxPoint at;
        if (caption.empty()) {
            at = wxPoint((client.width - icon.GetWidth()) / 2, (client.height - icon.GetHeight()) / 2);
        } else if (m_nIconPlacement == 1) {
            at = wxPoint((client.width - icon.GetWidth()) / 2, 3);
            textRect.y += icon.GetHeight() + 3;
            textRect.height -= icon.GetHeight() + 3;
        } else {
            // With a caption, the text is centred in what the icon leaves: in a client 100 wide, a
            // 16-pixel icon covers 3 to 18 and the text gets 81 pixels from 19.
            at = wxPoint(3, (client.height - icon.GetHeight()) / 2);
            textRect.x += icon.GetWidth() + 3;
            textRect.width -= icon.GetWidth() + 3;
        }
        dc.DrawBitmap(shown, at + wxPoint(look.offset, look.offset), true);
    }
    if (!caption.empty()) {
        dc.SetFont(GetFont());
        dc.SetTextForeground(enabled ? Sys(wxSYS_COLOUR_BTNTEXT) : Sys(wxSYS_COLOUR_GRAYTEXT));
        // The caption moves with the icon, so the whole face seems pressed.
        textRect.Offset(look.offset, look.offset);
        dc.DrawLabel(caption, textRect, wxALIGN_CENTER);
    }
    if (HasFocus() && !m_bFlat) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(client).Deflate(3));
    }
}
