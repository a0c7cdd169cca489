// The program's command line: an optional project file and the import switch.
// A leading '/' starts a path here, so the switch is "-import:NAME" (or "--import=NAME");
// every other argument names a file, and the first of them is the project to open.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class CImportCommandLineInfo {
public:
    // Takes one argument, in command-line order.
    void ParseParam(const wxString& param);
    // Takes all arguments after the program name.
    void Parse(const wxArrayString& args);

    // The project file to open; empty when none was named.
    wxString m_strFileName;
    // The import file of the switch; empty when the switch was missing or named nothing.
    wxString m_strImportFile;
};
