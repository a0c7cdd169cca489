// What every document has: a title, the path of its file and a modified flag. The program has
// one document, reused for every project; the main frame builds the views itself.
#pragma once

#include <wx/string.h>

#include <functional>

class CDocumentBase {
public:
    CDocumentBase() = default;
    virtual ~CDocumentBase() = default;
    CDocumentBase(const CDocumentBase&) = delete;
    CDocumentBase& operator=(const CDocumentBase&) = delete;

    // A new, empty project: no path, not modified. Derived documents call this first and
    // pass a false result on.
    virtual bool OnNewDocument();

    const wxString& GetTitle() const { return m_strTitle; }
    void SetTitle(const wxString& title);
    // The full path of the project file; empty for a project never saved.
    const wxString& GetPathName() const { return m_strPathName; }
    void SetPathName(const wxString& path) { m_strPathName = path; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // Called after every title change (the main frame shows the title in its caption).
    void SetTitleListener(std::function<void(const wxString&)> listener) { m_onTitle = std::move(listener); }

private:
    wxString m_strTitle;
    wxString m_strPathName;
    bool m_bModified = false;
    std::function<void(const wxString&)> m_onTitle;
};
