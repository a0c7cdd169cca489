// The rules of the numeric edit field, apart from the window so they can be checked alone.
#pragma once

#include <wx/string.h>

namespace numedit {

// Whether typing `c` into `text` with the selection from..to (equal: the caret) is accepted:
// digits and backspace; a minus at the start only; one decimal point or comma.
bool AcceptChar(const wxString& text, long from, long to, wxUniChar c);

// The text as shown: its first comma turned into a point.
wxString FixComma(const wxString& text);

}  // namespace numedit
