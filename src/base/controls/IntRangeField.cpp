/*
 * Checks the characters first, then parses, then tests the range with both ends included; any step
 * can refuse, so `value` is written last.
 */
#include "controls/IntRangeField.h"

#include "platform/text/Text.h"

#include <string>
#include <string_view>

namespace intfield {

bool Read(const wxString& text, int low, int high, int& value) {
    const std::string whole = text.utf8_string();
    const std::string_view field = text::Trim(whole);
    // Nothing but the number: "50x" is refused, not read as 50.
    const size_t digits = !field.empty() && (field[0] == '-' || field[0] == '+') ? 1 : 0;
    // Refuses an empty field (0 == 0) and a lone sign (1 == 1) alike, before the digits are looked
    // at.
    if (field.size() == digits) return false;
    for (size_t i = digits; i < field.size(); ++i)
        if (field[i] < '0' || field[i] > '9') return false;
    int parsed = 0;
    if (!text::ParseInt(field, parsed) || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

wxString RangeMessage(int low, int high) {
    return wxString::Format(wxString::FromUTF8("Wprowadź liczbę całkowitą z zakresu od %d do %d."), low, high);
}

}  // namespace intfield
