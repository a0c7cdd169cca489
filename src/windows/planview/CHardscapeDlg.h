// What the road, wall and hedge, and fence dialogs share: the list of the pictures of one
// textures subfolder beside the preview of the chosen one, a column of number fields, and the
// absolute-height check box that enables its field. The picture is found as a list box finds a
// name after the preset index; an empty folder leaves the element without a picture.
#pragma once

#include "view3d/CTextureChoice.h"

#include <wx/dialog.h>

#include <vector>

class CNumEdit;
class wxCheckBox;
class wxFlexGridSizer;

class CHardscapeDlg : public wxDialog {
public:
    CHardscapeDlg(wxWindow* parent, const wxString& title, int listId, int previewId);

    CTextureChoice& Choice() { return m_choice; }

    wxString m_strTexture;
    int m_nIndex = 0;

protected:
    // Adds a labelled number field showing `value`.
    CNumEdit* AddField(int id, const wxString& label, float value);
    // Adds the absolute-height check box; `field` is enabled exactly while it is ticked.
    wxCheckBox* AddModeCheck(int id, const wxString& label, bool ticked, CNumEdit* field);
    // Lays the dialog out once every field is added.
    void Finish();
    // The textures subfolder, and a name looked for from the top when the preset one is not
    // in the folder (empty: the first entry).
    void SetFolder(const wxString& subfolder, const wxString& fallback = wxString());
    // The number in `field` when it lies from `low` to `high`; otherwise a message, the focus
    // on the field, and false.
    bool ReadField(CNumEdit* field, float low, float high, float& value);

private:
    void OnInitDialog(wxInitDialogEvent& event);

    CTextureChoice m_choice;
    wxFlexGridSizer* m_pFields;
    wxString m_strSubfolder;
    wxString m_strFallback;
};
