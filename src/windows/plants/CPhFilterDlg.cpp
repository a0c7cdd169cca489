/*
 * Supplies thirteen labels running from alkaline to acid. Flags 0 to 5 and 7 to 12 are framed;
 * flag 6, "obojętne", stands alone between the two groups.
 */
#include "plants/CPhFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_PH_FILTER,
    L"pH",
    {L"ekstremalnie alkaliczne", L"bardzo silnie alkaliczne", L"silnie alkaliczne",
     L"alkaliczne", L"umiarkowanie alkaliczne", L"lekko alkaliczne", L"obojętne",
     L"lekko kwaśne", L"umiarkowanie kwaśne", L"kwaśne", L"silnie kwaśne",
     L"bardzo silnie kwaśne", L"ekstremalnie kwaśne"},
    {{L"alkaliczne", 0, 5}, {L"kwaśne", 7, 12}},
};

}  // namespace

CPhFilterDlg::CPhFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
