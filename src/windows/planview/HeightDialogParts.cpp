/*
 * Supplies the shared pieces of the height dialogs: rows and a slope slider while the dialog is
 * built, then Finish to close the layout, and later ReadField and ShowField to move whole numbers
 * between fields and variables. The dialog's window tree owns the controls, so the returned
 * pointers are only for access.
 */
#include "planview/HeightDialogParts.h"

#include "controls/CNumEdit.h"
#include "controls/IntRangeField.h"
#include "controls/OkCancelButtons.h"
#include "planview/HeightEditorRules.h"
#include "platform/ui/MessageBox.h"

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace heightdialog {

// Adds three cells, label, field and unit, so the grid needs three columns for rows to line up.
CNumEdit* AddHeightRow(wxWindow* dialog, wxFlexGridSizer* grid, int id, const wxString& label) {
    auto* field = new CNumEdit(dialog, id, wxString(), wxDefaultPosition, wxSize(70, -1));
    grid->Add(new wxStaticText(dialog, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    grid->Add(field, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(dialog, wxID_ANY, "cm"), 0, wxALIGN_CENTER_VERTICAL);
    return field;
}

wxSlider* AddSlopeSlider(wxWindow* dialog, wxSizer* column, int id, wxStaticBoxSizer** boxOut) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, dialog, wxString::FromUTF8("Rodzaj zbocza"));
    // Controls inside the box are made children of the static box itself, as wxWidgets advises,
    // not of the dialog.
    wxWindow* parent = box->GetStaticBox();
    auto* slider = new wxSlider(parent, id, heighteditor::kMinSlope, heighteditor::kMinSlope, heighteditor::kMaxSlope,
                                wxDefaultPosition, wxSize(200, -1));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, "strome"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    row->Add(slider, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxStaticText(parent, wxID_ANY, wxString::FromUTF8("łagodne")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    box->Add(row, 0, wxEXPAND | wxALL, 4);
    // Callers that have no use for the box may pass null.
    if (boxOut) *boxOut = box;
    column->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    return slider;
}

// Call it last: the fit measures what the column holds by then, and centring needs the final size.
void Finish(wxWindow* dialog, wxSizer* column) {
    column->Add(MakeOkCancelButtons(dialog), 0, wxEXPAND | wxALL, 8);
    dialog->SetSizerAndFit(column);
    dialog->CentreOnParent();
}

bool ReadField(wxWindow* dialog, wxTextCtrl* field, int low, int high, int& value) {
    if (intfield::Read(field->GetValue(), low, high, value)) return true;
    ui::ShowMessage(intfield::RangeMessage(low, high), wxString(), wxOK | wxICON_EXCLAMATION, dialog);
    // The rejected text is left selected, so typing replaces it at once.
    field->SetFocus();
    field->SelectAll();
    return false;
}

// ChangeValue, unlike SetValue, sends no text event, so filling a field does not set off its
// change handlers.
void ShowField(wxTextCtrl* field, int value) { field->ChangeValue(wxString::Format("%d", value)); }

}  // namespace heightdialog
