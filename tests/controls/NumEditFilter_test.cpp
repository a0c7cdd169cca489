/*
 * Checks the number field's two filters without a window. AcceptChar decides before a key goes in,
 * from the text and the selection, and FixComma then tidies the text that results. Type() chains
 * them in the order of the real field, so the first test sees their combined effect and the other
 * two look at one filter at a time.
 */
#include "controls/NumEditFilter.h"

#include <gtest/gtest.h>

namespace {

// Types `keys` into an empty field as the edit control would: an accepted key replaces the
// selection (none here) at the caret, which stays at the end; then the update filter runs.
wxString Type(const wxString& keys) {
    wxString text;
    for (wxUniChar c : keys) {
        const long caret = long(text.length());
        // A refused key is dropped and typing goes on, which is why "a1b" ends as "1".
        if (!numedit::AcceptChar(text, caret, caret, c)) continue;
        // Backspace has to pass AcceptChar like any other key and is carried out here; on an empty
        // text it does nothing.
        if (c == '\b') {
            if (!text.empty()) text.RemoveLast();
        } else {
            text += c;
        }
        // Run after every key, so "1,5" already reads "1." when the 5 comes.
        text = numedit::FixComma(text);
    }
    return text;
}

TEST(NumEditFilter, KeystrokesGiveText) {
    const struct { const char* keys; const char* text; } cases[] = {
        {"123", "123"},   {"1,5", "1.5"},  {"1.5", "1.5"},  {"-5", "-5"},   {"--5", "-5"},
        {"5-", "5"},      {"1.2.3", "1.23"}, {"1.2,3", "1.23"}, {",5", ".5"}, {"a1b", "1"},
        {"12\b3", "13"},  {"1e5", "15"},   {"-,5", "-.5"},  {" 7", "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(Type(c.keys), c.text) << c.keys;
}

TEST(NumEditFilter, MinusByCaretAndSelection) {
    // A minus is judged by what remains once the selection is replaced: in "-5" it is refused at
    // the start, but accepted when the whole text, old minus included, is selected.
    const struct { const char* text; long from, to; wxUniChar key; bool accepted; } cases[] = {
        {"", 0, 0, '-', true},     {"5", 1, 1, '-', false},  {"5", 0, 1, '-', true},
        {"5", 0, 0, '-', true},    {"-5", 0, 0, '-', false}, {"-5", 0, 2, '-', true},
        {"15", 1, 2, '-', false},  {"1.5", 3, 3, '.', false}, {"1.5", 3, 3, ',', false},
        {"15", 2, 2, ',', true},   {"15", 2, 2, 'a', false}, {"15", 2, 2, wxUniChar(0x16), false},
        {"15", 2, 2, wxUniChar(0x03), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numedit::AcceptChar(c.text, c.from, c.to, c.key), c.accepted)
            << c.text << " " << c.from << "-" << c.to << " " << int(c.key.GetValue());
}

TEST(NumEditFilter, PasteKeepsAllButTheFirstComma) {
    EXPECT_EQ(numedit::FixComma("3,75"), "3.75");
    // Typing the same keys gives "1.23", because there AcceptChar refuses the second separator.
    EXPECT_EQ(numedit::FixComma("1,2,3"), "1.2,3");
    EXPECT_EQ(numedit::FixComma("12"), "12");
}

}  // namespace
