/*
 * Supplies the eight zone labels of this filter. Their order sets the flag numbers, from
 * "alpejska" as 0 to "subtropikalna" as 7.
 */
#include "plants/CClimateZoneFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_CLIMATE_ZONE_FILTER,
    L"Strefa klimatyczna",
    {L"alpejska", L"arktyczna", L"umiarkowana", L"śródziemnomorska", L"górska", L"subarktyczna",
     L"subśródziemnomorska", L"subtropikalna"},
    {},
};

}  // namespace

CClimateZoneFilterDlg::CClimateZoneFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
