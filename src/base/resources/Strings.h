// The Polish string table, keyed by the program's string ids.
#pragma once

#include <wx/string.h>

namespace res {

// The text of string `id`; empty when the table has no such entry.
wxString LoadString(int id);

// The part of a "prompt\ntip" entry before or after the line break.
wxString StatusPrompt(int id);
wxString ToolTip(int id);

}  // namespace res
