// The application object: one running instance per user, the folders and profile, the
// project named on the command line, and the commands that belong to the program as a whole.
#pragma once

#include "app/CRecentFileList.h"
#include "planview/PlanViewHost.h"
#include "platform/instance/Instance.h"
#include "platform/ui/ModalDialogCounter.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

#include "app/CMainFrame.h"
class CVerdelDoc;
class wxIdleEvent;

class CVerdelApp : public wxApp, public CPlanViewApp {
public:
    CVerdelApp();
    ~CVerdelApp() override;

    bool OnInit() override { return InitInstance(); }
    int OnExit() override { return ExitInstance(); }
    bool InitInstance();
    int ExitInstance();

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }

    const wxString& GetImportFile() const override { return m_strImportFile; }
    void SetImportFile(const wxString& name) override { m_strImportFile = name; }
    // The project named on the command line; the plan view's first set-up and New clear it.
    const wxString& GetCommandLineFile() const override { return m_strCmdLineFile; }
    void SetCommandLineFile(const wxString& name) override { m_strCmdLineFile = name; }
    bool IsAnotherInstance() const { return m_bAnotherInstance; }
    // This process was a second start and gave its request to the running one: what it was
    // started for is done, so it ends with success (main's exit status).
    static bool HandedOver();

    // A machine-wide "path" value; empty when it is missing.
    static wxString GetPathSetting(const wxString& name);

    void ShowClosingScreen();

    // Starts `relative` below the application folder, but only when the machine-wide
    // settings named that folder; a missing program is ignored.
    bool StartAppProgram(const wxString& relative);
    // Opens `relative` below the trusted application folder with the desktop.
    bool OpenAppDocument(const wxString& relative);
    // The same, with a message naming what is missing (`what`, for the user) when it cannot
    // be started or opened.
    enum class AppFile { Program, Document };
    bool RunAppFile(const wxString& relative, AppFile kind, const wxString& what);
    bool AppFolderFromSettings() const { return m_bAppFolderFromSettings; }

    CRecentFileList& GetRecentFiles() { return m_recentFiles; }

    // The one document, reused for every project; null before start-up and after the end.
    CVerdelDoc* GetDocument() const { return m_pDocument.get(); }

    // The project file reader and writer. Each shows its own message and returns false when
    // it fails. Until they are given, Open and Save are grey.
    using ProjectFileIo = std::function<bool(CVerdelDoc& doc, const wxString& path)>;
    void SetProjectReader(ProjectFileIo reader) { m_reader = std::move(reader); }
    void SetProjectWriter(ProjectFileIo writer) { m_writer = std::move(writer); }
    // The program's own reader (ReadProject) and writer (the document's), as it starts with.
    void UseProjectFiles();

    // The program's reader (the document's), with what a load changes here: the next new
    // project is named after the command-line project and a pending import ends, unless the
    // file is rejected.
    bool ReadProject(CVerdelDoc& doc, const wxString& path);
    // Opens `path` as the project (false, after a message, when it cannot be read).
    bool OpenDocumentFile(const wxString& path);
    // Asks to save a modified project: false when the user cancels or saving fails.
    bool SaveModified();
    // Saves under the project's path, or asks for one first (always for a project read from a
    // damaged file).
    bool DoFileSave();
    bool DoSave(const wxString& path);
    void NewDocument();

    // Icon resource `id` at the given size.
    wxBitmap LoadIconImage(int id, int width, int height) const;

    void OnFileOpen();
    // Where the Open and Save As dialogs start.
    wxString FileDialogFolder() const;
    void OnAppAbout();
    void OnHelpTutorial();

    static const wxString kInstanceName;

    // The program's folders from the machine-wide settings (or the working folder), into the
    // folder globals; the start-up calls it first.
    void SetUpFolders();

private:
    void OnIdle(wxIdleEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void AddToRecentFiles(const wxString& path);

    wxString m_strCmdLineFile;
    wxString m_strImportFile;
    bool m_bAnotherInstance = false;
    bool m_bAppFolderFromSettings = false;
    // Gone with the window: the frame's destruction clears it.
    wxWeakRef<CMainFrame> m_pMainFrame;
    CRecentFileList m_recentFiles{4};
    instance::SingleInstanceLock m_lock;
    ui::ModalDialogCounter m_modalCounter;
    std::unique_ptr<CVerdelDoc> m_pDocument;
    ProjectFileIo m_reader;
    ProjectFileIo m_writer;
};

wxDECLARE_APP(CVerdelApp);
