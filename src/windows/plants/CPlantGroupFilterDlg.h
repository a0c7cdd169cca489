// The filter of the plant groups for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CPlantGroupFilterDlg : public CAttributeFilterDlg {
public:
    explicit CPlantGroupFilterDlg(wxWindow* parent);
};
