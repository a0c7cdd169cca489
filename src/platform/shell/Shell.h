// Handing documents, links and programs to the desktop. The program does not look at how these
// starts end: a failure is only the return value, never a message.
#pragma once

#include <wx/string.h>

#include <vector>

namespace shell {

// Opens a local file or folder with the desktop's default application, or a link
// ("http:", "https:", "mailto:", "file:") with the default browser or mail program.
// False for a missing file or when nothing could be started.
bool OpenDocument(const wxString& pathOrUrl);

// Starts the program at the absolute path `program` with `arguments` (each handed over as it
// stands, no shell in between) and does not wait for it. False when the program is missing,
// not executable, not given by an absolute path, or could not be started.
bool StartProgram(const wxString& program, const std::vector<wxString>& arguments = {});

}  // namespace shell
