// A height grid for the terrain tests, shaped as the document's.
#pragma once

#include "document/HeightField.h"

inline HeightGrid MakeGrid(int nodesX = 128, int nodesY = 128, float value = 300.0f) {
    return HeightGrid(static_cast<size_t>(nodesX), std::vector<float>(static_cast<size_t>(nodesY), value));
}
