/*
 * Draws the camera keys as circles along a time axis and lets the mouse move the inner ones. A
 * press picks a key with HitKey, motion rewrites its time through DragKey, and release or a lost
 * capture ends the drag. The keys belong to the caller and are changed in place, so the list must
 * stay alive while the strip points to it.
 */
#include "view3d/CKeyframeStrip.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cstdlib>

CKeyframeStrip::CKeyframeStrip(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_SUNKEN) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CKeyframeStrip::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CKeyframeStrip::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CKeyframeStrip::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CKeyframeStrip::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CKeyframeStrip::OnCaptureLost, this);
}

void CKeyframeStrip::SetKeys(std::vector<CameraKey>* keys, float range) {
    m_pKeys = keys;
    m_fRange = range;
    Refresh();
}

int CKeyframeStrip::KeyX(float time, float range, int width) {
    // A flight of one key has no length; its key stands at the start.
    if (!(range > 0.0f)) return 0;
    // With range 10 and width 190, time 5 gives 95; the circle is drawn from 98, so its centre is
    // near 100.
    return int(float(width) * time / range);
}

int CKeyframeStrip::HitKey(const std::vector<CameraKey>& keys, float range, int width, const wxPoint& mouse) {
    if (mouse.y < 7 || mouse.y > 13) return -1;
    // The loop skips both end keys, so a list of fewer than three keys never gives a hit. The 5
    // taken off the mouse matches the circle's centre: a key at 95 is hit from x 97 to 103.
    for (int i = 1; i + 1 < int(keys.size()); ++i)
        if (std::abs(KeyX(keys[i].time, range, width) - (mouse.x - 5)) <= 3) return i;
    return -1;
}

bool CKeyframeStrip::DragKey(std::vector<CameraKey>& keys, int index, float range, int width, int mouseX) {
    if (index <= 0 || index + 1 >= int(keys.size()) || width <= 0) return false;
    int a = mouseX - 5;
    if (a < 0 || a > width) return false;
    // With the left neighbour at 95, the key stops at 100. Both limits keep the list in time
    // order.
    a = std::max(a, KeyX(keys[index - 1].time, range, width) + kMinGap);
    a = std::min(a, KeyX(keys[index + 1].time, range, width) - kMinGap);
    keys[index].time = range * float(a) / float(width);
    return true;
}

void CKeyframeStrip::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxColour grey(100, 100, 100);
    dc.SetBrush(wxBrush(grey));
    dc.SetPen(wxPen(grey));
    dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
    if (!m_pKeys) return;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    const int w = UsableWidth();
    for (const CameraKey& key : *m_pKeys) dc.DrawEllipse(KeyX(key.time, m_fRange, w) + 3, 8, 5, 5);
}

void CKeyframeStrip::OnLeftDown(wxMouseEvent& event) {
    // The capture keeps motion and release coming here when the mouse leaves the strip, even if no
    // key was hit.
    if (!HasCapture()) CaptureMouse();
    m_nGrabbed = m_pKeys && m_bEditable ? HitKey(*m_pKeys, m_fRange, UsableWidth(), event.GetPosition()) : -1;
}

void CKeyframeStrip::OnMotion(wxMouseEvent& event) {
    if (m_nGrabbed < 0 || !m_pKeys || !m_bEditable) return;
    if (DragKey(*m_pKeys, m_nGrabbed, m_fRange, UsableWidth(), event.GetX())) Refresh();
}

void CKeyframeStrip::OnLeftUp(wxMouseEvent&) { LetGo(); }

// The capture is already gone here, so it must not be released again as LetGo would do.
void CKeyframeStrip::OnCaptureLost(wxMouseCaptureLostEvent&) { m_nGrabbed = -1; }

void CKeyframeStrip::LetGo() {
    m_nGrabbed = -1;
    if (HasCapture()) ReleaseMouse();
}
