/*
 * Gives the base filter dialog its id, title and five soil structure labels, with no ranges of
 * levels.
 */
#include "plants/CSoilStructureFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_STRUCTURE_FILTER,
    L"Struktura podłoża",
    {L"przewiewne", L"luźne", L"normalne", L"ciężkie", L"stałe"},
    {},
};

}  // namespace

CSoilStructureFilterDlg::CSoilStructureFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
