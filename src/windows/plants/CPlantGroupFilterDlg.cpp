/*
 * Gives the base filter dialog its id, its title and the fifteen plant group labels; the last
 * list, which can name ranges of levels, stays empty.
 */
#include "plants/CPlantGroupFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_GROUP_FILTER,
    L"Grupa roślin",
    {L"pnącza", L"rośliny jednoroczne", L"rośliny dwuletnie", L"byliny", L"drzewa liściaste",
     L"drzewa iglaste", L"krzewinki", L"krzewy liściaste", L"krzewy iglaste", L"półkrzewy",
     L"warzywa", L"zioła", L"trawy", L"paprocie", L"rośliny wodne"},
    {},
};

}  // namespace

CPlantGroupFilterDlg::CPlantGroupFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
