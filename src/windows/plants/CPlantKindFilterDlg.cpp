/*
 * Gives the base filter dialog its id, title and four kind labels, without any level ranges.
 */
#include "plants/CPlantKindFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_KIND_FILTER,
    L"Rodzaj",
    {L"drzewiaste", L"krzewiaste", L"zielne", L"bambusowe"},
    {},
};

}  // namespace

CPlantKindFilterDlg::CPlantKindFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
