// A height grid for the terrain tests, owned by the test, seen as the document sees its grid.
#pragma once

#include "document/HeightField.h"

#include <vector>

class TerrainTestGrid {
public:
    explicit TerrainTestGrid(int nodesX = 128, int nodesY = 128, float value = 300.0f)
        : m_values(static_cast<size_t>(nodesX), std::vector<float>(static_cast<size_t>(nodesY), value)) {
        for (auto& row : m_values) m_rows.push_back(row.data());
        m_view = HeightGridView{m_rows.data(), nodesX, nodesY};
    }
    const HeightGridView& View() const { return m_view; }
    float& operator()(int x, int y) { return m_values[x][y]; }

private:
    std::vector<std::vector<float>> m_values;
    std::vector<float*> m_rows;
    HeightGridView m_view;
};
