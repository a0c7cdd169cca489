// The dimension and guide lines of a project file belong to the plan view, which tells the
// project file how they are written and read. Until it does, the writer writes empty blocks
// and the reader passes over the blocks it meets.
#pragma once

#include "document/ProjectLines.h"

#include <functional>

enum class PlanLineList { Dimension, Guide };

struct PlanLineSections {
    // Appends the block: "%d" count, then per line its two points as "%f %f %d".
    std::function<void(PlanLineList list, projectfile::Lines& lines)> save;
    // Reads the block at `pos` (version 3 files only) into the list.
    std::function<void(PlanLineList list, const projectfile::Lines& lines, size_t& pos)> load;
    // After every load, whatever its version (the guide lines' intersections).
    std::function<void()> loaded;
};

void SetPlanLineSections(PlanLineSections sections);

void SavePlanLines(PlanLineList list, projectfile::Lines& lines);
void LoadPlanLines(PlanLineList list, const projectfile::Lines& lines, size_t& pos);
void PlanLinesLoaded();

// Lines per line in a block: two point lines.
inline constexpr size_t kPlanLineLines = 2;
