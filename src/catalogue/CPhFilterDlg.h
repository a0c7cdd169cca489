// The filter of the soil pH levels for the plant search.
#pragma once

#include "catalogue/CAttributeFilterDlg.h"

class CPhFilterDlg : public CAttributeFilterDlg {
public:
    enum { IDD = 320 };
    explicit CPhFilterDlg(wxWindow* parent);
};
