// The empty cell where the two rulers meet.
#pragma once

#include <wx/window.h>

class CRulerCornerView : public wxWindow {
public:
    explicit CRulerCornerView(wxWindow* parent);
};
