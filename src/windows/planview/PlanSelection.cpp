/*
 * Decides what a press hits and what stays selected, using pixel arithmetic and the element list
 * alone. PickForPress changes the selection in the list as it works and leaves selecting the
 * picked element to its caller. The camera, clamping and grip functions only compute from their
 * arguments, so they can be called in any order.
 */
#include "planview/PlanSelection.h"

#include "elements/CElementList.h"
#include "elements/CPlanElement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plansel {

namespace {

// v + scroll is the position on the whole plan. With margin 20, extent 100 and no scroll, 20
// becomes 21 and 120 becomes 119, while 21 to 119 pass unchanged.
int ClampAxis(int v, int scroll, int margin, int extent) {
    if (v + scroll <= margin) return margin - scroll + 1;
    if (v + scroll >= margin + extent) return margin + extent - scroll - 1;
    return v;
}

bool KeptByControl(const CPlanElement& element, const CPlanElement& picked, bool control) {
    return control && element.m_nKind == kKindObject && picked.m_nKind == kKindObject;
}

}  // namespace

wxPoint ClampIntoPlot(wxPoint client, wxPoint scroll, int marginX, int marginY, int plotWidthPx, int plotLengthPx) {
    return wxPoint(ClampAxis(client.x, scroll.x, marginX, plotWidthPx), ClampAxis(client.y, scroll.y, marginY, plotLengthPx));
}

wxPoint CameraTurnHandle(wxPoint marker, float dx, float dz) {
    // Client y runs down, hence the minus below: looking along +z (dx 0, dz 1) gives angle 0 and a
    // handle 20 pixels above the marker.
    const double a = std::atan2(static_cast<double>(dx), static_cast<double>(dz));
    return wxPoint(marker.x + static_cast<int>(20.0 * std::sin(a)), marker.y + static_cast<int>(-20.0 * std::cos(a)));
}

CameraGrip HitCameraMarker(wxPoint mouse, wxPoint marker, float dx, float dz) {
    if (std::abs(mouse.x - marker.x) <= 4 && std::abs(mouse.y - marker.y) <= 4) return CameraGrip::Move;
    const wxPoint handle = CameraTurnHandle(marker, dx, dz);
    if (std::abs(mouse.x - handle.x) <= 2 && std::abs(mouse.y - handle.y) <= 2) return CameraGrip::Turn;
    return CameraGrip::None;
}

Pick PickForPress(CElementList& elements, int armedId, float x, float y, bool control) {
    Pick pick;
    if (armedId != 0) {
        CPlanElement* armed = elements.FindById(armedId);
        // Only an element still in the plan: a deleted one is neither drawn nor hit.
        if (armed && armed->m_bActive && armed->HitTest(x, y)) {
            pick.element = armed;
            return pick;
        }
    }
    CPlanElement* picked = elements.HitTest(x, y);
    pick.element = picked;
    if (picked && !picked->IsSelected() && picked->m_nGroupId != 0) {
        elements.SelectGroup(picked->m_nGroupId, true);
        pick.multiMove = true;
        // Deselected again so that the test below does not return early: the loop must still clear
        // the elements outside the group.
        picked->Select(false);
    }
    if (picked && picked->IsSelected()) {
        pick.multiMove = true;
        return pick;
    }
    for (int i = 0; i < elements.GetCount(); ++i) {
        CPlanElement* e = elements.GetAt(i);
        // A press on empty ground clears the whole selection, with Ctrl held or not.
        if (!picked) {
            if (e->IsSelected()) e->Select(false);
            continue;
        }
        if (picked->m_nGroupId != 0 && e->m_nGroupId == picked->m_nGroupId) continue;
        if (KeptByControl(*e, *picked, control)) continue;
        e->Select(false);
    }
    return pick;
}

wxRect NormalisedRect(wxPoint a, wxPoint b) {
    return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)), wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

bool InVertexGrip(wxPoint mouse, wxPoint vertex) {
    return mouse.x >= vertex.x - 6 && mouse.x < vertex.x + 6 && mouse.y >= vertex.y - 6 && mouse.y < vertex.y + 6;
}

}  // namespace plansel
