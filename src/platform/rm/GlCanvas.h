// The window the 3D view draws in: a wxGLCanvas made with the process's canvas attributes. It
// paints nothing itself; the owner renders and calls Device::Update.
#pragma once

#include <wx/glcanvas.h>

namespace rm {

class GlCanvas : public wxGLCanvas {
public:
    GlCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0);
};

}  // namespace rm
