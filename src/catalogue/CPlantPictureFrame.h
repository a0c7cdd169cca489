// The frame in which a plant dialog shows its preview picture. It draws the picture its
// dialog owns and passes in; the dialog refreshes the frame after loading another one.
#pragma once

#include <wx/image.h>
#include <wx/window.h>

class CPlantPictureFrame : public wxWindow {
public:
    CPlantPictureFrame(wxWindow* parent, wxWindowID id, wxImage& picture, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);

    wxImage& m_picture;
};
