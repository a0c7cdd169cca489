/*
 * Runs a small modal dialog that lets the user choose between full frames and Motion JPEG.
 * ChooseCompression builds it from the caller's Compression, waits for it to close and copies the
 * choice back only after OK. The codec travels as a radio index, 0 for Dib and 1 for Mjpg, so the
 * constructor, Answer and EnableQuality must agree on that order.
 */
#include "platform/avi/CompressionDialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace avi {

namespace {

// The literals hold Polish letters in UTF-8; decoding them explicitly keeps the labels right
// whatever the process locale is.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

class CompressionDialog : public wxDialog {
public:
    CompressionDialog(wxWindow* parent, const Compression& start)
        : wxDialog(parent, wxID_ANY, U("Kompresja wideo")) {
        // The controls are children of the dialog and the sizers pass to it through
        // SetSizerAndFit, so nothing here is deleted by hand.
        auto* top = new wxBoxSizer(wxVERTICAL);
        const wxString choices[] = {U("Pełne klatki (bez kompresji)"), U("Motion JPEG")};
        m_pCodec = new wxRadioBox(this, wxID_ANY, U("Kompresja"), wxDefaultPosition, wxDefaultSize, 2, choices, 1,
                                  wxRA_SPECIFY_COLS);
        m_pCodec->SetSelection(start.codec == Codec::Dib ? 0 : 1);
        top->Add(m_pCodec, 0, wxEXPAND | wxALL, 6);
        auto* quality = new wxBoxSizer(wxHORIZONTAL);
        quality->Add(new wxStaticText(this, wxID_ANY, U("Jakość:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        m_pQuality = new wxSpinCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                                    100, start.quality);
        quality->Add(m_pQuality, 0, wxALIGN_CENTER_VERTICAL);
        top->Add(quality, 0, wxLEFT | wxRIGHT, 6);
        auto* buttons = new wxStdDialogButtonSizer();
        buttons->AddButton(new wxButton(this, wxID_OK, "OK"));
        buttons->AddButton(new wxButton(this, wxID_CANCEL, U("Anuluj")));
        buttons->Realize();
        top->Add(buttons, 0, wxEXPAND | wxALL, 6);
        SetSizerAndFit(top);
        // SetSelection sends no event, so the handler covers only the user's clicks and the direct
        // call below sets the first state.
        m_pCodec->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { EnableQuality(); });
        EnableQuality();
    }

    // The quality is returned for Dib as well, so a value set earlier survives a switch to full
    // frames.
    Compression Answer() const {
        return {m_pCodec->GetSelection() == 0 ? Codec::Dib : Codec::Mjpg, m_pQuality->GetValue()};
    }

private:
    void EnableQuality() { m_pQuality->Enable(m_pCodec->GetSelection() == 1); }

    wxRadioBox* m_pCodec;
    wxSpinCtrl* m_pQuality;
};

}  // namespace

bool ChooseCompression(wxWindow* parent, Compression& compression) {
    CompressionDialog dialog(parent, compression);
    if (dialog.ShowModal() != wxID_OK) return false;
    compression = dialog.Answer();
    return true;
}

}  // namespace avi
