// The filter of the light levels for the plant search.
#pragma once

#include "catalogue/CAttributeFilterDlg.h"

class CLightFilterDlg : public CAttributeFilterDlg {
public:
    explicit CLightFilterDlg(wxWindow* parent);
};
