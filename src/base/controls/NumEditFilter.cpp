/*
 * Judges a typed character by the text and selection before the change, and holds no state.
 */
#include "controls/NumEditFilter.h"

namespace numedit {

bool AcceptChar(const wxString& text, long from, long to, wxUniChar c) {
    if (c == '\b' || (c >= '0' && c <= '9')) return true;
    if (c == '-') {
        if (text.empty()) return true;
        // In "-5" with the caret at 0 a second minus is refused, but with 0..1 selected it may
        // replace the first.
        if (from == to && from == 0 && !text.StartsWith("-")) return true;
        return from == 0 && to > from;  // replaces a selection at the start
    }
    if (c == '.' || c == ',') return text.Find('.') == wxNOT_FOUND && text.Find(',') == wxNOT_FOUND;
    return false;
}

wxString FixComma(const wxString& text) {
    wxString fixed = text;
    const int comma = fixed.Find(',');
    if (comma != wxNOT_FOUND) fixed[size_t(comma)] = '.';
    return fixed;
}

}  // namespace numedit
