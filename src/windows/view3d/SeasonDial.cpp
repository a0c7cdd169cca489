/*
 * Converts between dial positions, months, quarters and label ids with integer arithmetic and one
 * table. Months count from 1, so table lookups subtract one.
 */
#include "view3d/SeasonDial.h"

namespace seasondial {

const MonthLabel kMonthLabels[12] = {
    {1157, "Styczeń"}, {1168, "Luty"},     {1169, "Marzec"},   {1188, "Kwiecień"},
    {1171, "Maj"},     {1173, "Czerwiec"}, {1175, "Lipiec"},   {1177, "Sierpień"},
    {1179, "Wrzesień"}, {1181, "Październik"}, {1183, "Listopad"}, {1185, "Grudzień"},
};

// Adding 4 rounds up: positions 1 to 5 give 1, and 6 gives 10 / 5 = 2.
int MonthFromPosition(int position) { return (position + 4) / kPositionsPerMonth; }

// This is the month's last position: May gives 25.
int PositionFromMonth(int month) { return kPositionsPerMonth * month; }

int LabelPosition(int month) { return kPositionsPerMonth * month - 2; }

// Subtracting 1 keeps position 15 in quarter 0 and starts quarter 1 at 16.
int Quarter(int position) { return (position - 1) / 15; }

bool PreviewDue(int lastPreviewed, int position) { return Quarter(position) != Quarter(lastPreviewed); }

int LabelIdForPosition(int position) {
    if (position < kLow || position > kHigh) return 0;
    return kMonthLabels[MonthFromPosition(position) - 1].id;
}

int MonthOfLabel(int id) {
    for (int m = 0; m < 12; ++m)
        if (kMonthLabels[m].id == id) return m + 1;
    return 0;
}

wxString MonthName(int month) {
    if (month < 1 || month > 12) return wxString();
    return wxString::FromUTF8(kMonthLabels[month - 1].text);
}

}  // namespace seasondial
