// The empty cell where the two rulers meet. A Ctrl+Shift click into its very corner shows a
// short note about the program.
#pragma once

#include <wx/window.h>

class wxMouseEvent;

class CRulerCornerView : public wxWindow {
public:
    explicit CRulerCornerView(wxWindow* parent);

    // The note, unscrambled.
    static wxString HiddenMessage();
    // The top-left square that answers the click, in pixels.
    static constexpr int kHotSize = 4;

private:
    void OnLButtonDown(wxMouseEvent& event);
};
