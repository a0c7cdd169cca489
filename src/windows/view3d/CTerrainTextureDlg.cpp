/*
 * Lets the user choose two ground textures, inner and outer, from the same folder. Names travel
 * from m_strInner and m_strOuter into the two CTextureChoice members when the dialog opens, and
 * back when it is accepted. In between, each choice handles its own list and preview.
 */
#include "view3d/CTerrainTextureDlg.h"

#include "controls/OkCancelButtons.h"
#include "document/CTerrainTextures.h"
#include "platform/ui/MessageBox.h"

#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The windows already exist as children of the dialog; the column only places them. The caller's
// sizer takes ownership of the column returned.
wxSizer* Column(wxWindow* parent, const char* title, CTextureChoice& choice) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(title)), 0, wxLEFT | wxTOP, 4);
    column->Add(choice.List(), 0, wxEXPAND | wxALL, 4);
    column->Add(choice.Preview(), 0, wxALIGN_CENTER | wxALL, 4);
    return column;
}

}  // namespace

CTerrainTextureDlg::CTerrainTextureDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Tekstura terenu")),
      m_inner(this, kInnerList, kInnerPreview, wxSize(160, 150), wxSize(128, 128)),
      m_outer(this, kOuterList, kOuterPreview, wxSize(160, 150), wxSize(128, 128)) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(Column(this, "Wewnętrzna", m_inner), 0, wxALL, 6);
    row->Add(Column(this, "Zewnętrzna", m_outer), 0, wxALL, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
    Bind(wxEVT_INIT_DIALOG, &CTerrainTextureDlg::OnInitDialog, this);
    CentreOnParent();
}

// Both names are written back together after OK, and neither after Cancel.
bool CTerrainTextureDlg::Choose(wxWindow* parent, wxString& inner, wxString& outer) {
    CTerrainTextureDlg dialog(parent);
    dialog.m_strInner = inner;
    dialog.m_strOuter = outer;
    ui::ModalScope modal;
    if (dialog.ShowModal() != wxID_OK) return false;
    inner = dialog.m_strInner;
    outer = dialog.m_strOuter;
    return true;
}

void CTerrainTextureDlg::PresetFrom(const CTerrainTextures& terrain) {
    m_strInner = terrain.InnerName();
    m_strOuter = terrain.OuterName();
}

void CTerrainTextureDlg::OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    std::vector<wxString> names;
    // One listing serves both choices, so an unreadable folder is reported once, not twice.
    const wxString folder = CTextureChoice::ListSubfolder("terrain", names, GetParent());
    // The name must be set before Fill, which looks it up. If it is not in the folder, Fill
    // replaces it with the first entry, and OK then returns that entry even without a click.
    m_inner.m_strName = m_strInner;
    m_inner.Fill(folder, names);
    m_outer.m_strName = m_strOuter;
    m_outer.Fill(folder, names);
}

// wxDialog calls this on OK before it closes, so Choose finds the final names in the dialog's
// members.
bool CTerrainTextureDlg::TransferDataFromWindow() {
    m_strInner = m_inner.m_strName;
    m_strOuter = m_outer.m_strName;
    return true;
}
