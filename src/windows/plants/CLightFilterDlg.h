// The filter of the light levels for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CLightFilterDlg : public CAttributeFilterDlg {
public:
    explicit CLightFilterDlg(wxWindow* parent);
};
