// The application object: one running instance per user, the folders and profile, the
// project named on the command line, and the commands that belong to the program as a whole.
#pragma once

#include "app/CRecentFileList.h"
#include "platform/instance/Instance.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/weakref.h>

#include "app/CMainFrame.h"
class wxIdleEvent;

class CVerdelApp : public wxApp {
public:
    CVerdelApp();

    bool OnInit() override { return InitInstance(); }
    int OnExit() override { return ExitInstance(); }
    bool InitInstance();
    int ExitInstance();

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }

    const wxString& GetImportFile() const { return m_strImportFile; }
    void SetImportFile(const wxString& name) { m_strImportFile = name; }
    // The project named on the command line; the plan view's first set-up and New clear it.
    const wxString& GetCommandLineFile() const { return m_strCmdLineFile; }
    void SetCommandLineFile(const wxString& name) { m_strCmdLineFile = name; }
    bool IsAnotherInstance() const { return m_bAnotherInstance; }

    // A machine-wide "path" value; empty when it is missing.
    static wxString GetPathSetting(const wxString& name);

    void ShowClosingScreen();

    // Starts `relative` below the application folder, but only when the machine-wide
    // settings named that folder; a missing program is ignored.
    bool StartAppProgram(const wxString& relative);
    // Opens `relative` below the trusted application folder with the desktop.
    bool OpenAppDocument(const wxString& relative);
    bool AppFolderFromSettings() const { return m_bAppFolderFromSettings; }

    CRecentFileList& GetRecentFiles() { return m_recentFiles; }

    // The project document: open a file, ask to save a modified project (false: the user
    // cancelled, or saving failed), start a new project.
    bool OpenDocumentFile(const wxString& path);
    bool SaveModified();
    void NewDocument();

    // Icon resource `id` at the given size.
    wxBitmap LoadIconImage(int id, int width, int height) const;

    void OnFileOpen();
    void OnAppAbout();
    void OnHelpTutorial();

    static const wxString kInstanceName;

private:
    void SetUpFolders();
    void OnIdle(wxIdleEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    wxString m_strCmdLineFile;
    wxString m_strImportFile;
    bool m_bAnotherInstance = false;
    bool m_bAppFolderFromSettings = false;
    // Gone with the window: the frame's destruction clears it.
    wxWeakRef<CMainFrame> m_pMainFrame;
    CRecentFileList m_recentFiles{4};
    instance::SingleInstanceLock m_lock;
};

wxDECLARE_APP(CVerdelApp);
