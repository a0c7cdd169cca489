// The filter of the light levels for the plant search.
#pragma once

#include "catalogue/CAttributeFilterDlg.h"

class CLightFilterDlg : public CAttributeFilterDlg {
public:
    enum { IDD = 307 };
    explicit CLightFilterDlg(wxWindow* parent);
};
