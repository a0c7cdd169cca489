/*
 * Sorts arguments into a project file and an import file: the first plain argument wins, but the
 * last non-empty switch does.
 */
#include "app/CImportCommandLineInfo.h"

void CImportCommandLineInfo::ParseParam(const wxString& param) {
    wxString name;
    if (param.StartsWith("-import:", &name) || param.StartsWith("--import=", &name)) {
        if (!name.empty()) m_strImportFile = name;
        return;
    }
    if (m_strFileName.empty()) m_strFileName = param;
}

void CImportCommandLineInfo::Parse(const wxArrayString& args) {
    for (const wxString& a : args) ParseParam(a);
}
