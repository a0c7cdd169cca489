// The plan view's ways of bringing models in: the object library and its drag onto the plan,
// the import of a VRML file, and the picture of the 3D view.
#include "planview/CVerdelView.h"

#include "controls/CLoadProgressScope.h"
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
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

namespace {

constexpr int kDropSquareHalf = 20;

}  // namespace

C3DWindow* CVerdelView::Get3DWindow() const { return m_p3DProjectWindows->Host().Get3DWindow(); }

CObjectLibraryDlg* CVerdelView::GetObjectLibrary() const {
    return dynamic_cast<CObjectLibraryDlg*>(m_pObjectLibrary.get());
}

void CVerdelView::OpenObjectLibrary(bool imported, const wxString& name) {
    if (m_objectLibrary) m_objectLibrary(imported, name);
    if (m_nMode != 1) {
        ui::ShowMessage(wxString::FromUTF8("tryb edycji terenu"));
        return;
    }
    if (m_pObjectLibrary) {
        ui::ShowMessage(wxString::FromUTF8("nie utworzony"));
        return;
    }
    auto* library = new CObjectLibraryDlg(wxGetTopLevelParent(this), this, imported ? objlib::kImportedCategory : 0, imported);
    m_pObjectLibrary = library;
    library->Show();
}

void CVerdelView::BeginLibraryObjectDrag(const wxString& path) {
    m_nTool = 0;
    m_bLeftButtonHeld = true;
    if (!HasCapture()) CaptureMouse();
    const wxPoint mouse = ScreenToClient(wxGetMousePosition());
    m_overlay.Clear();
    m_overlay.AddFocusRectangle(wxRect(mouse.x - kDropSquareHalf, mouse.y - kDropSquareHalf, 2 * kDropSquareHalf,
                                       2 * kDropSquareHalf));
    UpdateOverlay();
    m_nDragState = kDragLibraryObject;
    m_edit.libraryFile = path;
}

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

bool CVerdelView::DropLibraryObject(int x, int y) {
    m_overlay.Clear();
    UpdateOverlay();
    const wxString path = m_edit.libraryFile;
    m_edit.libraryFile.clear();
    if (!m_pObjectLibrary || path.empty()) return false;
    float mx = 0.0f, my = 0.0f;
    PlotCentred(wxPoint(x, y), mx, my);
    CPlanObject* element = InsertModel(path, mx, my);
    if (!element) {
        ui::ShowMessage(wxString::FromUTF8("Nie można wczytać modelu."));
        return false;
    }
    element->m_bFlat = m_bFlatDrop;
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
    m_strPictureFolder = wxFileName(path).GetPath();
    // The snapshot is a 24-bit BMP already; a failed one leaves the file as it was.
    if (!window || !window->SaveSnapshot(path)) ui::ShowMessage(wxString::FromUTF8("nie zapisano bitmapy"));
}
