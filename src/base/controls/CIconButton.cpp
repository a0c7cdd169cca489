/*
 * SetBitmap and SetStyle store what to show, the mouse handlers keep the pressed flag, and OnPaint
 * draws from these after LayoutRects has placed image, caption and focus rectangle. LayoutRects
 * uses nothing but its arguments, so the placing doesn't depend on the window's state. A press
 * captures the mouse and takes the focus; the click is sent on release, and only when the pointer
 * is still inside.
 */
#include "controls/CIconButton.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {
wxColour Sys(wxSystemColour c) { return wxSystemSettings::GetColour(c); }
}  // namespace

CIconButton::CIconButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE) {
    SetLabel(label);
    // Required by wxAutoBufferedPaintDC, which OnPaint uses to cover the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CIconButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CIconButton::OnDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CIconButton::OnDown, this);
    Bind(wxEVT_LEFT_UP, &CIconButton::OnUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CIconButton::OnCaptureLost, this);
    // The layout follows the client size and the focus adds an outline, so these events repaint
    // the whole button. Each is skipped so the toolkit's own handling still runs.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { Refresh(false); e.Skip(); });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(false); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(false); e.Skip(); });
}

bool CIconButton::SetBitmap(const wxBitmap& bitmap, const wxColour& mask) {
    // An invalid bitmap changes nothing: the earlier image stays.
    if (!bitmap.IsOk()) return false;
    m_bitmap = bitmap;
    m_bitmap.SetMask(new wxMask(m_bitmap, mask));
    // Made after the mask is set, so the grey copy comes from the masked image. It is kept here
    // rather than converted on every paint.
    m_disabled = m_bitmap.ConvertToDisabled();
    Refresh(false);
    return true;
}

void CIconButton::SetStyle(int flags) {
    m_nFlags = flags;
    Refresh(false);
}

// Later flags override earlier ones, so centring beats the right or bottom edge. A 32 x 32 image
// in a 100 x 44 client with kCentreVertical and kCaption sits at (6, 6), and the caption starts at
// 44, 50 wide and 32 high.
CIconButton::Rects CIconButton::LayoutRects(int flags, const wxSize& client, const wxSize& image) {
    Rects r;
    r.image = wxRect(6, 6, image.x, image.y);
    if (flags & kImageRight) r.image.x = client.x - 6 - image.x;
    if (flags & kCentreVertical)
        r.image.y = std::max(4, (client.y - image.y) / 2);
    else if (flags & kImageBottom)
        r.image.y = std::max(6, client.y - 6 - image.y);
    if (flags & kCentreHorizontal) r.image.x = std::max(4, (client.x - image.x) / 2);
    if (flags & kCaption) {
        if (flags & kCentreVertical) {
            // Beside the image, full height.
            const int left = (flags & kImageRight) ? 6 : r.image.GetRight() + 1 + 6;
            const int right = (flags & kImageRight) ? r.image.x - 6 : client.x - 6;
            // GetRight is the last pixel inside the image, hence the extra 1 in `left`. A client
            // too small for a caption gives an empty rectangle, not a negative size.
            r.caption = wxRect(left, 6, std::max(0, right - left), std::max(0, client.y - 12));
        } else {
            // Above or below the image, full width.
            const int top = (flags & kImageBottom) ? 6 : r.image.GetBottom() + 1 + 6;
            const int bottom = (flags & kImageBottom) ? r.image.y - 6 : client.y - 6;
            r.caption = wxRect(6, top, std::max(0, client.x - 12), std::max(0, bottom - top));
        }
        r.focus = wxRect(r.caption).Inflate(2);
    }
    // The focus rectangle goes round the caption only when both flags are set; otherwise it
    // follows the client edge, three pixels in.
    if (!(flags & kCaptionFocus) || !(flags & kCaption)) r.focus = wxRect(client).Deflate(3);
    return r;
}

wxSize CIconButton::DoGetBestSize() const {
    const wxSize image = m_bitmap.IsOk() ? m_bitmap.GetSize() : wxSize(16, 16);
    // Six pixels on each side of the image; a caption adds its text width and 12 more. A 16 x 16
    // image with 40 pixels of text asks for 80 x 28.
    return image + wxSize(12 + ((m_nFlags & kCaption) ? GetTextExtent(GetLabel()).x + 12 : 0), 12);
}

void CIconButton::OnDown(wxMouseEvent&) {
    if (!IsEnabled()) return;
    m_bPressed = true;
    CaptureMouse();
    // The event isn't skipped, so the button takes the focus itself.
    SetFocus();
    Refresh(false);
}

void CIconButton::OnUp(wxMouseEvent& event) {
    if (!m_bPressed) return;
    m_bPressed = false;
    if (HasCapture()) ReleaseMouse();
    Refresh(false);
    // Checked after the release, since a captured mouse may be let go anywhere. The handler runs
    // with the button already back at rest.
    if (wxRect(GetClientSize()).Contains(event.GetPosition())) {
        wxCommandEvent click(wxEVT_BUTTON, GetId());
        click.SetEventObject(this);
        ProcessWindowEvent(click);
    }
}

void CIconButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_bPressed = false;
    Refresh(false);
}

void CIconButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxRect client(GetClientSize());
    dc.SetBackground(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    // Keeps the rectangles below as outlines; a filled one would cover what is already drawn.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const int shift = m_bPressed ? 1 : 0;
    if (m_bPressed) {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(client);
    } else {
        dc.SetPen(wxPen(Sys(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawLine(0, client.height - 1, 0, 0);
        dc.DrawLine(0, 0, client.width - 1, 0);
        dc.SetPen(wxPen(Sys(wxSYS_COLOUR_3DDKSHADOW)));
        dc.DrawLine(client.width - 1, 0, client.width - 1, client.height - 1);
        // The end point isn't drawn, so -1 is what brings the line to the left edge.
        dc.DrawLine(client.width - 1, client.height - 1, -1, client.height - 1);
        dc.SetPen(wxPen(Sys(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawLine(client.width - 2, 1, client.width - 2, client.height - 2);
        dc.DrawLine(client.width - 2, client.height - 2, 0, client.height - 2);
    }
    if (HasFocus()) {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(client);
    }
    // Without a bitmap the image counts as 0 x 0 but keeps its margins, so a caption beside it on
    // the left starts at 12.
    const Rects r = LayoutRects(m_nFlags, client.GetSize(), m_bitmap.IsOk() ? m_bitmap.GetSize() : wxSize());
    if (m_bitmap.IsOk())
        dc.DrawBitmap(IsEnabled() ? m_bitmap : m_disabled, r.image.GetPosition() + wxPoint(shift, shift), true);
    if ((m_nFlags & kCaption) && !GetLabel().empty()) {
        dc.SetFont(GetParent() ? GetParent()->GetFont() : *wxNORMAL_FONT);
        wxRect caption = r.caption;
        caption.Offset(shift, shift);
        if (IsEnabled()) {
            dc.SetTextForeground(Sys(wxSYS_COLOUR_WINDOWTEXT));
            dc.DrawLabel(GetLabel(), caption, wxALIGN_CENTER);
        } else {
            // The light copy, one pixel right and down, must come first so the grey text lies over
            // it and looks engraved.
            dc.SetTextForeground(Sys(wxSYS_COLOUR_WINDOW));
            dc.DrawLabel(GetLabel(), wxRect(caption.x + 1, caption.y + 1, caption.width, caption.height), wxALIGN_CENTER);
            dc.SetTextForeground(Sys(wxSYS_COLOUR_GRAYTEXT));
            dc.DrawLabel(GetLabel(), caption, wxALIGN_CENTER);
        }
    }
    // Drawn last so the dots stay visible over the image and the caption. The rectangle doesn't
    // move with a press.
    if (HasFocus()) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.DrawRectangle(r.focus);
    }
}
