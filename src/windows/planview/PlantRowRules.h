// The arithmetic of the plant dialog and the plant row: the spacing a plant proposes, the count
// and spacing that follow each other's edits, the bound on a row's count, and where the plants
// of a row stand. Lengths are metres.
#pragma once

#include "elements/CPointF.h"

#include <wx/string.h>

namespace plantrow {

constexpr float kMinSpacing = 0.1f;
// A row never holds more than one plant per 5 cm, nor more than this many plants.
constexpr float kDensestSpacing = 0.05f;
constexpr unsigned kMaxPlants = 10000;

// 1 / sqrt((from + to) / 2) when both per-square-metre values (read as whole numbers) are
// above 0, else the plant's width x 1.5; rounded to hundredths as the dialog shows it, and
// never below kMinSpacing (a plant of width 0 would make a row of infinitely many plants).
float ProposedSpacing(const wxString& perSquareMetreFrom, const wxString& perSquareMetreTo, float width);
// The count a proposed spacing gives for a row: trunc(length / spacing).
unsigned CountForSpacing(float length, float spacing);
// After the spacing was typed: the spacing raised to kMinSpacing, and trunc(length / spacing + 1).
float SpacingAfterEdit(float spacing);
unsigned CountAfterSpacingEdit(float length, float spacing);
// After the count was typed: the length for fewer than 2 plants, else length / (count - 1).
float SpacingAfterCountEdit(float length, unsigned count);
// A typed count held to the row's bound: at most trunc(length / kDensestSpacing) + 1, and at
// most kMaxPlants.
unsigned BoundedCount(unsigned count, float length);

// Plant `i` of `count` from `start` towards `end`: count equal steps of length / count from
// the start, so the last plant stands one step short of the end.
CPointF RowPoint(const CPointF& start, const CPointF& end, unsigned i, unsigned count);

}  // namespace plantrow
