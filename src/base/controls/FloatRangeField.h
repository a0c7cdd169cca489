// A decimal number typed into a dialog field (point or comma) and held to a range, as the
// dialogs' data exchange checks it on OK, with the message that refuses anything else.
#pragma once

#include <wx/string.h>

namespace floatfield {

// True and `value` for a number from `low` to `high` and nothing else (blanks around it
// allowed); `value` stays as it was otherwise.
bool Read(const wxString& text, float low, float high, float& value);
wxString RangeMessage(float low, float high);
// The value as a field shows it: C-locale digits without trailing zeros.
wxString Show(float value);

}  // namespace floatfield
