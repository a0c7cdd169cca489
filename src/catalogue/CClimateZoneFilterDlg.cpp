/*
 * Supplies the Polish heading and eight climate zone names that the constructor passes to
 * CAttributeFilterDlg.
 */
#include "catalogue/CClimateZoneFilterDlg.h"

namespace {

const AttributeFilterLayout kLayout = {
    L"Strefa klimatyczna",
    {L"alpejska", L"arktyczna", L"umiarkowana", L"śródziemnomorska", L"górska", L"subarktyczna",
     L"subśródziemnomorska", L"subtropikalna"},
    {},
};

}  // namespace

CClimateZoneFilterDlg::CClimateZoneFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
