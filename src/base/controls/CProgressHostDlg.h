// An empty, untitled pop-up at the screen's top left that holds a progress bar while the
// main window's status bar is hidden.
#pragma once

#include <wx/dialog.h>

class CProgressHostDlg : public wxDialog {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 20;

    explicit CProgressHostDlg(wxWindow* parent);
};
