#include "controls/FloatRangeField.h"

#include "controls/NumEditFilter.h"
#include "platform/text/Text.h"

#include <cmath>
#include <string>
#include <string_view>

namespace floatfield {

bool Read(const wxString& text, float low, float high, float& value) {
    const std::string whole = numedit::FixComma(text).utf8_string();
    const std::string_view field = text::Trim(whole);
    // Nothing but the number: "1.5m" is refused, not read as 1.5.
    size_t points = 0, digits = 0;
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else if (!(i == 0 && (c == '-' || c == '+'))) return false;
    }
    if (digits == 0 || points > 1) return false;
    float parsed = 0.0f;
    if (field.empty() || !text::ParseFloat(field, parsed) || !std::isfinite(parsed)) return false;
    if (parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

wxString RangeMessage(float low, float high) {
    return wxString::FromUTF8("Wprowadź liczbę z zakresu od ") + Show(low) + " do " + Show(high) + ".";
}

wxString Show(float value) {
    std::string digits = text::Format("%f", value);
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return wxString::FromUTF8(digits);
}

}  // namespace floatfield
