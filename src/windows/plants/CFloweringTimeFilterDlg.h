// The filter of the months of flowering for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CFloweringTimeFilterDlg : public CAttributeFilterDlg {
public:
    explicit CFloweringTimeFilterDlg(wxWindow* parent);
};
