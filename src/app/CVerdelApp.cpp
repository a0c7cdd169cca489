/*
 * Runs the program from start-up to exit and handles the commands that open and save projects.
 * InitInstance lets only the first start go on: it sets up the folders, then joins one long-lived
 * document to the main frame through listeners. Reading and writing go through the replaceable
 * m_reader and m_writer, and OpenDocumentFile and DoSave record the new path, title and recent
 * file only after these succeed. The frame is held by a weak reference, so code that may run
 * without it tests it first.
 */
#include "app/CVerdelApp.h"

#include "app/CAboutDlg.h"
#include "app/CImportCommandLineInfo.h"
#include "app/CMainFrame.h"
#include "app/ClosingScreen.h"
#include "app/FolderDerivation.h"
#include "catalogue/CPlantCatalog.h"
#include "document/AutoSavePath.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Shell.h"
#include "platform/text/Text.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PolishTexts.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "resources/Icons.h"
#include "resources/Strings.h"
#include "scene3d/UnpackFolder.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/menu.h>

// Defines the application object's factory but no main function, so the entry point has to be
// supplied separately.
wxIMPLEMENT_APP_NO_MAIN(CVerdelApp);

const wxString CVerdelApp::kInstanceName = "HORTIVO_UNIQUE_GUID";

namespace {
// The time a second start gives the running one to take its hand-over.
constexpr int kHandOverTimeoutMs = 200;
// Kept outside the application object, so the static HandedOver can be asked when no such object
// exists any more.
bool g_bHandedOver = false;
}  // namespace

bool CVerdelApp::HandedOver() { return g_bHandedOver; }

// Register is paired with Unregister in the destructor. The project reader and writer are set
// here, before InitInstance can open a command-line project.
CVerdelApp::CVerdelApp() {
    SetAppName(wxString::FromUTF8("Hortivo 3.0"));
    SetVendorName("Kolvane");
    m_modalCounter.Register();
    Bind(wxEVT_IDLE, &CVerdelApp::OnIdle, this);
    Bind(wxEVT_MENU, &CVerdelApp::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CVerdelApp::OnUpdateCommand, this);
    UseProjectFiles();
}

void CVerdelApp::UseProjectFiles() {
    SetProjectReader([this](CVerdelDoc& doc, const wxString& path) { return ReadProject(doc, path); });
    SetProjectWriter([](CVerdelDoc& doc, const wxString& path) { return doc.OnSaveDocument(path); });
}

// Both values are changed before the load, so they already hold while OnOpenDocument runs, and are
// put back if it fails. The title is the bare file name: "a/b\c.vdl" becomes "b\c.vdl" and then
// "c.vdl". A path without separators stays whole, and an empty one gives an empty title.
bool CVerdelApp::ReadProject(CVerdelDoc& doc, const wxString& path) {
    // A load names the next new project after the command-line project and ends a pending
    // import; a rejected file changes neither.
    const wxString nextTitle = doc.m_strNextTitle;
    const wxString importFile = m_strImportFile;
    doc.m_strNextTitle = m_strCmdLineFile.AfterLast('/').AfterLast('\\');
    m_strImportFile.clear();
    if (doc.OnOpenDocument(path)) return true;
    doc.m_strNextTitle = nextTitle;
    m_strImportFile = importFile;
    return false;
}

CVerdelApp::~CVerdelApp() { m_modalCounter.Unregister(); }

// Returning false makes the toolkit quit without entering the event loop. The order matters: the
// instance check comes before anything that changes files or settings, and the document, frame and
// listeners are joined before the first project is opened.
bool CVerdelApp::InitInstance() {
    ui::UsePolishTexts();
    // The toolkit's own options are gone by now; what is left is ours (no wxCmdLineParser,
    // which would refuse the import switch).
    CImportCommandLineInfo cmdInfo;
    {
        // The first argument is the program's own name and is dropped. The test matters because
        // RemoveAt needs an existing element.
        wxArrayString args = argv.GetArguments();
        if (!args.empty()) args.RemoveAt(0);
        cmdInfo.Parse(args);
    }

    if (!m_lock.Create(kInstanceName)) {
        ui::ShowMessage(wxString::FromUTF8(text::Format("CreateMutex failed!!! - %d", m_lock.ErrorCode())));
        return false;
    }
    // A second start ends inside this block, so it never empties the unpack folder, loads the
    // recent files or writes folder settings.
    if (m_lock.IsAnotherRunning()) {
        m_bAnotherInstance = true;
        m_strImportFile = cmdInfo.m_strImportFile;
        // The running instance has a current folder of its own.
        wxString handed = m_strImportFile;
        // A relative name is completed with this process's folder: "x.obj" started in "/tmp/a" is
        // sent as "/tmp/a/x.obj". An empty name is sent empty, since making it absolute would turn
        // it into the current folder.
        if (!handed.empty()) {
            wxFileName file(handed);
            file.MakeAbsolute();
            handed = file.GetFullPath();
        }
        g_bHandedOver = instance::SendHandOver(kInstanceName, handed, kHandOverTimeoutMs);
        return false;
    }
    m_bAnotherInstance = false;
    unpack::EmptyFolder();
    m_recentFiles.Load();
    SetUpFolders();
    g_plantCatalog.LoadIndex();
    // The PNG handler stands for the whole set: when it is present, the handlers are not
    // registered a second time.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();

    m_strImportFile = cmdInfo.m_strImportFile;
    m_strCmdLineFile = cmdInfo.m_strFileName;

    // The document is made before the frame, so code run by the frame's constructor can already
    // get it from GetDocument.
    if (!m_pDocument) m_pDocument = std::make_unique<CVerdelDoc>();
    m_pMainFrame = new CMainFrame();
    SetTopWindow(m_pMainFrame);
    m_pDocument->SetPlanView(m_pMainFrame->GetPlanView());
    // The document outlives the window, so the listener tests the weak reference before passing
    // the title on. Both listeners are in place before the first project is opened below, so its
    // title reaches the frame.
    m_pDocument->SetTitleListener([this](const wxString& title) {
        if (m_pMainFrame) m_pMainFrame->UpdateTitle(title);
    });
    m_pDocument->SetAutoSavePathListener([this](const wxString& path) { AddToRecentFiles(path); });
    m_pMainFrame->StartHandOverReceiver(kInstanceName);
    m_pMainFrame->Maximize(true);
    m_pMainFrame->Show(true);

    // A project that cannot be opened has shown the reader's message; a new one follows.
    if (m_strCmdLineFile.empty() || !OpenDocumentFile(m_strCmdLineFile)) m_pMainFrame->OnFileNew();
    return true;
}

int CVerdelApp::ExitInstance() {
    if (WantsClosingScreen(registry::ReadDword(registry::Hive::LocalMachine, registry::keys::kMachineSettings,
                                               registry::keys::kShowOutro),
                           m_bAnotherInstance)) {
        ShowClosingScreen();
    }
    m_pMainFrame = nullptr;
    // The document lives until the application object is destroyed. It is cut off from the view
    // and the listeners here, so nothing it does later reaches a window that is gone.
    if (m_pDocument) {
        m_pDocument->SetPlanView(nullptr);
        m_pDocument->SetTitleListener(nullptr);
        m_pDocument->SetAutoSavePathListener(nullptr);
    }
    return wxApp::OnExit();
}

// The working folder is read before it is changed, because it is the fallback for the application
// folder. It changes only when the settings named that folder; otherwise the two are the same
// already.
void CVerdelApp::SetUpFolders() {
    const FolderLayout f = DeriveFolders(&CVerdelApp::GetPathSetting, wxGetCwd());
    if (f.appFromSettings) wxSetWorkingDirectory(f.app);
    g_strAppFolder = f.app;
    g_strTexturesFolder = f.textures;
    g_strPreviewsFolder = f.previews;
    g_strObjectsFolder = f.objects;
    g_strImportFolder = f.import;
    m_bAppFolderFromSettings = f.appFromSettings;
    SetAppFolderSource(wxString::FromUTF8(registry::FileToRead(registry::Hive::LocalMachine).string()), f.appFromSettings);
    for (const auto& [name, value] : f.profileWrites)
        registry::WriteProfileString(registry::keys::kPathSection, name, value);
}

// Length is counted in UTF-8 bytes, not characters: 511 bytes are accepted and 512 are not, so 300
// letters "ą" (600 bytes) count as missing.
wxString CVerdelApp::GetPathSetting(const wxString& name) {
    const std::optional<wxString> value =
        registry::ReadString(registry::Hive::LocalMachine, registry::keys::kMachinePath, name);
    // The value was read into a 512-byte buffer: a longer one counts as missing rather than
    // as a cut-off path.
    if (!value || value->utf8_str().length() >= 512) return wxString();
    return *value;
}

void CVerdelApp::ShowClosingScreen() {
    if (!m_bAnotherInstance) StartAppProgram("HortivoOutro.exe");
}

// When the application folder is only the working-folder fallback, nothing is started from it;
// OpenAppDocument keeps the same rule.
bool CVerdelApp::StartAppProgram(const wxString& relative) {
    if (!m_bAppFolderFromSettings) return false;
    return shell::StartProgram(SubFolder(g_strAppFolder, relative));
}

bool CVerdelApp::OpenAppDocument(const wxString& relative) {
    if (!m_bAppFolderFromSettings) return false;
    return shell::OpenDocument(SubFolder(g_strAppFolder, relative));
}

// Tries first and looks for the reason only after a failure. The missing setting is tested before
// the file, because in that case no start was tried and the path comes from the fallback folder.
bool CVerdelApp::RunAppFile(const wxString& relative, AppFile kind, const wxString& what) {
    const wxString path = SubFolder(g_strAppFolder, relative);
    const bool started = kind == AppFile::Program ? StartAppProgram(relative) : OpenAppDocument(relative);
    if (started) return true;
    wxString text;
    if (!m_bAppFolderFromSettings) {
        text = wxString::FromUTF8("Nie można otworzyć: ") + what + ".\n" +
               wxString::FromUTF8("Folder programu nie jest podany w ustawieniach (wartość „app path” w pliku ") +
               wxString::FromUTF8(registry::FileToRead(registry::Hive::LocalMachine).string()) + ").";
    } else if (!wxFileExists(path)) {
        text = wxString::FromUTF8("Nie znaleziono: ") + what + ".\n" +
               wxString::FromUTF8("Brak pliku ") + path + ".";
    } else {
        text = wxString::FromUTF8("Nie można otworzyć: ") + what + ".\n" + path + "\n" +
               wxString::FromUTF8("W tym systemie nie ma programu, który go otwiera.");
    }
    ui::ShowMessage(text, res::LoadString(57344), wxOK | wxICON_EXCLAMATION, m_pMainFrame);
    return false;
}

wxBitmap CVerdelApp::LoadIconImage(int id, int width, int height) const { return res::LoadIcon(id, width, height); }

void CVerdelApp::OnIdle(wxIdleEvent& event) {
    // The toolkit's own idle work (update-UI of the toolbar) goes on as well.
    event.Skip();
    // Dialogs and menus run their own loops, which idle too: the plan's work waits for them.
    if (!m_pMainFrame || ui::ModalDepth() > 0) return;
    // No more idle time is asked for: while the 3D view moves, the plan view's frame timer
    // brings the next step.
    if (CVerdelView* view = m_pMainFrame->GetPlanView()) view->OnIdleTick();
}

// Commands not handled here are skipped so that other handlers still get them; without Skip the
// toolkit would treat them as done.
void CVerdelApp::OnCommand(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == ids::ID_FILE_OPEN) OnFileOpen();
    else if (id == ids::ID_APP_ABOUT) OnAppAbout();
    else if (id == ids::ID_HELP_TUTORIAL) OnHelpTutorial();
    else if (id == ids::ID_FILE_SAVE) DoFileSave();
    else if (id == ids::ID_FILE_SAVE_AS) DoSave(wxString());
    else if (id >= ids::ID_FILE_MRU_FILE1 && id <= ids::ID_FILE_MRU_FILE4) {
        // The command ids are consecutive, so the distance from the first is the list index: the
        // third entry gives 2.
        const int index = id - ids::ID_FILE_MRU_FILE1;
        if (index >= m_recentFiles.GetCount() || !SaveModified()) return;
        const wxString path = m_recentFiles.GetFile(index);
        if (!OpenDocumentFile(path)) {
            // An entry that fails to open is dropped from the list, its saved copy and the menu
            // together, whatever the cause.
            m_recentFiles.Remove(index);
            m_recentFiles.Save();
            if (m_pMainFrame) m_recentFiles.UpdateMenu(m_pMainFrame->GetMenuBar()->GetMenu(0));
        }
    } else {
        event.Skip();
    }
}

// Greys the commands that could not work now. With two recent files, index 1 is enabled and index
// 2 is not, as 2 < 2 is false.
void CVerdelApp::OnUpdateCommand(wxUpdateUIEvent& event) {
    const int id = event.GetId();
    if (id == ids::ID_FILE_OPEN) event.Enable(static_cast<bool>(m_reader));
    else if (id == ids::ID_FILE_SAVE || id == ids::ID_FILE_SAVE_AS) event.Enable(m_writer && m_pDocument);
    else if (id >= ids::ID_FILE_MRU_FILE1 && id <= ids::ID_FILE_MRU_FILE4)
        event.Enable(m_reader && id - ids::ID_FILE_MRU_FILE1 < m_recentFiles.GetCount());
    else event.Skip();
}

wxString CVerdelApp::FileDialogFolder() const {
    // Never the program's data folder, which is the working folder: the project's own folder,
    // else where the user keeps documents.
    if (m_pDocument && !m_pDocument->GetPathName().empty()) {
        // The project's folder may have been removed or unmounted since the project was opened, so
        // it is used only if it still exists.
        const wxString folder = wxFileName(m_pDocument->GetPathName()).GetPath();
        if (wxDirExists(folder)) return folder;
    }
    return projectfile::DocumentsFolder();
}

void CVerdelApp::OnFileOpen() {
    wxFileDialog dialog(m_pMainFrame, res::LoadString(61440), FileDialogFolder(), wxString(),
                        wxString::FromUTF8("Pliki ogrodu (*.vdl)|*.vdl;*.VDL|Wszystkie pliki (*.*)|*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    // Unsaved changes are asked about only after a file is chosen, so cancelling the file dialog
    // asks nothing.
    if (SaveModified()) OpenDocumentFile(ui::ChosenFile(dialog));
}

void CVerdelApp::OnAppAbout() {
    CAboutDlg about(m_pMainFrame);
    about.ShowModal();
}

void CVerdelApp::OnHelpTutorial() {
    RunAppFile("Tutorial/VerdelAs.exe", AppFile::Program, wxString::FromUTF8("samouczek „Krok po kroku” (VerdelAs.exe)"));
}

// On failure the path, title and modified flag are not touched here, and no second message is
// shown because the reader has given its own. The flag is cleared after the read and both setters,
// so an opened project starts as unmodified.
bool CVerdelApp::OpenDocumentFile(const wxString& path) {
    if (!m_pDocument) return false;
    if (!m_reader) {
        ui::ShowMessage(wxString::FromUTF8("Nie można otworzyć dokumentu ") + path + ".", res::LoadString(57344),
                        wxOK | wxICON_EXCLAMATION, m_pMainFrame);
        return false;
    }
    if (!m_reader(*m_pDocument, path)) return false;
    m_pDocument->SetPathName(path);
    m_pDocument->SetTitle(wxFileName(path).GetFullName());
    m_pDocument->SetModifiedFlag(false);
    AddToRecentFiles(path);
    return true;
}

// True means the caller may replace the project: there is nothing to save, the user gave up the
// changes, or the save worked. Cancelling the Save As dialog counts as a failed save and also
// stops the caller.
bool CVerdelApp::SaveModified() {
    if (!m_pDocument || !m_pDocument->IsModified()) return true;
    const wxString prompt = wxString::FromUTF8("Czy zapisać zmiany w ") + m_pDocument->GetTitle() + "?";
    const int answer = ui::ShowMessage(prompt, res::LoadString(57344), wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, m_pMainFrame);
    if (answer == wxCANCEL) return false;
    if (answer == wxNO) return true;
    return DoFileSave();
}

// An empty path makes DoSave ask for a name, which also covers a project that has no path yet.
bool CVerdelApp::DoFileSave() {
    if (!m_pDocument) return false;
    // A project read from a damaged file asks for a name, so the original stays as it was.
    return DoSave(m_pDocument->NeedsNewName() ? wxString() : m_pDocument->GetPathName());
}

bool CVerdelApp::DoSave(const wxString& path) {
    if (!m_pDocument) return false;
    wxString target = path;
    if (target.empty()) {
        wxString name = m_pDocument->GetTitle();
        // Only the suggested name gets the extension: "Ogród" becomes "Ogród.vdl", while
        // "Ogród.VDL" stays, as the test ignores case.
        if (!name.Lower().EndsWith(".vdl")) name += ".vdl";
        wxFileDialog dialog(m_pMainFrame, wxString::FromUTF8("Zapisz jako"), FileDialogFolder(), name,
                            wxString::FromUTF8("Pliki ogrodu (*.vdl)|*.vdl"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK) return false;
        target = ui::ChosenFile(dialog);
    }
    if (!m_writer) {
        ui::ShowMessage(wxString::FromUTF8("Nie można zapisać dokumentu ") + target + ".", res::LoadString(57344),
                        wxOK | wxICON_EXCLAMATION, m_pMainFrame);
        return false;
    }
    // A failed write returns before the lines below, so the project keeps its modified flag and
    // closing or replacing it can still ask.
    if (!m_writer(*m_pDocument, target)) return false;
    m_pDocument->SetPathName(target);
    m_pDocument->SetTitle(wxFileName(target).GetFullName());
    m_pDocument->SetModifiedFlag(false);
    AddToRecentFiles(target);
    return true;
}

// Also called by the document's auto-save listener. The recent files are expected in the menu
// bar's first menu; if that menu moves, the index 0 must change here and in OnCommand.
void CVerdelApp::AddToRecentFiles(const wxString& path) {
    m_recentFiles.Add(path);
    m_recentFiles.Save();
    if (m_pMainFrame) m_recentFiles.UpdateMenu(m_pMainFrame->GetMenuBar()->GetMenu(0));
}

// The same document object is emptied and reused, so its view and listeners stay attached.
void CVerdelApp::NewDocument() {
    if (m_pDocument) m_pDocument->OnNewDocument();
}
