// The filter of the climate zones for the plant search.
#pragma once

#include "catalogue/CAttributeFilterDlg.h"

class CClimateZoneFilterDlg : public CAttributeFilterDlg {
public:
    enum { IDD = 317 };
    explicit CClimateZoneFilterDlg(wxWindow* parent);
};
