/*
 * Stateless arithmetic in single precision: the counts are cut and capped by one helper, and a
 * spacing is raised to kMinSpacing before a length is divided by it.
 */
#include "planview/PlantRowRules.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>

namespace plantrow {

namespace {

int WholeNumber(const wxString& text) {
    // Stays 0 when the scan stores nothing, which sends ProposedSpacing to the width rule.
    int value = 0;
    text::Scan(text.utf8_string(), "%d", &value);
    return value;
}

// trunc of a non-negative quotient (single precision, as the dialog computes it), held inside
// what an unsigned count can take.
unsigned TruncatedCount(float value) {
    // The negated test also catches NaN, which like a negative value has no defined conversion to
    // unsigned.
    if (!(value > 0.0f)) return 0;
    return static_cast<unsigned>(std::min(value, static_cast<float>(kMaxPlants)));
}

}  // namespace

float ProposedSpacing(const wxString& perSquareMetreFrom, const wxString& perSquareMetreTo, float width) {
    const int from = WholeNumber(perSquareMetreFrom), to = WholeNumber(perSquareMetreTo);
    // Values 4 and 6 average 5, so 1 / sqrt(5) = 0.447, shown as 0.45.
    float spacing = from > 0 && to > 0 ? 1.0f / std::sqrt((from + to) / 2.0f) : width * 1.5f;
    float shown = spacing;
    text::ParseFloat(text::Format("%.2f", spacing), shown);
    return std::max(shown, kMinSpacing);
}

unsigned CountForSpacing(float length, float spacing) {
    return TruncatedCount(length / std::max(spacing, kMinSpacing));
}

float SpacingAfterEdit(float spacing) { return std::max(spacing, kMinSpacing); }

unsigned CountAfterSpacingEdit(float length, float spacing) {
    return TruncatedCount(length / SpacingAfterEdit(spacing) + 1.0f);
}

float SpacingAfterCountEdit(float length, unsigned count) {
    // Below 2, count - 1 would be a zero divisor or wrap around.
    return count < 2 ? length : length / static_cast<float>(count - 1);
}

unsigned BoundedCount(unsigned count, float length) {
    // The + 1 lets a row of length 0 still hold one plant.
    const unsigned densest = TruncatedCount(std::max(length, 0.0f) / kDensestSpacing) + 1;
    return std::min({count, densest, kMaxPlants});
}

CPointF RowPoint(const CPointF& start, const CPointF& end, unsigned i, unsigned count) {
    if (count == 0) return start;
    const float t = static_cast<float>(i) / static_cast<float>(count);
    return CPointF(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
}

}  // namespace plantrow
