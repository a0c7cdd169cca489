// A list of guide or dimension lines as a block of the project file: a "%d" count line, then
// two "%f %f %d" lines (x, y, tag) per line. Lines are code page 1250 text without line ends.
#pragma once

#include "planview/CLinePoint.h"

#include <cstddef>
#include <string>
#include <vector>

// Only complete lines are written, with a count to match: a line still being drawn when the
// project is saved has no second point to write.
void SaveLineArray(const CLineArray& lines, std::vector<std::string>& out);

// Replaces `lines` with the block at `pos` and moves `pos` past it. A count below zero reads
// as none and never reaches past the lines that remain; a line whose two point lines do not
// both read is left out, so no half line comes from a file.
void LoadLineArray(CLineArray& lines, const std::vector<std::string>& in, size_t& pos);
