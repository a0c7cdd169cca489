// The filter of the plant kinds for the plant search.
#pragma once

#include "catalogue/CAttributeFilterDlg.h"

class CPlantKindFilterDlg : public CAttributeFilterDlg {
public:
    explicit CPlantKindFilterDlg(wxWindow* parent);
};
