/*
 * Turns field text into a number and a number into field text. The double Read does the work, from
 * comma and blanks through the character check to parsing and range; the float Read narrows its
 * result. The output is written only after the last check.
 */
#include "controls/FloatRangeField.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace floatfield {

bool Read(const wxString& text, double low, double high, double& value) {
    std::string whole = text.utf8_string();
    // A comma is the decimal point, as the numeric edit itself turns it into one.
    std::replace(whole.begin(), whole.end(), ',', '.');
    const std::string_view field = text::Trim(whole);
    if (field.empty()) return false;
    // Nothing but the number: "2m" is refused, not read as 2.
    for (char c : field)
        if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+') return false;
    double parsed = 0.0;
    if (!text::ParseDouble(field, parsed) || !std::isfinite(parsed) || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

bool Read(const wxString& text, double low, double high, float& value) {
    double parsed = value;
    // The range is checked in double, before the value is narrowed.
    if (!Read(text, low, high, parsed)) return false;
    value = static_cast<float>(parsed);
    return true;
}

wxString Show(double value, int decimals) {
    std::string shown = text::Format("%." + std::to_string(decimals) + "f", value);
    // Only zeros after a point may go, or 100 at 0 places would become 1.
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0') shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    // A small negative can lose all its digits: -0.001 at 2 places goes from "-0.00" to "-0".
    if (shown == "-0") shown = "0";
    return wxString::FromUTF8(shown);
}

wxString RangeMessage(double low, double high) {
    return wxString::FromUTF8(text::Format("Wprowadź liczbę z zakresu od %g do %g.", low, high));
}

wxString NumberMessage() { return wxString::FromUTF8("Wprowadź liczbę."); }

}  // namespace floatfield
