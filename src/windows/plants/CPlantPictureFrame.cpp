/*
 * Paints the picture it holds by reference, stretched to the frame's current size.
 */
#include "plants/CPlantPictureFrame.h"

#include "plants/PlantPicture.h"

#include <wx/dcclient.h>

CPlantPictureFrame::CPlantPictureFrame(wxWindow* parent, wxWindowID id, CPicture& picture, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE), m_picture(picture) {
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CPlantPictureFrame::OnPaint, this);
}

void CPlantPictureFrame::OnPaint(wxPaintEvent&) {
    // A paint handler has to create this even when no picture is drawn.
    wxPaintDC dc(this);
    DrawPlantPicture(m_picture, this, dc);
}
