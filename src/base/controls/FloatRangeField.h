// A decimal number typed into a dialog field, held to a range as the dialogs' data exchange
// checks it on OK, with the message that refuses anything else. The point is the decimal
// separator whatever the user's locale, as in the project files.
#pragma once

#include <wx/string.h>

namespace floatfield {

// True and `value` for a decimal number from `low` to `high` and nothing else (blanks around
// it allowed); `value` stays as it was otherwise.
bool Read(const wxString& text, double low, double high, double& value);
bool Read(const wxString& text, double low, double high, float& value);
// The field's text for a value: up to `decimals` places, no trailing zeros.
wxString Show(double value, int decimals);
wxString RangeMessage(double low, double high);
wxString NumberMessage();

}  // namespace floatfield
