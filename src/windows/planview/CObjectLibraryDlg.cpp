/*
 * Shows one category of library files at a time as thumbnails and starts a drag for the one
 * picked. OnCategory is the centre: it sets the buttons, tells the view how a drop behaves, lists
 * the files and rebuilds the pictures through FillThumbnails. File number, picture number and list
 * position are tied together, with the list running in reverse, so a change to the filling order
 * must be matched in BeginDrag.
 */
#include "planview/CObjectLibraryDlg.h"

#include "document/ScenePointers.h"
#include "document/CTerrainTextures.h"
#include "planview/CVerdelView.h"
#include "planview/ObjectLibraryCategories.h"
#include "planview/ObjectLibraryIcons.h"
#include "platform/fs/Paths.h"

#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kButtonBand = 40;
constexpr int kMargin = 3;
const wxColour kMask(255, 0, 255);

bool Winter() { return g_pTerrainMesh && g_pTerrainMesh->m_bWinter; }

// A BMP found ignoring case; an invalid bitmap when there is none that decodes.
wxBitmap LoadBmp(const wxString& path) {
    const auto found = fsys::ResolveAny("/", path.utf8_string());
    if (!found) return wxBitmap();
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(found->string()), wxBITMAP_TYPE_BMP) || !image.IsOk()) return wxBitmap();
    // An image list holds pictures of one size, so others are scaled to fit.
    if (image.GetWidth() != objlib::kThumbnailSize || image.GetHeight() != objlib::kThumbnailSize)
        image.Rescale(objlib::kThumbnailSize, objlib::kThumbnailSize);
    return wxBitmap(image);
}

}  // namespace

CObjectLibraryDlg::CObjectLibraryDlg(wxWindow* owner, CVerdelView* view, int category, bool importMode)
    : wxDialog(owner, 170, wxString::FromUTF8("Biblioteka obiektów"), wxDefaultPosition, wxSize(360, 420),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pView(view), m_nCategory(category), m_bImportMode(importMode) {
    int x = kMargin;
    for (int i = 0; i < objlib::kCategoryCount; ++i) {
        const objlib::Category& c = objlib::CategoryAt(i);
        auto* button = new wxBitmapToggleButton(this, c.buttonId, objlib::CategoryIcon(i, 20), wxPoint(x, 4), wxSize(26, 32));
        button->SetToolTip(wxString::FromUTF8(c.tooltip));
        button->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) { OnCategory(i); });
        m_buttons[size_t(i)] = button;
        x += 26;
    }
    // The width follows from the buttons: 26 pixels for each category plus a margin of 3 on both
    // sides.
    SetClientSize(wxSize(x + kMargin, 400));
    m_pList = new wxListCtrl(this, kListId, wxDefaultPosition, wxDefaultSize, wxLC_ICON | wxLC_SINGLE_SEL);
    m_pList->Bind(wxEVT_LIST_BEGIN_DRAG, &CObjectLibraryDlg::OnBeginDrag, this);
    Bind(wxEVT_SIZE, &CObjectLibraryDlg::OnSize, this);
    // Closing destroys the window instead of hiding it, so the owner must not use its pointer
    // afterwards.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    OnCategory(m_nCategory);
    // Places the list by hand once, without waiting for the first real size event.
    wxSizeEvent size(GetSize());
    OnSize(size);
}

CObjectLibraryDlg::~CObjectLibraryDlg() {
    // The list does not own the pictures, which go before it.
    if (m_pList) {
        m_pList->DeleteAllItems();
        m_pList->SetImageList(nullptr, wxIMAGE_LIST_NORMAL);
    }
}

void CObjectLibraryDlg::OnCategory(int index) {
    if (index < 0 || index >= objlib::kCategoryCount) return;
    m_nCategory = index;
    // Sets all the buttons, which makes them act as a radio group: clicking the one already down
    // would otherwise leave none pressed.
    for (int i = 0; i < objlib::kCategoryCount; ++i) m_buttons[size_t(i)]->SetValue(i == index);
    m_strFolder = objlib::CategoryFolder(index);
    if (m_pView) m_pView->m_bFlatDrop = objlib::CategoryAt(index).flatDrop;
    m_files.Fill(m_strFolder, objlib::CategoryWildcard(index), Winter());
    m_nFiles = m_files.GetCount();
    // The items and the list's pointer to the pictures go first; the list does not own the image
    // list and would be left pointing at freed memory after the reset.
    m_pList->DeleteAllItems();
    m_pList->SetImageList(nullptr, wxIMAGE_LIST_NORMAL);
    m_pImages.reset();
    FillThumbnails();
}

void CObjectLibraryDlg::FillThumbnails() {
    wxBusyCursor wait;
    m_pImages = std::make_unique<wxImageList>(objlib::kThumbnailSize, objlib::kThumbnailSize, true, 4);
    for (int i = 0; i < m_nFiles; ++i) {
        wxString path;
        m_files.GetAt(i, path);
        wxBitmap picture = LoadBmp(objlib::ThumbnailPath(path));
        // Tries the file's own thumbnail, then the category's, then a plain square in the mask
        // colour, which shows as empty. Each file thus adds a picture, and picture i belongs to
        // file i.
        if (!picture.IsOk()) picture = LoadBmp(objlib::FallbackThumbnailPath(m_nCategory));
        if (!picture.IsOk()) {
            wxImage empty(objlib::kThumbnailSize, objlib::kThumbnailSize);
            empty.SetRGB(wxRect(0, 0, objlib::kThumbnailSize, objlib::kThumbnailSize), 255, 0, 255);
            picture = wxBitmap(empty);
        }
        m_pImages->Add(picture, kMask);
    }
    m_pList->SetImageList(m_pImages.get(), wxIMAGE_LIST_NORMAL);
    // Each item goes in at the top, so the last file is shown first.
    for (int i = 0; i < m_nFiles; ++i) m_pList->InsertItem(0, wxString(), i);
}

void CObjectLibraryDlg::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    if (m_pList)
        m_pList->SetSize(kMargin, kButtonBand, std::max(1, client.x - 2 * kMargin),
                         std::max(1, client.y - kButtonBand - kMargin));
    event.Skip();
}

void CObjectLibraryDlg::OnBeginDrag(wxListEvent& event) { BeginDrag(int(event.GetIndex())); }

void CObjectLibraryDlg::BeginDrag(int item) {
    // A negative index means that the drag did not start on an item.
    if (item < 0) return;
    // Turns the list position back into a file number and stores the path in m_strDraggedFile; if
    // there is no such file, no drag begins.
    if (!m_files.GetAt(objlib::FileIndexOfItem(m_nFiles, item), m_strDraggedFile)) return;
    if (m_pView) m_pView->BeginLibraryObjectDrag(m_strDraggedFile);
}
