/*
 * Looks up Polish texts in a table compiled into the program. LoadString finds an entry by binary
 * search, and StatusPrompt and ToolTip both call it and split the result at its first line break.
 * The table must stay in ascending id order, or the search can miss entries that are present.
 */
#include "resources/Strings.h"

#include <algorithm>
#include <iterator>

namespace res {

namespace {

// Plain pointers to literals let the whole table be constexpr; a wxString is made only when a text
// is asked for.
struct Entry {
    int id;
    const char* text;  // UTF-8
};

// Sorted by id.
constexpr Entry kStrings[] = {
    {128, "Hortivo - wersja 3.0\nOgród1\nOgród1\nPliki ogrodu (*.vdl)\n.vdl\nProjekt_Ogrodu\nHortivo projekt"},
    {173, "Grządka"},
    {1001, "Biblioteka obiektów"},
    {1003, "Kamera 1"},
    {1004, "Kamera 2"},
    {1005, "Kamera 3"},
    {1006, "Kamera 4"},
    {1007, "Kamera 5"},
    {1008, "Obracanie w poziomie"},
    {1011, "Przesuwanie w poziomie"},
    {1012, "Obracanie w pionie"},
    {1013, "Przesuwanie w pionie"},
    {1015, "Przesuwanie obiektu"},
    {1016, "Obracanie obiektu"},
    {1017, "Kopiowanie obiektu"},
    {1018, "Przybliżanie obiektu"},
    {1037, "Droga"},
    {1039, "Płot"},
    {1045, "Edytor wysokości"},
    {1046, "Tryb projektowania"},
    {1047, "Tryb 3D"},
    {1048, "Animacja wzrostu roślin"},
    {1050, "Zmiana pory roku"},
    {1052, "Tekstury do pór roku\\Wszystkie tekstury"},
    {1059, "Powiększ"},
    {1060, "Pomniejsz"},
    {1061, "Pokaż wszystko"},
    {1062, "Długość linii"},
    {1067, "Animacja nieba"},
    {1068, "Tekstury podłoża/siatka"},
    {1069, "Krajobrazy"},
    {1070, "Ustawienia mgły"},
    {1071, "Rząd roślin"},
    {1072, "Dzień/Noc"},
    {1073, "Przelot kamery"},
    {1079, "Selekcja grupy obiektów"},
    {1081, "Spray"},
    {1091, "Tekstura podłoża"},
    {1092, "Niebo"},
    {1094, "Pojedyncze rośliny"},
    {1097, "Cofnij"},
    {1101, "Mur"},
    {1103, "Żywopłot"},
    {1168, "Ukrywanie obiektów"},
    {1170, "Ustawienia siatki"},
    {1172, "Siatka"},
    {1174, "Przyciąganie do linii"},
    {1176, "Przyciąganie do obiektu"},
    {1178, "Linie pomocnicze"},
    {1180, "Dwupunktowa linia pomocnicza"},
    {1182, "Pozioma linia pomocnicza"},
    {1184, "Pionowa linia pomocnicza"},
    {1186, "Linia wymiarowa"},
    {1240, "Polskie\\wszystkie rośliny"},
    {32788, "Pomoc\nPomoc"},
    {32802, "Drukuj otwarty dokument\nDrukuj"},
    {32812, "Plavex\nPlavex"},
    {32815, "Krok po kroku\nKrok po kroku"},
    {57344, "Hortivo - wersja 3.0"},
    {57345, "Gotowe"},
    {57600, "Utwórz nowy dokument\nNowy"},
    {57601, "Otwórz istniejący dokument\nOtwórz"},
    {57603, "Zapisz otwarty dokument\nZapisz"},
    {61440, "Otwórz"},
    {61446, "Niewłaściwe umiejscowienie rośliny."},
    {61447, "Niewłaściwe umiejscowienie obiektu."},
    {61448, "Nie odnaleziono obiektu \"Bodendecker\"."},
    {61450, "Wystąpił błąd podczas ładowania pliku graficznego."},
};

}  // namespace

wxString LoadString(int id) {
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, int key) { return e.id < key; });
    // lower_bound gives the first entry that is not below `id`, which need not match: 1002 lands
    // on 1003 and is rejected here. An id above 61450 lands on the end, which must be tested
    // before `it` is dereferenced.
    if (it == std::end(kStrings) || it->id != id) return wxString();
    return wxString::FromUTF8(it->text);
}

// BeforeFirst returns the whole text when there is no line break, so 173 gives "Grządka". For
// 57600 it gives "Utwórz nowy dokument".
wxString StatusPrompt(int id) { return LoadString(id).BeforeFirst('\n'); }

wxString ToolTip(int id) {
    const wxString s = LoadString(id);
    // An entry without a line break has no tip. 57600 gives "Nowy"; 128, with several breaks,
    // gives everything after the first. The backslash in 1052 and 1240 is an ordinary character
    // and splits nothing.
    return s.Find('\n') == wxNOT_FOUND ? wxString() : s.AfterFirst('\n');
}

}  // namespace res
