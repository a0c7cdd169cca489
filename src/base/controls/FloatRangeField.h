// A decimal number typed into a dialog field and held to a range, checked when the dialog is
// confirmed (never while typing, when "1" on the way to "15" would be refused), with the
// message that refuses anything else.
#pragma once

#include <wx/string.h>

namespace floatfield {

// True and `value` for a decimal number (point or comma) from `low` to `high` and nothing
// else (blanks around it allowed); `value` stays as it was otherwise.
bool Read(const wxString& text, float low, float high, float& value);
wxString RangeMessage(float low, float high);
// The value as the field shows it: at most two decimals, no trailing zeros.
wxString Show(float value);

}  // namespace floatfield
