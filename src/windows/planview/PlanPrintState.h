// The plan view's printing state for the whole run: what the last print options dialog chose
// (the plan or the 3D view, a fixed scale 1:N), the paper and printer of the print set-up, the
// 3D picture of the job and the offsets the last plan page was printed with. Ctrl+P and the
// preview's print button print with it as it stands.
#pragma once

#include <wx/cmndata.h>
#include <wx/image.h>

struct PlanPrintState {
    bool print3D = false;
    bool atScale = false;
    unsigned scale = 0;         // N of 1:N
    wxPrintDialogData printData;
    wxImage snapshot;           // the 3D view of the job, in memory only
    float offsetX = 0.0f;       // metres, of the last plan page
    float offsetY = 0.0f;
};
