// Asks for a folder, showing the selected one as a status line under the folder tree.
#pragma once

#include <wx/string.h>

class wxButton;
class wxDialog;
class wxGenericDirCtrl;
class wxStaticText;
class wxWindow;

class CFolderBrowser {
public:
    enum Result { kIdOk = 1, kIdCancel = 2 };

    explicit CFolderBrowser(const wxString& initialFolder = wxString(), long flags = 0, wxWindow* parent = nullptr);
    virtual ~CFolderBrowser();
    CFolderBrowser(const CFolderBrowser&) = delete;
    CFolderBrowser& operator=(const CFolderBrowser&) = delete;

    // kIdOk when a folder was chosen, else kIdCancel (the path stays the initial folder).
    virtual int DoModal();
    const wxString& GetPath() const { return m_strChosenFolder; }

    // Longer than 35 characters: the first 35 and "...".
    static wxString ShortenPath(const wxString& path);

protected:
    enum Notification { kInitialized, kSelChanged };

    virtual void OnInitialized();
    virtual void OnSelChanged(const wxString& path);
    virtual void OnCallback(Notification what, const wxString& path);

    void SetStatusText(const wxString& text);
    void EnableOK(bool enable);

    // The browser window while it is open; tests look into it.
    wxDialog* m_pDialog = nullptr;

private:
    wxString m_strInitialFolder;
    wxString m_strChosenFolder;
    long m_nFlags;  // kept for callers; the tree has no options of that kind
    wxWindow* m_pParent;
    wxGenericDirCtrl* m_pTree = nullptr;
    wxStaticText* m_pStatus = nullptr;
    wxButton* m_pOk = nullptr;
};
