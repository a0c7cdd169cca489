// The month dial of the seasons dialog: sixty positions, five per month, and the twelve month
// labels beside it. The live preview follows the dial only when it crosses into another
// quarter of the year, so dragging within a quarter costs no scene update.
#pragma once

#include <wx/string.h>

namespace seasondial {

constexpr int kLow = 1;
constexpr int kHigh = 60;
constexpr int kPositionsPerMonth = 5;

struct MonthLabel {
    int id;            // control id of the clickable label
    const char* text;  // UTF-8
};
// January first.
extern const MonthLabel kMonthLabels[12];

// (position + 4) / 5: 1 .. 12 for the dial's positions.
int MonthFromPosition(int position);
// Where a preset month puts the dial.
int PositionFromMonth(int month);
// The middle of a month, where a click on its label puts the dial.
int LabelPosition(int month);
// 0 .. 3 for January-March, April-June, July-September, October-December.
int Quarter(int position);
// Whether a move from the last previewed position is to be previewed.
bool PreviewDue(int lastPreviewed, int position);
// The label id of the position's month; 0 for a position outside the dial.
int LabelIdForPosition(int position);
// The month of a label id; 0 for any other id.
int MonthOfLabel(int id);
wxString MonthName(int month);

}  // namespace seasondial
