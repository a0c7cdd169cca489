// The filter of the soil pH levels for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CPhFilterDlg : public CAttributeFilterDlg {
public:
    explicit CPhFilterDlg(wxWindow* parent);
};
