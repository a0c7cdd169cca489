// The filter of the soil moisture levels for the plant search.
#pragma once

#include "catalogue/CAttributeFilterDlg.h"

class CSoilMoistureFilterDlg : public CAttributeFilterDlg {
public:
    enum { IDD = 308 };
    explicit CSoilMoistureFilterDlg(wxWindow* parent);
};
