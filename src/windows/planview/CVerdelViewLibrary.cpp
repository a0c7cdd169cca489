// The plan view's ways of bringing models in: the object library and its drag onto the plan,
// the import of a VRML file, and the picture of the 3D view.
#include "planview/CVerdelView.h"

#include "controls/CLoadProgressScope.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/LoadProgress.h"
#include "elements/CPlanObject.h"
#include "planview/CObjectLibraryDlg.h"
#include "planview/ObjectLibraryCategories.h"
#include "planview/PlanViewHost.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "resources/Strings.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

namespace {

// Models enter the plan by a drag from the library window or by a VRML import, and both paths end
// in the 3D window's AddObjectFromFile, which gives the new element or null.
// BeginLibraryObjectDrag keeps the model's path in m_edit.libraryFile, and DropLibraryObject takes
// it out when the button is let go. Both paths open an undo record only once the element exists,
// so a failed load adds no undo step.
constexpr int kDropSquareHalf = 20;
constexpr int kObjectCollisionMessage = 61447;

}  // namespace

C3DWindow* CVerdelView::Get3DWindow() const { return m_p3DProjectWindows->Host().Get3DWindow(); }

CObjectLibraryDlg* CVerdelView::GetObjectLibrary() const {
    // Null when no library window is open, which DropLibraryObject reports by returning false.
    return dynamic_cast<CObjectLibraryDlg*>(m_pObjectLibrary.get());
}

void CVerdelView::OpenObjectLibrary(bool imported, const wxString& name) {
    if (m_objectLibrary) m_objectLibrary(imported, name);
    if (m_nMode != 1) {
        ui::ShowMessage(wxString::FromUTF8("tryb edycji terenu"));
        return;
    }
    // One library window at a time: a second request is refused while the first is still there.
    if (m_pObjectLibrary) {
        ui::ShowMessage(wxString::FromUTF8("nie utworzony"));
        return;
    }
    auto* library = new CObjectLibraryDlg(wxGetTopLevelParent(this), this, imported ? objlib::kImportedCategory : 0, imported);
    m_pObjectLibrary = library;
    library->Show();
}

void CVerdelView::BeginLibraryObjectDrag(const wxString& path) {
    EndTool();
    // The press began in another window, so this view got no button-down event. Setting the flag
    // and capturing the mouse here brings the moves and the release to the plan, and OnLButtonUp
    // ignores a release without the flag.
    m_bLeftButtonHeld = true;
    if (!HasCapture()) CaptureMouse();
    const wxPoint mouse = ScreenToClient(wxGetMousePosition());
    // A square centred on the mouse: at (300, 200) it starts at (280, 180) and is 40 pixels wide
    // and high.
    m_rubberRect = wxRect(mouse.x - kDropSquareHalf, mouse.y - kDropSquareHalf, 2 * kDropSquareHalf, 2 * kDropSquareHalf);
    m_nDragState = kDragLibraryObject;
    m_edit.libraryFile = path;
    UpdateOverlay();
}

// Here x and y are metres from the middle of the plot. Null comes back when there is no document,
// no 3D window or no readable model, and then neither the undo list nor the modified flag has been
// touched.
CPlanObject* CVerdelView::InsertModel(const wxString& path, float x, float y) {
    CVerdelDoc* doc = GetDocument();
    C3DWindow* window = doc ? Get3DWindow() : nullptr;
    if (!window) return nullptr;
    CPlanObject* element = nullptr;
    {
        wxBusyCursor wait;
        element = window->AddObjectFromFile(path, nullptr, x, y);
    }
    if (!element) return nullptr;
    doc->m_undo.BeginRecord(4);
    doc->m_undo.SaveObject(element);
    doc->SetModifiedFlag();
    if (CPlanViewHost* main = MainFrame()) main->EnableUndoMenu(true);
    Render3D();
    Refresh();
    return element;
}

// False means only that the library window is gone. A drop that is refused or whose model fails to
// load still counts as handled and gives true.
bool CVerdelView::DropLibraryObject(int x, int y) {
    CVerdelDoc* doc = GetDocument();
    doc->SetModifiedFlag();
    m_rubberRect = wxRect();
    UpdateOverlay();
    CObjectLibraryDlg* library = GetObjectLibrary();
    if (!library) return false;
    // Copied before the member is cleared, so that a path serves for one drop only.
    const wxString path = m_edit.libraryFile;
    m_edit.libraryFile.clear();
    C3DWindow* window = Get3DWindow();
    // Let go over the library or beside the plan, the model is not placed.
    if (path.empty() || !window || !GetClientRect().Contains(x, y) || library->GetScreenRect().Contains(ClientToScreen(wxPoint(x, y))))
        return true;
    float mx = 0.0f, my = 0.0f;
    PlotCentred(wxPoint(x, y), mx, my);
    CPlanObject* element = nullptr;
    {
        // The progress bar and busy cursor live only in this block, so both are gone before a
        // message can appear.
        auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
        CLoadProgressScope progress(frame ? frame->GetStatusBar() : nullptr, wxGetTopLevelParent(this), &g_pLoadProgress);
        g_nLoadProgressTotal = g_nLoadProgressPos = 0;
        wxBusyCursor wait;
        element = window->AddObjectFromFile(path, nullptr, mx, my);
    }
    ClearLoadProgress();
    if (!element) {
        UpdatePaletteButtons();
        ui::ShowMessage(wxString::FromUTF8("Nie można wczytać modelu."));
        return true;
    }
    // A photo asks for its picture before it is recorded.
    if (element->m_nType == kTypePhoto) ChooseObjectTexture(*element);
    // Set before SaveObject, so that the element is complete when it is recorded.
    element->m_bFlat = m_bFlatDrop;
    doc->m_undo.BeginRecord(kUndoCreate);
    doc->m_undo.SaveObject(element);
    UpdatePaletteButtons();
    if (CPlanViewHost* main = MainFrame()) main->EnableUndoMenu(true);
    // A collision only brings a warning; the element stays where it was dropped.
    if (g_bCollisionDetection && element->FindCollision())
        ui::ShowMessage(res::LoadString(kObjectCollisionMessage), wxString(), wxOK | wxICON_EXCLAMATION, this);
    return true;
}

void CVerdelView::ImportVrmlObject() {
    wxFrame* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    wxFileDialog dialog(frame, wxString::FromUTF8("Importuj"), g_strObjectsFolder, wxString(),
                        "VRML files (*.wrl)|*.wrl", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return;
    }
    CPlanObject* element = nullptr;
    {
        // The reader advances the bar as it goes through the file.
        ClearLoadProgress();
        CLoadProgressScope progress(frame ? frame->GetStatusBar() : nullptr, frame, &g_pLoadProgress);
        // The point 0, 0 is the middle of the plot, so an imported model starts there.
        element = InsertModel(ui::ChosenFile(dialog), 0.0f, 0.0f);
        ClearLoadProgress();
    }
    UpdatePaletteButtons();
    // A file that does not read as a model (damaged, hostile, not VRML) adds nothing.
    if (!element) ui::ShowMessage(wxString::FromUTF8("Nie można wczytać modelu."));
}

void CVerdelView::OnSave3DImage() {
    C3DWindow* window = Get3DWindow();
    wxFileDialog dialog(wxGetTopLevelParent(this), wxString(), m_strPictureFolder, "okno.bmp",
                        "BMP files (*.bmp)|*.bmp|All files (*.*)|*.*", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return;
    }
    const wxString path = ui::ChosenFile(dialog);
    // Remembered so that the next save dialog opens in the same folder.
    m_strPictureFolder = wxFileName(path).GetPath();
    // The snapshot is a 24-bit BMP already; a failed one leaves the file as it was.
    if (!window || !window->SaveSnapshot(path)) ui::ShowMessage(wxString::FromUTF8("nie zapisano bitmapy"));
}
