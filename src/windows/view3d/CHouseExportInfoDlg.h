// Tells how a house designed in the house-design program reaches the garden, before that
// program starts.
#pragma once

#include <wx/dialog.h>

class CHouseExportInfoDlg : public wxDialog {
public:
    explicit CHouseExportInfoDlg(wxWindow* parent);
};
