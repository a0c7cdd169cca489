// The pane at the right of the main window that stacks the plan view's panels.
#pragma once

#include <wx/scrolwin.h>

class CToolView : public wxScrolledWindow {
public:
    explicit CToolView(wxWindow* parent);
};
