/*
 * Builds the text sheet of a plant from its record, one labelled line per attribute in a fixed
 * order, closed by the frost-hardiness legend. Attributes without a value leave no line. The
 * result is the stored form with mixed line ends; PlantDataSheetForDisplay derives the form for a
 * text control from it.
 */
#include "catalogue/PlantDataSheet.h"

#include "platform/text/Text.h"

#include <cmath>

// The extern declaration in the header gives this const pointer external linkage; without it the
// name would be local to one source file.
const wchar_t* const kFrostHardinessLegend =
    L"Mrozoodporność:\n"
    L"_ - rośliny nieodporne na temperaturę niższą od 5°C\n"
    L"* - rośliny częściowo mrozoodporne do 0°C\n"
    L"** - rośliny częściowo zimotrwałe, wytrzymują temperaturę do -5°C\n"
    L"*** - rośliny zimotrwałe, wytrzymują temperaturę do -15°C\n"
    L"**** - rośliny całkowicie zimotrwałe w warunkach polskich, wytrzymują temperaturę niższą od -15°C\n"
    L"brak wpisu - roślina nie występuje w polskiej literaturze specjalistycznej";

namespace {

// The label brings its own tabs, and they are part of the sheet's text, so changing them makes a
// new sheet differ from one already stored.
void AddLine(wxString& sheet, const wchar_t* label, const wxString& value, const wchar_t* end = L"\n") {
    if (value.empty()) return;
    sheet << label << value << end;
}

// The width scaled down in the proportion of the smallest to the largest height. Without a
// largest height there is no proportion, and the line gives the width the catalogue states.
wxString WidthValue(const PlantRecord& record) {
    // Written as a negated comparison so that NaN is caught along with zero and negative heights
    // before the division below.
    if (!(record.m_fHeight > 0.0f) || !std::isfinite(record.m_fHeight)) return record.m_strWidthTo;
    float heightFrom = 1.0f;
    text::ParseFloat(record.m_strHeightFrom.utf8_string(), heightFrom);
    // Heights from 2 to 4 with a width of 3 give 2 / 4 * 3 = 1.5, shown as "1.5 do " followed by
    // the catalogue's own width text.
    const float smallest = heightFrom / record.m_fHeight * record.m_fWidth;
    return wxString::FromUTF8(text::Format("%.1f do ", smallest)) + record.m_strWidthTo;
}

}  // namespace

wxString BuildPlantDataSheet(const PlantRecord& r) {
    wxString sheet;
    AddLine(sheet, L"Rodzaj\t\t\t", r.m_strKind);
    AddLine(sheet, L"Grupa roślin\t\t", r.m_strGroup);
    AddLine(sheet, L"Pokrój\t\t\t", r.m_strHabit);
    AddLine(sheet, L"Kraj pochodzenia\t\t", r.m_strCountry);
    // A range needs both ends; with one missing the whole line is left out.
    if (!r.m_strHeightFrom.empty() && !r.m_strHeightTo.empty())
        sheet << L"Wysokość\t\t" << r.m_strHeightFrom << L" do " << r.m_strHeightTo << L" m\n";
    if (!r.m_strWidthTo.empty()) sheet << L"Szerokość\t\t" << WidthValue(r) << L" m\r\n";
    AddLine(sheet, L"Faza pokrycia liśćmi\t\t", r.m_strLeafPhase);
    AddLine(sheet, L"Kolor liści\t\t\t", r.m_strLeafColour);
    AddLine(sheet, L"Jesienne zabarwienie\t", r.m_strAutumnColour);
    AddLine(sheet, L"Kolor kwiatów\t\t", r.m_strFlowerColour);
    AddLine(sheet, L"Czas kwitnienia\t\t", r.m_strFloweringTime);
    AddLine(sheet, L"Czas dojrzewania\t\t", r.m_strRipeningTime);
    AddLine(sheet, L"Siła wzrostu\t\t", r.m_strGrowthVigour);
    AddLine(sheet, L"Zapach\t\t\t", r.m_strScent);
    AddLine(sheet, L"Rośliny trujące\t\t", r.m_strPoisonous);
    if (!r.m_strPerSquareMetreFrom.empty() && !r.m_strPerSquareMetreTo.empty())
        sheet << L"Sztuki na m2\t\t" << r.m_strPerSquareMetreFrom << L" do " << r.m_strPerSquareMetreTo << L"\n";
    AddLine(sheet, L"Mrozoodporność\t\t", r.m_strFrostHardiness, L"\r\n");
    AddLine(sheet, L"Strefa klimatyczna\t\t", r.m_strClimateZone);
    AddLine(sheet, L"Temperatura\t\t", r.m_strTemperature);
    AddLine(sheet, L"Oświetlenie\t\t", r.m_strLight);
    AddLine(sheet, L"Wilgotność podłoża\t\t", r.m_strMoisture);
    AddLine(sheet, L"Struktura podłoża\t\t", r.m_strSoilStructure);
    AddLine(sheet, L"pH\t\t\t", r.m_strPh);
    AddLine(sheet, L"Zawartość substancji odż\t", r.m_strNutrients);
    // This blank line is written even when no description or neighbours follow.
    sheet << L"\n";
    AddLine(sheet, L"", r.m_strDescription);
    AddLine(sheet, L"Korzystne sąsiedztwo\t", r.m_strGoodNeighbours);
    AddLine(sheet, L"Niekorzystne sąsiedztwo\t", r.m_strBadNeighbours);
    sheet << L"-----------\n" << kFrostHardinessLegend;
    return sheet;
}

wxString PlantDataSheetForDisplay(const wxString& sheet) {
    // Works on a copy, so the caller's sheet keeps its CR LF pairs and still compares equal to the
    // stored one.
    wxString shown(sheet);
    shown.Replace(L"\r\n", L"\n");
    return shown;
}
