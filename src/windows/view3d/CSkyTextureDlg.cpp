/*
 * Lets the user choose a sky picture by name and shows a corner of it beside the list. The
 * picture's id, m_nSkyId, is the result; the list index is derived from it on opening and turned
 * back into an id on each selection. Both paths go through LoadPicture, which fills the bitmap
 * that the paint handler draws.
 */
#include "view3d/CSkyTextureDlg.h"

#include "controls/OkCancelButtons.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/ui/MessageBox.h"

#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>

// The order is fixed by the picture ids: "Noc" is entry 12 and so stands for id 52. Moving a name
// would make it select another picture.
const char* const CSkyTextureDlg::kSkyNames[kSkyCount] = {
    "Słoneczne",   "Pochmurne",   "Późna jesień", "Wieczór01", "Wieczór02", "Wieczór03",   "Wieczór04",
    "Wieczór05",   "Wieczór06",   "Wieczór07",    "Popołudnie1", "Popołudnie2", "Noc",       "Noc2",
    "Dzień",       "Pochmurne01", "Pochmurne02",  "Pochmurne03", "Pochmurne04",
};

CSkyTextureDlg::CSkyTextureDlg(wxWindow* parent, resources::ResourceLibrary* library)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Tekstura nieba")), m_pLibrary(library) {
    m_pList = new wxListBox(this, kList, wxDefaultPosition, wxSize(150, 230), 0, nullptr, wxLB_SINGLE);
    for (const char* name : kSkyNames) m_pList->Append(wxString::FromUTF8(name));
    // The preview area is larger than the picture's corner it shows, as the list's neighbour.
    m_pPreview = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(100, 70));
    m_pPreview->SetBackgroundStyle(wxBG_STYLE_PAINT);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pList, 0, wxALL, 6);
    row->Add(m_pPreview, 0, wxALL, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);

    m_pList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelect(); });
    m_pPreview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPreviewPaint(); });
    Bind(wxEVT_INIT_DIALOG, &CSkyTextureDlg::OnInitDialog, this);
    CentreOnParent();
}

bool CSkyTextureDlg::Choose(wxWindow* parent, resources::ResourceLibrary* library, int& skyId) {
    CSkyTextureDlg dialog(parent, library);
    dialog.m_nSkyId = skyId;
    ui::ModalScope modal;
    // Selections change the dialog's own id, so Cancel leaves the caller's value as it was.
    if (dialog.ShowModal() != wxID_OK) return false;
    skyId = dialog.m_nSkyId;
    return true;
}

int CSkyTextureDlg::IndexFromSkyId(int id) {
    // Id 40 gives 0 and 58 gives 18; 39 and 59 fall outside and give -1.
    const int index = id - kFirstSkyId;
    return index >= 0 && index < kSkyCount ? index : -1;
}

void CSkyTextureDlg::OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    m_nIndex = IndexFromSkyId(m_nSkyId);
    // An index of -1 leaves the list with no selection. OK then returns the unknown id unchanged
    // unless the user picks an entry.
    m_pList->SetSelection(m_nIndex);
    LoadPicture();
}

void CSkyTextureDlg::OnSelect() {
    const int index = m_pList->GetSelection();
    if (index == wxNOT_FOUND) return;
    m_nIndex = index;
    m_nSkyId = kFirstSkyId + index;
    LoadPicture();
    m_pPreview->Refresh();
}

void CSkyTextureDlg::LoadPicture() {
    // Cleared first, so every early return below leaves an empty preview instead of the former
    // picture.
    m_picture = wxBitmap();
    wxImage image;
    if (!m_pLibrary || IndexFromSkyId(m_nSkyId) < 0 || !m_pLibrary->LoadBitmap(m_nSkyId, image)) return;
    // The picture's top left corner, 1:1.
    const int w = std::min(kPreviewSide, image.GetWidth()), h = std::min(kPreviewSide, image.GetHeight());
    // GetSubImage needs a rectangle inside the image, hence the smaller of both sizes: a 128 by 48
    // picture gives a 64 by 48 corner.
    m_picture = wxBitmap(image.GetSubImage(wxRect(0, 0, w, h)));
}

void CSkyTextureDlg::OnPreviewPaint() {
    wxPaintDC dc(m_pPreview);
    dc.SetBackground(wxBrush(m_pPreview->GetBackgroundColour()));
    // The panel's background style leaves erasing to this handler, so the area around the corner
    // must be cleared here.
    dc.Clear();
    if (m_picture.IsOk()) dc.DrawBitmap(m_picture, 0, 0);
}
