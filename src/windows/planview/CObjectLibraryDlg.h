// The object library: a modeless window beside the plan with the thirteen categories as
// picture buttons and the chosen folder's models as 64 x 64 thumbnails. Dragging a thumbnail
// hands its file to the plan view, which places the model where the mouse is let go.
#pragma once

#include "controls/CFileNameList.h"

#include <wx/dialog.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/tglbtn.h>

#include <array>
#include <memory>

class CVerdelView;

class CObjectLibraryDlg : public wxDialog {
public:
    static constexpr int kListId = 1133;

    // `category` is shown first; the imported-objects mode starts on the imported category.
    CObjectLibraryDlg(wxWindow* owner, CVerdelView* view, int category, bool importMode);
    ~CObjectLibraryDlg() override;

    void SetImportMode(bool on) { m_bImportMode = on; }
    bool IsImportMode() const { return m_bImportMode; }
    int GetCategory() const { return m_nCategory; }
    // Shows category `index` (a click on its button does the same).
    void OnCategory(int index);
    int GetFileCount() const { return m_nFiles; }
    const CFileNameList& GetFiles() const { return m_files; }
    wxListCtrl* GetList() const { return m_pList; }
    wxBitmapToggleButton* GetButton(int index) const { return m_buttons[size_t(index)]; }
    const wxString& GetDraggedFile() const { return m_strDraggedFile; }
    // What the list's begin-drag does for item `item`.
    void BeginDrag(int item);

private:
    void FillThumbnails();
    void OnSize(wxSizeEvent& event);
    void OnBeginDrag(wxListEvent& event);

    CVerdelView* m_pView;
    std::array<wxBitmapToggleButton*, 13> m_buttons{};
    wxListCtrl* m_pList = nullptr;
    int m_nCategory = 0;
    bool m_bImportMode = false;
    int m_nFiles = 0;
    std::unique_ptr<wxImageList> m_pImages;
    CFileNameList m_files;
    wxString m_strFolder;
    wxString m_strDraggedFile;
};
