// The filter of the plant kinds for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CPlantKindFilterDlg : public CAttributeFilterDlg {
public:
    explicit CPlantKindFilterDlg(wxWindow* parent);
};
