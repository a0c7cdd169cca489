/*
 * Registers callbacks through which project file code saves and loads the guide and dimension
 * lines of a CPlanAids.
 */
#include "planview/PlanAidsFileSections.h"

#include "document/PlanLineSections.h"
#include "planview/CPlanAids.h"

void ConnectPlanLineSections(CPlanAids& aids) {
    PlanLineSections sections;
    // The callbacks hold `aids` by reference, so DisconnectPlanLineSections must run before that
    // object is destroyed.
    sections.save = [&aids](PlanLineList list, projectfile::Lines& lines) {
        if (list == PlanLineList::Dimension) aids.SaveDimensionLines(lines);
        else aids.SaveGuideLines(lines);
    };
    sections.load = [&aids](PlanLineList list, const projectfile::Lines& lines, size_t& pos) {
        if (list == PlanLineList::Dimension) aids.LoadDimensionLines(lines, pos);
        else aids.LoadGuideLines(lines, pos);
    };
    // Intersections derive from the guide lines, so loaded lines need them computed anew.
    sections.loaded = [&aids] { aids.ComputeGuideLineIntersections(); };
    SetPlanLineSections(std::move(sections));
}

void DisconnectPlanLineSections() { SetPlanLineSections({}); }
