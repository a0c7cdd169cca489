/*
 * Supplies the Polish heading and four plant kinds that the constructor passes to
 * CAttributeFilterDlg.
 */
#include "catalogue/CPlantKindFilterDlg.h"

namespace {

const AttributeFilterLayout kLayout = {
    L"Rodzaj",
    {L"drzewiaste", L"krzewiaste", L"zielne", L"bambusowe"},
    {},
};

}  // namespace

CPlantKindFilterDlg::CPlantKindFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
