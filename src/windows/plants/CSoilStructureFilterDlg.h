// The filter of the soil structures for the plant search.
#pragma once

#include "plants/CAttributeFilterDlg.h"

class CSoilStructureFilterDlg : public CAttributeFilterDlg {
public:
    explicit CSoilStructureFilterDlg(wxWindow* parent);
};
