// The plan view's menu commands that are neither tools nor element commands: undo and delete,
// the labels, the 3D window, its configuration and navigation modes, import and the picture
// of the 3D view, the folder paths, the background picture and the camera fly-through.
#include "planview/CVerdelView.h"

#include "controls/CPathsDlg.h"
#include "document/BackgroundFolder.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "planview/PlanViewHost.h"
#include "platform/registry/Keys.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// Menu ids are bound to handlers and to update rules that read the current state of the document,
// the 3D host and the global switches whenever the menu asks, so ticks and enabling need no
// separate bookkeeping. The handlers change that state and then redraw the plan, the 3D view or
// both. Undo and the background picture also go through the document's undo record and tell the
// frame whether undo is available. The background's old values are read before anything is
// replaced, so that the record can restore them.
constexpr int kMsgPictureLoadFailed = 61450;
constexpr float kChosenBackgroundScale = 1.0f;

// The navigation modes' commands, in the order of the modes 0..3.
constexpr int kNavigationCommands[4] = {ids::ID_OPTIONS_ROTATE_H, ids::ID_OPTIONS_MOVE_H, ids::ID_OPTIONS_ROTATE_V,
                                        ids::ID_OPTIONS_MOVE_V};

// Undoing these changes the terrain: its contour dots and the 3D scene are built again.
bool ChangesTerrain(int kind) {
    return kind == kUndoHeightPointsAdded || kind == kUndoHeightPointsReplaced || kind == kUndoHeightAreaDrawn ||
           kind == kUndoHeightAreaRemoved;
}

}  // namespace

void CVerdelView::BindViewCommands() {
    // The helpers are local, but each bound handler holds its own copy of the function, so the
    // handlers stay valid after this method returns.
    const auto command = [this](int id, std::function<void()> run) {
        Bind(wxEVT_MENU, [run](wxCommandEvent&) { run(); }, id);
    };
    const auto update = [this](int id, std::function<void(wxUpdateUIEvent&)> rule) { Bind(wxEVT_UPDATE_UI, rule, id); };
    // For items that are only enabled or disabled; items with a tick use update directly.
    const auto enabledWhen = [update](int id, std::function<bool()> rule) {
        update(id, [rule](wxUpdateUIEvent& e) { e.Enable(rule()); });
    };

    command(ids::ID_EDIT_UNDO, [this] { UndoLastOperation(); });
    enabledWhen(ids::ID_EDIT_UNDO, [this] { return GetDocument() && !GetDocument()->m_undo.IsEmpty(); });
    command(ids::ID_EDIT_CLEAR, [this] { OnObjectDeleteSelected(); });
    enabledWhen(ids::ID_EDIT_CLEAR, [this] { return GetDocument() && GetDocument()->m_elements.CountSelected() > 0; });

    command(ids::ID_VIEW_LABELS, [this] { ShowLabels(!AreLabelsShown()); });
    update(ids::ID_VIEW_LABELS, [this](wxUpdateUIEvent& e) { e.Check(AreLabelsShown()); });

    command(ids::ID_VIEW_3D_WINDOW, [this] { OnView3DWindow(); });
    update(ids::ID_VIEW_3D_WINDOW, [this](wxUpdateUIEvent& e) {
        C3DHostDlg& host = m_p3DProjectWindows->Host();
        // The item is greyed in full-screen 3D and while the host has no window; the tick follows
        // visibility separately.
        e.Enable(!m_bFullScreen3D && host.GetWindow() != nullptr);
        e.Check(host.IsVisible());
    });
    command(ids::ID_VIEW_HARDWARE, [this] { OnHardwareAcceleration(); });
    update(ids::ID_VIEW_HARDWARE, [](wxUpdateUIEvent& e) { e.Check(g_bHardwareAcceleration); });
    command(ids::ID_VIEW_TEXTURE_FILTERING, [this] { OnTextureFiltering(); });
    update(ids::ID_VIEW_TEXTURE_FILTERING, [](wxUpdateUIEvent& e) { e.Check(g_bLinearFiltering); });

    // The mode is captured by value. By reference, the handlers would refer to a loop variable
    // that no longer exists when the menu is used.
    for (int mode = 0; mode < 4; ++mode) {
        command(kNavigationCommands[mode], [this, mode] { OnNavigationMode(mode); });
        update(kNavigationCommands[mode], [this, mode](wxUpdateUIEvent& e) {
            e.Enable(!g_bStartingUp);
            // The tick shows the mode held in the panel state, not the last command sent, so a
            // refused mode does not get ticked.
            e.Check(m_p3DProjectWindows->PanelState().nCameraMode == mode);
        });
    }

    // Both need the 3D view, which every project set-up makes.
    command(ids::ID_FILE_IMPORT, [this] { ImportVrmlObject(); });
    enabledWhen(ids::ID_FILE_IMPORT, [this] { return Get3DWindow() != nullptr; });
    command(ids::ID_EDIT_BITMAP, [this] { OnSave3DImage(); });
    enabledWhen(ids::ID_EDIT_BITMAP, [this] { return Get3DWindow() != nullptr; });

    command(ids::ID_OPTIONS_PATHS, [this] {
        ui::ModalScope modal;
        CPathsDlg::Run(this);
    });
    // This rule is constant: the paths stay available during start-up, unlike choosing a
    // background.
    enabledWhen(ids::ID_OPTIONS_PATHS, [] { return true; });

    command(ids::ID_BACKGROUND_CHOOSE, [this] { OnChooseBackgroundImage(); });
    enabledWhen(ids::ID_BACKGROUND_CHOOSE, [this] { return GetDocument() && !g_bStartingUp; });
    command(ids::ID_BACKGROUND_REMOVE, [this] {
        OnRemoveBackgroundImage();
        UpdatePaletteButtons();
    });
    enabledWhen(ids::ID_BACKGROUND_REMOVE, [this] { return HasBackgroundPicture(); });

    command(ids::ID_CAMERA_PATH, [this] { m_p3DProjectWindows->OpenCameraPath(this); });
}

void CVerdelView::UndoLastOperation() {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    wxBusyCursor wait;
    // Undo returns the kind of change it took back, and that decides how much is rebuilt. For
    // kUndoHeightAreaDrawn the contour points are built and then the scene is refreshed; for
    // kUndoCreate a render is enough.
    const int kind = doc->m_undo.Undo();
    m_constructionPoints.clear();
    C3DHostDlg& host = m_p3DProjectWindows->Host();
    if (ChangesTerrain(kind)) {
        doc->BuildContourPoints();
        host.RefreshScene();
    } else {
        host.Render();
    }
    // With kUndoNone nothing was taken back, so the document is not marked as modified.
    if (kind != kUndoNone) doc->SetModifiedFlag();
    Refresh();
    if (CPlanViewHost* frame = MainFrame()) frame->EnableUndoMenu(!doc->m_undo.IsEmpty());
}

void CVerdelView::OnView3DWindow() {
    C3DHostDlg& host = m_p3DProjectWindows->Host();
    host.ShowWindow(!host.IsVisible());
}

void CVerdelView::OnHardwareAcceleration() {
    const bool before = g_bHardwareAcceleration;
    g_bHardwareAcceleration = !before;
    WriteDisplaySwitch(registry::keys::kEnableHardware, g_bHardwareAcceleration);
    // The 3D device is made with the project: the switch takes effect with a new one.
    if (CPlanViewHost* frame = MainFrame()) {
        // The function passed along restores both the running flag and the stored setting. It
        // holds the old value by copy, so it can still run after this method has ended.
        frame->PostNewForHardwareSwitch([before] {
            g_bHardwareAcceleration = before;
            WriteDisplaySwitch(registry::keys::kEnableHardware, before);
        });
    }
}

void CVerdelView::OnTextureFiltering() {
    g_bLinearFiltering = !g_bLinearFiltering;
    WriteDisplaySwitch(registry::keys::kLinearFiltering, g_bLinearFiltering);
    // Unlike the hardware switch, this one is applied to the existing 3D window at once. Without a
    // window only the flag and the stored setting change.
    if (C3DWindow* window = Get3DWindow()) window->ApplyTextureQuality();
    Render3D();
}

void CVerdelView::OnNavigationMode(int mode) {
    C3DControlPanel* panel = m_p3DProjectWindows->Panel();
    if (!panel) return;
    panel->SetFocus();
    // The panel keeps the radios and refuses what the eye-level lock forbids.
    panel->OnCameraMode(mode);
}

void CVerdelView::OnChooseBackgroundImage() {
    wxFileDialog dialog(wxGetTopLevelParent(this), wxString::FromUTF8("Obraz tła"),
                        wxString::FromUTF8(background::Folder().string()), wxString(), "BMP files (*.bmp)|*.bmp",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    {
        // The block ends the modal scope before the picture is loaded, so it does not cover the
        // message SetBackgroundImage may show. Cancelling leaves everything as it was.
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return;
    }
    SetBackgroundImage(ui::ChosenFile(dialog));
}

bool CVerdelView::SetBackgroundImage(const wxString& path) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return false;
    // These three values must be read before the fields are overwritten below, since the undo
    // record is written from them.
    const bool hadPicture = HasBackgroundPicture();
    const wxString oldName = doc->m_strBackgroundFile;
    const float oldScale = doc->m_fBackgroundScale;
    // Read first: a file that is no picture changes nothing and is not copied.
    CPicture picture;
    bool read = false;
    {
        // wxLogNull silences wx logging only within this block; the user gets the single message
        // below instead.
        wxLogNull quiet;
        read = picture.Load(path);
    }
    // An empty name stands for both failures, an unreadable picture and a file not taken into the
    // folder, so one test handles them.
    const wxString name = read ? background::TakeIntoFolder(path) : wxString();
    if (name.empty()) {
        ui::ShowMessage(res::LoadString(kMsgPictureLoadFailed), wxString(), wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    m_backgroundPicture = picture;
    // The scaled picture can start as a plain copy because the chosen scale is 1.0.
    m_backgroundScaled = picture;
    doc->m_undo.BeginRecord(kUndoBackground);
    // Replacing a picture needs one entry holding the old name and scale. A first picture needs
    // two: one to take it away and one for the scale. With an old scale of 0.5, both entries carry
    // 0.5.
    if (hadPicture) {
        doc->m_undo.SaveBackground(oldScale, oldName, kBackgroundPutBack);
    } else {
        doc->m_undo.SaveBackground(oldScale, wxString(), kBackgroundTakeAway);
        doc->m_undo.SaveBackground(oldScale, wxString(), kBackgroundScale);
    }
    doc->m_strBackgroundFile = name;
    doc->m_fBackgroundScale = kChosenBackgroundScale;
    m_nBackgroundShown = 1;
    doc->SetModifiedFlag();
    // No test of the undo list is needed here, as a record has just been begun.
    if (CPlanViewHost* frame = MainFrame()) frame->EnableUndoMenu(true);
    UpdatePaletteButtons();
    Refresh();
    return true;
}
