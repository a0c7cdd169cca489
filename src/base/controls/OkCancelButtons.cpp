/*
 * Puts two buttons owned by `dialog` into a sizer; Realize lays them out, so it comes last.
 */
#include "controls/OkCancelButtons.h"

#include <wx/button.h>
#include <wx/sizer.h>

wxSizer* MakeOkCancelButtons(wxWindow* dialog) {
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(dialog, wxID_OK, L"OK"));
    buttons->AddButton(new wxButton(dialog, wxID_CANCEL, L"Anuluj"));
    buttons->Realize();
    return buttons;
}
