// "Tekstura nieba": one of the nineteen sky pictures of the resource library, by name, with a
// corner of the picture shown beside the list. Preset m_nSkyId (40 .. 58), ShowModal, read
// m_nSkyId after OK.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxListBox;
class wxPanel;
namespace resources {
class ResourceLibrary;
}

class CSkyTextureDlg : public wxDialog {
public:
    enum ControlId { kList = 1062 };
    static constexpr int kFirstSkyId = 40;
    static constexpr int kSkyCount = 19;
    static constexpr int kPreviewSide = 64;
    // UTF-8; entry i names sky picture 40 + i.
    static const char* const kSkyNames[kSkyCount];

    // The pictures come from `library` (may be null: nothing is drawn).
    CSkyTextureDlg(wxWindow* parent, resources::ResourceLibrary* library);

    // The control panel's sky button: the dialog on `skyId`; true and the new id after OK.
    static bool Choose(wxWindow* parent, resources::ResourceLibrary* library, int& skyId);

    // The list entry of a sky id; -1 for an id that is not a sky picture.
    static int IndexFromSkyId(int id);

    wxListBox* List() const { return m_pList; }
    wxPanel* Preview() const { return m_pPreview; }
    // The picture the preview draws now (invalid when there is none).
    const wxBitmap& PreviewBitmap() const { return m_picture; }

    int m_nSkyId = 40;
    int m_nIndex = 0;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnSelect();
    void LoadPicture();
    void OnPreviewPaint();

    wxListBox* m_pList = nullptr;
    wxPanel* m_pPreview = nullptr;
    resources::ResourceLibrary* m_pLibrary;
    wxBitmap m_picture;
};
