/*
 * Gives the base filter dialog twelve moisture labels, driest first, and three ranges of inclusive
 * label indices: 4 to 7 runs from "świeże" to "bardzo wilgotne".
 */
#include "plants/CSoilMoistureFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_MOISTURE_FILTER,
    L"Wilgotność podłoża",
    {L"skrajnie suche", L"bardzo suche", L"suche", L"lekko suche", L"świeże", L"bardzo świeże",
     L"wilgotne", L"bardzo wilgotne", L"mokre", L"zalane wodą", L"w wodzie", L"pod wodą"},
    {{L"suche", 0, 3}, {L"świeże", 4, 7}, {L"woda", 8, 11}},
};

}  // namespace

CSoilMoistureFilterDlg::CSoilMoistureFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
