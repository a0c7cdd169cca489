// The fly-through window's time strip: the key frames as small circles over the flight time.
// Inner keys can be dragged to another time; the first and last keys stay where they are.
#pragma once

#include "scene3d/CameraKey.h"

#include <wx/control.h>

#include <vector>

class CKeyframeStrip : public wxControl {
public:
    static constexpr int kMargin = 10;    // the client width minus the usable width
    static constexpr int kMinGap = 5;     // pixels between a dragged key and its neighbours

    CKeyframeStrip(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxSize(200, 20));

    // Shows `keys` (the owner's list, which drags change) over a time range and repaints.
    void SetKeys(std::vector<CameraKey>* keys, float range);
    // While a flight runs the keys stay as they are.
    void SetEditable(bool editable) { m_bEditable = editable; }
    float GetRange() const { return m_fRange; }
    int GetGrabbedKey() const { return m_nGrabbed; }

    // The strip's rules, in client pixels of a strip whose usable width is `width`.
    static int KeyX(float time, float range, int width);
    // The inner key under the mouse, or -1.
    static int HitKey(const std::vector<CameraKey>& keys, float range, int width, const wxPoint& mouse);
    // The grabbed key follows the mouse, kept kMinGap pixels from its neighbours; false when
    // the mouse is outside the strip.
    static bool DragKey(std::vector<CameraKey>& keys, int index, float range, int width, int mouseX);

private:
    int UsableWidth() const { return GetClientSize().GetWidth() - kMargin; }
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void LetGo();

    std::vector<CameraKey>* m_pKeys = nullptr;
    float m_fRange = 10.0f;
    int m_nGrabbed = -1;
    bool m_bEditable = true;
};
