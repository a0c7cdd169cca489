// A whole number typed into a dialog field and held to a range, as the dialogs' data exchange
// checks it on OK, with the message that refuses anything else.
#pragma once

#include <wx/string.h>

namespace intfield {

// True and `value` for a whole number from `low` to `high` and nothing else (blanks around
// it allowed); `value` stays as it was otherwise.
bool Read(const wxString& text, int low, int high, int& value);
wxString RangeMessage(int low, int high);

}  // namespace intfield
