// The pictures the element window tests keep: the document's elements drawn on a 700 x 700
// pixel plot at 14 pixels a metre, and that plan beside the 3D view at twice its size.
#pragma once

#include "../scene3d/Host3DFixture.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <string>

namespace element_testing {

inline wxImage DrawPlan(CVerdelDoc& doc) {
    doc.m_fPixelsPerMetre = 14.0f;
    doc.m_nPlotWidthPx = doc.m_nPlotLengthPx = 700;
    doc.m_nMarginX = doc.m_nMarginY = 10;
    doc.CreateScreenDrawingObjects();
    wxBitmap bitmap(720, 720);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(10, 10, 700, 700);
        doc.m_elements.DrawAll(dc);
    }
    return bitmap.ConvertToImage();
}

// Kept in the build tree under `name`; doc/screenshots holds a copy.
inline bool SavePlanBesideView(const wxImage& plan, const host_testing::Picture& shown, const std::string& name) {
    const wxImage view = shown.ToImage().Scale(shown.w * 2, shown.h * 2, wxIMAGE_QUALITY_NEAREST);
    wxImage shot(plan.GetWidth() + view.GetWidth(), std::max(plan.GetHeight(), view.GetHeight()));
    shot.SetRGB(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()), 255, 255, 255);
    shot.Paste(plan, 0, 0);
    shot.Paste(view, plan.GetWidth(), 0);
    return shot.SaveFile(std::string(HORTIVO_BINARY_DIR) + "/" + name, wxBITMAP_TYPE_PNG);
}

}  // namespace element_testing
