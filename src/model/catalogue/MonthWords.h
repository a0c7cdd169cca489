// The month words of flowering periods, shared by every reader of a flowering time (the
// catalogue search and the plant billboard's bloom months), and the prefixes that qualify them.
#pragma once

#include <wx/string.h>

namespace months {

struct MonthWord {
    const wchar_t* word;
    int month;  // 1 = January
};

constexpr int kMonthWordCount = 24;
extern const MonthWord kMonthWords[kMonthWordCount];

// Prefixes of a month ("end of", "beginning of", "middle of").
extern const wchar_t* const kEndOf;
extern const wchar_t* const kBeginningOf;
extern const wchar_t* const kMiddleOf;

// The month of the first word of the list that begins `text`, 0 when none does;
// `length` (when given) gets the word's length in characters.
int MatchMonthWord(const wxString& text, size_t* length = nullptr);

// Whether `text` begins with `prefix`; when it does, the prefix is removed.
bool RemovePrefix(wxString& text, const wchar_t* prefix);

// Blanks (the space character) removed from the front.
void TrimLeadingBlanks(wxString& text);

// The month that opens a period at the front of `text`, after any qualifying prefix; the
// blanks, the prefix and the month word are taken off `text`. 0 when no month word follows.
int TakeStartMonth(wxString& text);

// The month a period's end part names; "beginning of" a month ends the period in the month
// before (0 becomes -1). 0 when no month word follows the prefix.
int EndMonth(wxString text);

// Whether `month` (1 .. 12) falls in the period from `first` to `last`. A period whose last
// month comes before its first runs over the new year: its months up to December and from
// January on. A last month below 1 (none named) never wraps.
bool PeriodHasMonth(int first, int last, int month);

}  // namespace months
