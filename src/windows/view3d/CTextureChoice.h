// One sorted list of the pictures of a texture folder beside the preview of the chosen one,
// stretched over its window: the texture picker has one, the terrain texture dialog two (inner
// and outer ground). The dialog that holds it owns the two windows as its children.
#pragma once

#include "controls/CPicture.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxListBox;
class wxPanel;
class wxWindow;

class CTextureChoice {
public:
    CTextureChoice(wxWindow* parent, int listId, int previewId, const wxSize& listSize, const wxSize& previewSize);
    CTextureChoice(const CTextureChoice&) = delete;
    CTextureChoice& operator=(const CTextureChoice&) = delete;

    // The pictures of the textures folder's `subfolder` and the folder's path; a folder that
    // cannot be read is said in a message box over `parent` and gives no pictures.
    static wxString ListSubfolder(const wxString& subfolder, std::vector<wxString>& names, wxWindow* parent);

    // Lists `names` (the pictures of `folder`) and selects m_strName as a list box finds it
    // from the top (not found: the first entry); the name becomes the selected entry's and its
    // picture is loaded. An empty list keeps the name and selects nothing.
    void Fill(const wxString& folder, const std::vector<wxString>& names);

    wxListBox* List() const { return m_pList; }
    wxPanel* Preview() const { return m_pPreview; }
    // The preview as loaded and stretched to the preview's size (nothing when it failed).
    const CPicture& Picture() const { return m_picture; }

    wxString m_strName;
    int m_nIndex = 0;

private:
    void OnSelect();
    void LoadPicture();
    void OnPaint();

    wxString m_strFolder;
    wxListBox* m_pList;
    wxPanel* m_pPreview;
    CPicture m_picture;
};
