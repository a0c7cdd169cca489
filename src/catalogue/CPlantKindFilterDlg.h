// The filter of the plant kinds for the plant search.
#pragma once

#include "catalogue/CAttributeFilterDlg.h"

class CPlantKindFilterDlg : public CAttributeFilterDlg {
public:
    enum { IDD = 315 };
    explicit CPlantKindFilterDlg(wxWindow* parent);
};
