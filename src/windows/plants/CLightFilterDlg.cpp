/*
 * Supplies nine light labels in two group boxes. Flags 0 to 3 are framed as sunny and 4 to 8 as
 * shaded, leaving no box outside.
 */
#include "plants/CLightFilterDlg.h"

#include "resources/CommandIds.h"

namespace {

const AttributeFilterLayout kLayout = {
    ids::IDD_LIGHT_FILTER,
    L"Oświetlenie",
    {L"pełne nasłonecznienie", L"słoneczne", L"słabe nasłonecznienie", L"brak słońca",
     L"lekko zacienione", L"półsłoneczne", L"zacienione", L"silnie zacieniony",
     L"głęboko zacieniony"},
    {{L"słoneczne", 0, 3}, {L"zacienione", 4, 8}},
};

}  // namespace

CLightFilterDlg::CLightFilterDlg(wxWindow* parent) : CAttributeFilterDlg(parent, kLayout) {}
