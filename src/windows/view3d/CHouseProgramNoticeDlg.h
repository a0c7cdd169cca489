// Shown when the house-design program is not installed.
#pragma once

#include <wx/dialog.h>

class CHouseProgramNoticeDlg : public wxDialog {
public:
    explicit CHouseProgramNoticeDlg(wxWindow* parent);
};
