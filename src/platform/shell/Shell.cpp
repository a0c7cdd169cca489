/*
 * Hands links, documents and programs to wxWidgets for launching, after checks that turn away what
 * cannot start. Log output is muted while launching, so callers learn of a failure from the result
 * alone.
 */
#include "platform/shell/Shell.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <unistd.h>

#include <string>

namespace shell {

namespace {

bool IsLink(const wxString& s) {
    const wxString lower = s.Lower();
    return lower.StartsWith("http:") || lower.StartsWith("https:") || lower.StartsWith("mailto:") ||
           lower.StartsWith("file:");
}

}  // namespace

bool OpenDocument(const wxString& pathOrUrl) {
    wxLogNull quiet;  // a failed start is not the user's concern here
    if (IsLink(pathOrUrl)) return wxLaunchDefaultBrowser(pathOrUrl, wxBROWSER_NOBUSYCURSOR);
    if (!wxFileName::Exists(pathOrUrl)) return false;
    return wxLaunchDefaultApplication(pathOrUrl);
}

bool StartProgram(const wxString& program, const std::vector<wxString>& arguments) {
    // Directories are refused explicitly because X_OK on a directory means it may be searched, and
    // access would accept it.
    if (!wxFileName(program).IsAbsolute() || wxFileName::DirExists(program)) return false;
    if (::access(program.utf8_str(), X_OK) != 0) return false;

    std::vector<std::wstring> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program.ToStdWstring());
    for (const wxString& a : arguments) owned.push_back(a.ToStdWstring());
    // The pointers refer into `owned`, so they are taken once it is full, and it has to live until
    // wxExecute returns.
    std::vector<const wchar_t*> argv;
    for (const std::wstring& a : owned) argv.push_back(a.c_str());
    argv.push_back(nullptr);

    wxLogNull quiet;
    // An asynchronous wxExecute returns the process id, or 0 when the start failed.
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

}  // namespace shell
