// The filter of the soil moisture levels for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CSoilMoistureFilterDlg : public CAttributeFilterDlg {
public:
    explicit CSoilMoistureFilterDlg(wxWindow* parent);
};
