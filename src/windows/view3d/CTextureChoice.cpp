/*
 * Keeps a list of picture names and a preview panel in step. Fill and OnSelect both settle
 * m_strName and m_nIndex, then call LoadPicture, which stretches the picture once so that painting
 * only has to draw it. The owner sets m_strName before Fill and reads it back afterwards.
 */
#include "view3d/CTextureChoice.h"

#include "platform/ui/MessageBox.h"
#include "scene3d/TextureFolder.h"

#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/panel.h>

CTextureChoice::CTextureChoice(wxWindow* parent, int listId, int previewId, const wxSize& listSize,
                               const wxSize& previewSize)
    : m_pList(new wxListBox(parent, listId, wxDefaultPosition, listSize, 0, nullptr, wxLB_SINGLE)),
      m_pPreview(new wxPanel(parent, previewId, wxDefaultPosition, previewSize, wxBORDER_SUNKEN)) {
    m_pPreview->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The handlers hold `this`, so the object must stay at one address while its windows send
    // events.
    m_pList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelect(); });
    m_pPreview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
}

wxString CTextureChoice::ListSubfolder(const wxString& subfolder, std::vector<wxString>& names, wxWindow* parent) {
    bool exists = false;
    const wxString folder = texturefolder::SubfolderPath(subfolder, &exists);
    if (!exists || !texturefolder::ListPictures(folder, names)) {
        // A failed listing may have left names behind; clearing them makes every failure look like
        // an empty folder. The path is returned in either case.
        names.clear();
        ui::ShowMessage(texturefolder::MissingFolderMessage(folder), wxString(), wxOK | wxICON_EXCLAMATION, parent);
    }
    return folder;
}

void CTextureChoice::Fill(const wxString& folder, const std::vector<wxString>& names) {
    m_strFolder = folder;
    m_pList->Clear();
    for (const wxString& name : names) m_pList->Append(name);
    m_nIndex = texturefolder::FindEntry(names, m_strName);
    // The list box does not sort, so its indexes match those of `names`. With no names there is no
    // entry to read, and the wanted name is kept.
    if (!names.empty()) {
        m_pList->SetSelection(m_nIndex);
        m_strName = names[size_t(m_nIndex)];
    }
    // SetSelection sends no selection event, so the picture is loaded here. With an empty list
    // this call drops the former picture.
    LoadPicture();
}

void CTextureChoice::OnSelect() {
    const int index = m_pList->GetSelection();
    if (index == wxNOT_FOUND) return;
    m_nIndex = index;
    m_strName = m_pList->GetString(unsigned(index));
    LoadPicture();
    m_pPreview->Refresh();
}

void CTextureChoice::LoadPicture() {
    m_picture.Free();
    // Fill keeps the name when the list is empty, so the name alone does not prove there is a
    // picture to load.
    if (m_pList->IsEmpty() || m_strName.empty()) return;
    // A picture that does not load is simply not drawn.
    if (!m_picture.Load(texturefolder::PicturePath(m_strFolder, m_strName))) {
        m_picture.Free();
        return;
    }
    // The client size leaves out the sunken border, so the stretched picture fits inside it.
    const wxSize size = m_pPreview->GetClientSize();
    if (size.x > 0 && size.y > 0) m_picture.Stretch(size.x, size.y);
}

void CTextureChoice::OnPaint() {
    wxPaintDC dc(m_pPreview);
    dc.SetBackground(wxBrush(m_pPreview->GetBackgroundColour()));
    dc.Clear();
    if (m_picture.IsLoaded()) m_picture.Draw(dc, 0, 0);
}
