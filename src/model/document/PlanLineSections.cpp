/*
 * Passes plan line reading and writing to the installed callbacks, with fallbacks for save and
 * load while they are empty.
 */
#include "document/PlanLineSections.h"

namespace {

PlanLineSections& Sections() {
    static PlanLineSections sections;
    return sections;
}

}  // namespace

void SetPlanLineSections(PlanLineSections sections) { Sections() = std::move(sections); }

void SavePlanLines(PlanLineList list, projectfile::Lines& lines) {
    if (Sections().save) Sections().save(list, lines);
    else projectfile::AddLine(lines, "%d", 0);
}

void LoadPlanLines(PlanLineList list, const projectfile::Lines& lines, size_t& pos) {
    if (Sections().load) {
        Sections().load(list, lines, pos);
        return;
    }
    // The lines must still be passed, or the next reader would start inside this block: count 3
    // skips six lines.
    const int count = projectfile::TakeCount(lines, pos, kPlanLineLines);
    pos += static_cast<size_t>(count) * kPlanLineLines;
}

void PlanLinesLoaded() {
    if (Sections().loaded) Sections().loaded();
}
