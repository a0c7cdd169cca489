// The frame in which a plant dialog shows its preview picture. It draws the picture its
// dialog owns and passes in; the dialog refreshes the frame after loading another one.
#pragma once

#include "controls/CPicture.h"

#include <wx/window.h>

class CPlantPictureFrame : public wxWindow {
public:
    CPlantPictureFrame(wxWindow* parent, wxWindowID id, CPicture& picture, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);

    CPicture& m_picture;
};
