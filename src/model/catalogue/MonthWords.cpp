// Month words of flowering periods. Genitive forms come first so that "maja" is found before
// "maj"; the order is the lookup order.
#include "catalogue/MonthWords.h"

#include <cwchar>
#include <string>

namespace months {

namespace {

// Whether `text` begins with `word`, compared in place: a flowering time is read for every
// plant of an opened project, so no string is made for the words it is held against.
bool BeginsWith(const wxString& text, const wchar_t* word, size_t& length) {
    length = std::char_traits<wchar_t>::length(word);
    return text.length() >= length && std::wcsncmp(text.wx_str(), word, length) == 0;
}

}  // namespace

const MonthWord kMonthWords[kMonthWordCount] = {
    {L"stycznia", 1},
    {L"lutego", 2},
    {L"marca", 3},
    {L"kwietnia", 4},
    {L"maja", 5},
    {L"czerwca", 6},
    {L"lipca", 7},
    {L"sierpnia", 8},
    {L"września", 9},
    {L"października", 10},
    {L"listopada", 11},
    {L"grudnia", 12},
    {L"styczeń", 1},
    {L"luty", 2},
    {L"marzec", 3},
    {L"kwiecień", 4},
    {L"maj", 5},
    {L"czerwiec", 6},
    {L"lipiec", 7},
    {L"sierpień", 8},
    {L"wrzesień", 9},
    {L"październik", 10},
    {L"listopad", 11},
    {L"grudzień", 12},
};

const wchar_t* const kEndOf = L"koniec";
const wchar_t* const kBeginningOf = L"początek";
const wchar_t* const kMiddleOf = L"połowa";

int MatchMonthWord(const wxString& text, size_t* length) {
    for (const MonthWord& m : kMonthWords) {
        size_t wordLength = 0;
        if (BeginsWith(text, m.word, wordLength)) {
            if (length) *length = wordLength;
            return m.month;
        }
    }
    return 0;
}

bool RemovePrefix(wxString& text, const wchar_t* prefix) {
    size_t length = 0;
    if (!BeginsWith(text, prefix, length)) return false;
    text.erase(0, length);
    return true;
}

void TrimLeadingBlanks(wxString& text) {
    size_t n = 0;
    while (n < text.length() && text[n] == ' ') ++n;
    text.erase(0, n);
}

int TakeStartMonth(wxString& text) {
    TrimLeadingBlanks(text);
    RemovePrefix(text, kEndOf);
    RemovePrefix(text, kBeginningOf);
    RemovePrefix(text, kMiddleOf);
    TrimLeadingBlanks(text);
    size_t length = 0;
    const int month = MatchMonthWord(text, &length);
    if (month) text.erase(0, length);
    return month;
}

int EndMonth(wxString text) {
    const bool beginning = RemovePrefix(text, kBeginningOf);
    RemovePrefix(text, kEndOf);
    RemovePrefix(text, kMiddleOf);
    TrimLeadingBlanks(text);
    const int month = MatchMonthWord(text);
    return beginning ? month - 1 : month;
}

bool PeriodHasMonth(int first, int last, int month) {
    if (first > last && last >= 1) return month >= first || month <= last;
    return first <= month && month <= last;
}

}  // namespace months
