// The filter of the climate zones for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CClimateZoneFilterDlg : public CAttributeFilterDlg {
public:
    explicit CClimateZoneFilterDlg(wxWindow* parent);
};
