#include "controls/FloatRangeField.h"

#include "controls/NumEditFilter.h"
#include "platform/text/Text.h"

#include <string>
#include <string_view>

namespace floatfield {

bool Read(const wxString& text, float low, float high, float& value) {
    const std::string whole = numedit::FixComma(text).utf8_string();
    const std::string_view field = text::Trim(whole);
    // Nothing but the number: "50m" is refused, not read as 50.
    bool digit = false;
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && !(i == 0 && (c == '-' || c == '+'))) return false;
    }
    float parsed = 0.0f;
    if (!digit || !text::ParseFloat(field, parsed) || !(parsed >= low && parsed <= high)) return false;
    value = parsed;
    return true;
}

wxString RangeMessage(float low, float high) {
    return wxString::FromUTF8("Wprowadź liczbę z zakresu od ") + Show(low) + " do " + Show(high) + ".";
}

wxString Show(float value) {
    std::string shown = text::Format("%.2f", static_cast<double>(value));
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0') shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    return wxString::FromUTF8(shown);
}

}  // namespace floatfield
