#include "platform/rm/GlCanvas.h"

#include "platform/rm/GlContext.h"

namespace rm {

GlCanvas::GlCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxGLCanvas(parent, GlContext::CanvasAttributes(), id, pos, size, style | wxFULL_REPAINT_ON_RESIZE,
                 "D3D") {
    // The background is painted by the renderer; wx must not erase over it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

}  // namespace rm
