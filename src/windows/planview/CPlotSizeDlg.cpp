/*
 * Asks for the two sides of the plot in metres. The fields go into the edits when the dialog opens
 * and come back on OK, once both lie in the allowed range.
 */
#include "planview/CPlotSizeDlg.h"

#include "controls/CNumEdit.h"
#include "controls/FloatRangeField.h"
#include "platform/ui/MessageBox.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
constexpr int kWidthEdit = 1020;
constexpr int kLengthEdit = 1021;
}  // namespace

CPlotSizeDlg::CPlotSizeDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Rozmiar działki")) {
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    // Adds three cells, one for each grid column, and returns the edit for the transfer methods.
    const auto addRow = [&](int id, const char* label) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(label)), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit = new CNumEdit(this, id);
        grid->Add(edit);
        grid->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTER_VERTICAL);
        return edit;
    };
    m_pWidth = addRow(kWidthEdit, "Szerokość");
    m_pLength = addRow(kLengthEdit, "Długość");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    // This button ends the dialog with wxID_CANCEL, the same result as closing the window.
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Wczytaj projekt")));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
}

bool CPlotSizeDlg::TransferDataToWindow() {
    m_pWidth->ChangeValue(floatfield::Show(m_fWidth, 2));
    m_pLength->ChangeValue(floatfield::Show(m_fLength, 2));
    return true;
}

bool CPlotSizeDlg::TransferDataFromWindow() {
    // The range is checked here, on OK, and not on every key: every first digit of a side
    // lies below the minimum of 10.
    float width = m_fWidth, length = m_fLength;
    // The pairs point to the local copies, so reading an edit does not touch the fields yet.
    for (auto [edit, value] : {std::pair{m_pWidth, &width}, std::pair{m_pLength, &length}}) {
        if (!floatfield::Read(edit->GetValue(), kMinSide, kMaxSide, *value)) {
            ui::ShowMessage(floatfield::RangeMessage(kMinSide, kMaxSide), wxString(), wxOK | wxICON_EXCLAMATION, this);
            edit->SetFocus();
            edit->SelectAll();
            // Returning false keeps the dialog open, with the refused text selected for typing
            // over.
            return false;
        }
    }
    // Stored only after both sides passed: a good width with a refused length changes neither
    // field.
    m_fWidth = width;
    m_fLength = length;
    return true;
}
