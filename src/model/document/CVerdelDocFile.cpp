// The project file as a whole: serialising the document, opening and saving files, and the
// automatic save.
#include "document/CVerdelDoc.h"

#include "document/AutoSavePath.h"
#include "platform/fs/Paths.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/UnpackFolder.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>

bool CVerdelDoc::Serialize(projectfile::ProjectArchive& ar) {
    m_lines.clear();
    if (ar.storing) {
        // Steps of deleted elements destroy them as they go, so they are not written.
        m_undo.RemoveAll();
        BuildSaveLines();
        text::LineWriter writer;
        for (const std::string& line : m_lines) writer.WriteLine(line);
        ar.bytes = writer.Take();
        m_lines.clear();
        return true;
    }
    // The application names the next new project (m_strNextTitle) and drops its pending
    // import around this; it puts both back when the file is rejected.
    const wxString background = m_strBackgroundFile;
    m_strBackgroundFile.clear();
    m_lines = text::LineReader::SplitLines(ar.bytes);
    if (ParseHeaderSections()) return true;
    // A file of no known version changes nothing, so nothing later overwrites it either.
    m_strBackgroundFile = background;
    m_lines.clear();
    m_posReadLine = 0;
    return false;
}

bool CVerdelDoc::OnOpenDocument(const wxString& path) {
    projectfile::ProjectArchive ar;
    if (!fsys::ReadFile(fsys::Path(path.utf8_string()), ar.bytes)) {
        ui::ShowMessage(wxString::FromUTF8("Nie można otworzyć pliku ") + path + ".", wxString(), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    return Serialize(ar);
}

bool CVerdelDoc::OnSaveDocument(const wxString& path) {
    projectfile::ProjectArchive ar;
    ar.storing = true;
    Serialize(ar);
    if (!fsys::WriteFileAtomic(fsys::Path(path.utf8_string()), ar.bytes)) {
        ui::ShowMessage(wxString::FromUTF8("Nie można zapisać pliku ") + path +
                            wxString::FromUTF8(". Poprzednia wersja pliku pozostała bez zmian."),
                        wxString(), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CVerdelDoc::SaveToDefaultPath() {
    wxString path = GetPathName();
    const bool untitled = path.empty();
    if (untitled) path = projectfile::FreeProjectPath(projectfile::DocumentsFolder(), GetTitle());
    if (!OnSaveDocument(path)) return false;
    if (untitled) {
        SetPathName(path);
        SetTitle(wxFileName(path).GetFullName());
        if (m_onAutoSavePath) m_onAutoSavePath(path);
    }
    return true;
}

void CVerdelDoc::DeleteFilesInFolder(const wxString& folder) { unpack::DeleteUnpacked(fsys::Path(folder.utf8_string())); }

void CVerdelDoc::ResetViewForLoad() {
    if (m_pPlanView) m_pPlanView->ResetForNewDocument();
}

wxFrame* CVerdelDoc::GetMainWindow() {
    // Through the toolkit: the document does not pull the application object in.
    auto* app = dynamic_cast<wxApp*>(wxAppConsole::GetInstance());
    return app ? dynamic_cast<wxFrame*>(app->GetTopWindow()) : nullptr;
}
