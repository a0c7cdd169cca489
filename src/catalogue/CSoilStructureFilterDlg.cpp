/*
 * Sets up the soil structure filter by giving the shared attribute dialog a title and five
 * captions.
 */
#include "catalogue/CSoilStructureFilterDlg.h"

namespace {

const AttributeFilterLayout kLayout = {
    L"Struktura podłoża",
    {L"przewiewne", L"luźne", L"normalne", L"ciężkie", L"stałe"},
    {},
};

}  // namespace

CSoilStructureFilterDlg::CSoilStructureFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
