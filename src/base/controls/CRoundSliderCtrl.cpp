/*
 * Turns mouse and key input into a position between m_nLow and m_nHigh and draws it as the knob's
 * angle. Mouse points go through SetPosFromPoint to PositionFromOffset, keys through Wrap, and
 * both end in SetPos, which clamps and asks for a repaint; NotifyParent then queues a scroll
 * event. OnPaint maps the position back with AngleFromPosition, so the two conversions must treat
 * zero and inversion alike. RecalcGeometry sets the centre and radius that drawing and hit tests
 * share, and must run after a change of size or knob radius.
 */
#include "controls/CRoundSliderCtrl.h"

#include "resources/CommandIds.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

wxColour Blend(const wxColour& a, const wxColour& b, double w) {
    auto mix = [w](int x, int y) { return (unsigned char)std::lround(x * w + y * (1 - w)); };
    return wxColour(mix(a.Red(), b.Red()), mix(a.Green(), b.Green()), mix(a.Blue(), b.Blue()));
}

// A circle drawn point by point (midpoint circle), each point mixing the two colours by its
// angle, so the first lies at the upper left and the second at the lower right.
void ShadedCircle(wxDC& dc, int cx, int cy, int r, const wxColour& first, const wxColour& second) {
    if (r <= 0) return;
    auto plot = [&](int x, int y) {
        const double phi = std::atan2(double(y), double(x));
        // 2.356 is 135 degrees in radians. With y down the upper left lies at -135 degrees, where
        // w is 1; the lower right, at 45 degrees, gives w = 0.
        const double w = (1 + std::cos(phi + 2.356)) / 2;
        dc.SetPen(wxPen(Blend(first, second, w)));
        dc.DrawPoint(cx + x, cy + y);
    };
    int x = r, y = 0, err = 1 - r;
    // One eighth of the circle is walked and mirrored into the rest. With r = 5 the loop visits
    // (5,0), (5,1), (5,2) and (4,3), then stops as x = 3 falls below y = 4.
    while (x >= y) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                plot(sx * x, sy * y);
                plot(sx * y, sy * x);
            }
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

wxColour Sys(wxSystemColour c) { return wxSystemSettings::GetColour(c); }

}  // namespace

CRoundSliderCtrl::CRoundSliderCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS), m_strFormat(wxString::FromUTF8("%ld°")) {
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CRoundSliderCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CRoundSliderCtrl::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CRoundSliderCtrl::OnMouseDown, this);
    // The second press of a double click arrives as this event instead of a left-down, and must
    // start a drag too.
    Bind(wxEVT_LEFT_DCLICK, &CRoundSliderCtrl::OnMouseDown, this);
    Bind(wxEVT_MOTION, &CRoundSliderCtrl::OnMouseMove, this);
    Bind(wxEVT_LEFT_UP, &CRoundSliderCtrl::OnMouseUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CRoundSliderCtrl::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CRoundSliderCtrl::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CRoundSliderCtrl::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(false); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(false); e.Skip(); });
    RecalcGeometry();
}

int CRoundSliderCtrl::AngleFromPosition(int position, int low, int high, int zero, bool inverted) {
    const int span = std::max(1, high - low + 1);
    // Both ends of the range count, so 0..59 has 60 positions of 6 degrees: with `zero` at 0,
    // position 15 is at 90 degrees, or at 270 when inverted. Inversion comes after `zero` is
    // added, so it mirrors the zero point too.
    int angle = (((position - low) * 360 / span + zero + 360) % 360 + 360) % 360;
    if (inverted) angle = (360 - angle) % 360;
    return angle;
}

int CRoundSliderCtrl::PositionFromOffset(int dx, int dy, int low, int high, int zero, bool inverted) {
    // Undoes AngleFromPosition in reverse order: the mirroring first, `zero` later.
    if (inverted) dx = -dx;
    double angle;
    if (dx == 0) {
        angle = dy < 0 ? 0.0 : 180.0;
    } else {
        // atan covers only the right half: (10, -10) gives 90 - 45 = 45 degrees. Points left of
        // the centre get half a turn more, so (-10, 0) becomes 270.
        angle = 90.0 - std::atan(-double(dy) / double(dx)) * 180.0 / kPi;
        if (dx < 0) angle += 180.0;
    }
    angle = std::fmod(angle - zero, 360.0);
    if (angle < 0) angle += 360.0;
    if (angle >= 360.0) angle = 0.0;  // rounding can land on 360 itself
    const int span = std::max(1, high - low + 1);
    // The fraction is cut, so a position holds from its own angle up to the next one's: with
    // 0..59, 95 degrees gives int(15.8) = 15.
    return std::min(high, low + int(angle * span / 360.0));
}

int CRoundSliderCtrl::FaceBitmapId(int position) {
    if (position >= 16 && position <= 28) return ids::IDB_SEASON_SPRING;
    if (position >= 29 && position <= 45) return ids::IDB_SEASON_SUMMER;
    if (position >= 46 && position <= 55) return ids::IDB_SEASON_AUTUMN;
    // Winter takes both ends of the dial, below 16 and above 55.
    return ids::IDB_SEASON_WINTER;
}

int CRoundSliderCtrl::Wrap(int position, int delta, int low, int high) {
    const int span = std::max(1, high - low + 1);
    // `+ span` lifts negative remainders: in 1..60, a step of -1 from 1 leaves -1, then 59, and so
    // position 60.
    return low + (((position + delta - low) % span) + span) % span;
}

wxBitmap CRoundSliderCtrl::MakeFace(int bitmapId, int side) {
    struct Look { wxColour sky, ground, crown, accent; };
    Look look{{150, 200, 240}, {90, 170, 70}, {120, 200, 90}, {250, 170, 200}};  // spring
    if (bitmapId == ids::IDB_SEASON_SUMMER) look = {{110, 170, 240}, {60, 150, 50}, {30, 120, 40}, {250, 220, 60}};
    if (bitmapId == ids::IDB_SEASON_AUTUMN) look = {{190, 180, 160}, {150, 120, 60}, {220, 120, 30}, {180, 50, 20}};
    if (bitmapId == ids::IDB_SEASON_WINTER) look = {{200, 210, 225}, {245, 245, 250}, {120, 90, 70}, {255, 255, 255}};
    wxBitmap bitmap(std::max(side, 1), std::max(side, 1));
    wxMemoryDC dc(bitmap);
    const int s = side;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(look.sky));
    dc.DrawRectangle(0, 0, s, s);
    dc.SetBrush(wxBrush(look.ground));
    dc.DrawRectangle(0, s * 2 / 3, s, s - s * 2 / 3);
    dc.SetBrush(wxBrush(wxColour(100, 70, 40)));
    dc.DrawRectangle(s / 2 - s / 24, s * 2 / 5, s / 12 + 1, s * 2 / 3 - s * 2 / 5 + s / 20);
    if (bitmapId == ids::IDB_SEASON_WINTER) {
        dc.SetPen(wxPen(look.crown, std::max(1, s / 40)));
        for (int k = -2; k <= 2; ++k) dc.DrawLine(s / 2, s / 2, s / 2 + k * s / 10, s / 4 + std::abs(k) * s / 20);
        dc.SetPen(*wxTRANSPARENT_PEN);
    } else {
        dc.SetBrush(wxBrush(look.crown));
        dc.DrawEllipse(s / 2 - s / 5, s / 5, 2 * s / 5, s / 3);
    }
    dc.SetBrush(wxBrush(look.accent));
    const int dot = std::max(2, s / 30);
    for (int k = 0; k < 7; ++k) {
        const double a = k * 0.9;
        dc.DrawCircle(s / 2 + int(std::cos(a) * s / 7), s / 3 + int(std::sin(a) * s / 10), dot);
    }
    // The bitmap must leave the DC before it is handed out, as it can be selected into only one DC
    // at a time.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void CRoundSliderCtrl::SetRange(int low, int high) {
    m_nLow = low;
    // A `high` below `low` leaves a single position; std::clamp needs its bounds in order.
    m_nHigh = std::max(low, high);
    m_nPos = std::clamp(m_nPos, m_nLow, m_nHigh);
    Refresh(false);
}

void CRoundSliderCtrl::SetPos(int position) {
    m_nPos = std::clamp(position, m_nLow, m_nHigh);
    Refresh(false);
}

// The format must take exactly one long, since GetFormattedText passes the position as one.
void CRoundSliderCtrl::SetTextFormat(const wxString& format) { m_strFormat = format; }
wxString CRoundSliderCtrl::GetTextFormat() const { return m_strFormat; }
wxString CRoundSliderCtrl::GetFormattedText() const { return wxString::Format(m_strFormat, long(m_nPos)); }
void CRoundSliderCtrl::SetKnobRadius(int radius) {
    m_nKnobRadius = std::max(1, radius);
    RecalcGeometry();
}
int CRoundSliderCtrl::GetKnobRadius() const { return m_nKnobRadius; }
void CRoundSliderCtrl::SetZero(int degrees) {
    m_nZero = ((degrees % 360) + 360) % 360;
    Refresh(false);
}
int CRoundSliderCtrl::GetZero() const { return m_nZero; }
void CRoundSliderCtrl::SetInverted(bool inverted) {
    m_bInverted = inverted;
    Refresh(false);
}
bool CRoundSliderCtrl::GetInverted() const { return m_bInverted; }

void CRoundSliderCtrl::RecalcGeometry() {
    const wxSize size = GetClientSize();
    const int side = std::min(size.x, size.y);
    m_nCentreX = side / 2;
    m_nCentreY = side / 2;
    // Leaves room for the knob at the rim: a side of 164 and a knob radius of 7 give a centre of
    // 82 and a radius of 74.
    m_nRadius = std::max(0, side / 2 - m_nKnobRadius - 1);
    // The position stays what it was: a size change must not move the dial.
    m_nPos = std::clamp(m_nPos, m_nLow, m_nHigh);
    // The face was drawn for the old radius; an invalid bitmap makes OnPaint draw it again.
    m_face = wxBitmap();
}

bool CRoundSliderCtrl::SetPosFromPoint(const wxPoint& point) {
    const int pos = PositionFromOffset(point.x - m_nCentreX, point.y - m_nCentreY, m_nLow, m_nHigh, m_nZero, m_bInverted);
    if (pos == m_nPos) return false;
    SetPos(pos);
    return true;
}

void CRoundSliderCtrl::NotifyParent(wxEventType type) {
    wxScrollEvent event(type, GetId(), m_nPos, wxHORIZONTAL);
    event.SetEventObject(this);
    // The event is queued, so its handler runs later; it carries the position of this moment,
    // which GetPos may no longer return by then.
    wxPostEvent(GetEventHandler(), event);
}

bool CRoundSliderCtrl::InsideDial(const wxPoint& p) const {
    const int dx = p.x - m_nCentreX, dy = p.y - m_nCentreY;
    const int r = m_nRadius + m_nKnobRadius + 1;
    return dx * dx + dy * dy <= r * r;
}

void CRoundSliderCtrl::OnSize(wxSizeEvent& event) {
    RecalcGeometry();
    Refresh(false);
    event.Skip();
}

void CRoundSliderCtrl::OnMouseDown(wxMouseEvent& event) {
    // A second press during a drag must not capture the mouse again, since captures stack and each
    // needs its own release.
    if (m_bDragging || !InsideDial(event.GetPosition())) return;
    m_bDragging = true;
    m_bMoved = false;
    CaptureMouse();
    SetFocus();
    if (SetPosFromPoint(event.GetPosition())) {
        m_bMoved = true;
        NotifyParent(wxEVT_SCROLL_THUMBTRACK);
    }
    Refresh(false);
}

void CRoundSliderCtrl::OnMouseMove(wxMouseEvent& event) {
    // During a drag InsideDial is not asked: only the direction from the centre counts, so the
    // captured pointer may leave the dial.
    if (!m_bDragging) return;
    if (SetPosFromPoint(event.GetPosition())) {
        m_bMoved = true;
        NotifyParent(wxEVT_SCROLL_THUMBTRACK);
    }
    Refresh(false);
}

void CRoundSliderCtrl::OnMouseUp(wxMouseEvent& event) {
    if (!m_bDragging) return;
    m_bDragging = false;
    if (HasCapture()) ReleaseMouse();
    if (SetPosFromPoint(event.GetPosition())) {
        m_bMoved = true;
        NotifyParent(wxEVT_SCROLL_THUMBTRACK);
    }
    // A click that changed nothing sends no release event; a drag that came back to its start
    // does, as m_bMoved covers the whole drag.
    if (m_bMoved) NotifyParent(wxEVT_SCROLL_THUMBRELEASE);
    Refresh(false);
}

void CRoundSliderCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // The capture is already gone here, so ReleaseMouse must not be called.
    m_bDragging = false;
    Refresh(false);
}

void CRoundSliderCtrl::OnKeyDown(wxKeyEvent& event) {
    int delta = 0;
    wxEventType type = wxEVT_NULL;
    switch (event.GetKeyCode()) {
        case WXK_PAGEUP: delta = -m_nPage; type = wxEVT_SCROLL_PAGEUP; break;
        case WXK_PAGEDOWN: delta = m_nPage; type = wxEVT_SCROLL_PAGEDOWN; break;
        case WXK_LEFT: case WXK_UP: delta = -m_nLine; type = wxEVT_SCROLL_LINEUP; break;
        case WXK_RIGHT: case WXK_DOWN: delta = m_nLine; type = wxEVT_SCROLL_LINEDOWN; break;
        case WXK_HOME: case WXK_END: return;
        default: event.Skip(); return;
    }
    // Wrap carries a step past one end to the other, where SetPos alone would stop. A held key
    // repeats the step, and OnKeyUp reports the end of it.
    SetPos(Wrap(m_nPos, delta, m_nLow, m_nHigh));
    NotifyParent(type);
}

void CRoundSliderCtrl::OnKeyUp(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_PAGEUP: case WXK_PAGEDOWN: case WXK_LEFT: case WXK_UP: case WXK_RIGHT: case WXK_DOWN:
            NotifyParent(wxEVT_SCROLL_CHANGED);
            break;
        default: event.Skip();
    }
}

void CRoundSliderCtrl::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Child windows cannot be round: what lies outside the dial takes the parent's colour.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const int r = m_nRadius;
    // At this size the innermost circle, r - 4, has no radius left.
    if (r <= 4) return;
    const int id = FaceBitmapId(m_nPos);
    // The face is kept between paints and drawn again only for another season or after
    // RecalcGeometry dropped it.
    if (!m_face.IsOk() || id != m_nFaceId) {
        m_face = MakeFace(id, 2 * r);
        m_nFaceId = id;
    }
    {
        wxBitmap clipped(2 * r, 2 * r);
        wxMemoryDC mdc(clipped);
        mdc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        mdc.Clear();
        // As a brush the square face fills just the circle, and the corners keep the parent's
        // colour.
        mdc.SetBrush(wxBrush(m_face));
        mdc.SetPen(*wxTRANSPARENT_PEN);
        mdc.DrawCircle(r, r, r);
        mdc.SelectObject(wxNullBitmap);
        dc.DrawBitmap(clipped, m_nCentreX - r, m_nCentreY - r);
    }
    const wxColour face = Sys(wxSYS_COLOUR_BTNFACE), shadow = Sys(wxSYS_COLOUR_BTNSHADOW),
                   highlight = Sys(wxSYS_COLOUR_BTNHIGHLIGHT), light = Sys(wxSYS_COLOUR_3DLIGHT),
                   dark = Sys(wxSYS_COLOUR_3DDKSHADOW);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // This wide ring must come before the shaded circles, which it would otherwise cover.
    dc.SetPen(wxPen(face, 15));
    dc.DrawCircle(m_nCentreX, m_nCentreY, r + 2);
    ShadedCircle(dc, m_nCentreX, m_nCentreY, r, dark, highlight);
    ShadedCircle(dc, m_nCentreX, m_nCentreY, r - 1, shadow, light);
    ShadedCircle(dc, m_nCentreX, m_nCentreY, r - 3, highlight, dark);
    ShadedCircle(dc, m_nCentreX, m_nCentreY, r - 4, light, shadow);

    const double a = AngleFromPosition(m_nPos, m_nLow, m_nHigh, m_nZero, m_bInverted) * kPi / 180.0;
    // Angle 0 is at the top and y grows downwards, hence the sine for x and the subtracted cosine
    // for y.
    const int kx = m_nCentreX + int((r - 1) * std::sin(a));
    const int ky = m_nCentreY - int((r - 1) * std::cos(a));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(face));
    dc.DrawCircle(kx, ky, m_nKnobRadius);
    // Swapping the dark and light sides makes the knob look pressed while it is dragged.
    if (m_bDragging) {
        ShadedCircle(dc, kx, ky, m_nKnobRadius - 1, dark, highlight);
        ShadedCircle(dc, kx, ky, m_nKnobRadius - 2, shadow, light);
    } else {
        ShadedCircle(dc, kx, ky, m_nKnobRadius - 1, highlight, dark);
        ShadedCircle(dc, kx, ky, m_nKnobRadius - 2, light, shadow);
    }
    if (HasFocus() && m_nKnobRadius > 4) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.DrawCircle(kx, ky, m_nKnobRadius - 4);
    }
}
