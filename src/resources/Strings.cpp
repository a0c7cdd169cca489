/*
 * Looks up the program's texts by id in a sorted table; an unknown id gives an empty string. A
 * command's text holds two parts split by a line break, the status prompt and the tool tip.
 */
#include "resources/Strings.h"

#include <algorithm>
#include <iterator>

namespace res {

namespace {

struct Entry {
    int id;
    const char* text;  // UTF-8
};

// Sorted by id.
constexpr Entry kStrings[] = {
    {57345, "Gotowe"},
    {57600, "Utwórz nowy dokument\nNowy"},
    {57601, "Otwórz istniejący dokument\nOtwórz"},
    {57603, "Zapisz otwarty dokument\nZapisz"},
    {61450, "Wystąpił błąd podczas ładowania pliku graficznego."},
};

}  // namespace

wxString LoadString(int id) {
    // The binary search relies on the table staying sorted by id.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, int key) { return e.id < key; });
    if (it == std::end(kStrings) || it->id != id) return wxString();
    return wxString::FromUTF8(it->text);
}

wxString StatusPrompt(int id) { return LoadString(id).BeforeFirst('\n'); }

wxString ToolTip(int id) {
    const wxString s = LoadString(id);
    // Id 57345, "Gotowe", has no second part and so gives no tool tip, while its prompt is the
    // whole text.
    return s.Find('\n') == wxNOT_FOUND ? wxString() : s.AfterFirst('\n');
}

}  // namespace res
