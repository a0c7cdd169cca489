/*
 * Supplies the twelve month labels of this filter. Flags count from 0, so "styczeń" is flag 0 and
 * "grudzień" is flag 11.
 */
#include "plants/CFloweringTimeFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_FLOWERING_FILTER,
    L"Czas kwitnienia",
    {L"styczeń", L"luty", L"marzec", L"kwiecień", L"maj", L"czerwiec", L"lipiec", L"sierpień",
     L"wrzesień", L"październik", L"listopad", L"grudzień"},
    {},
};

}  // namespace

CFloweringTimeFilterDlg::CFloweringTimeFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
