// The height model operations the undo steps restore through.
#include "document/CVerdelDoc.h"

#include <algorithm>

// Returns 2 when an existing point was changed and 1 when one was added. Only role 0 is kept to
// one point per node; points of other roles are appended even where the node already has one.
int CVerdelDoc::AddHeightPoint(int nodeX, int nodeY, float height, float slope, int role, int shape) {
    SetModifiedFlag();
    if (role == 0) {
        for (auto& p : m_heightPoints) {
            if (p.role == 0 && p.nodeX == nodeX && p.nodeY == nodeY) {
                p.height = height;
                p.slope = slope;
                p.shape = shape;
                return 2;
            }
        }
    }
    HeightPoint point;
    point.nodeX = nodeX;
    point.nodeY = nodeY;
    point.height = height;
    point.slope = slope;
    point.role = role;
    point.shape = shape;
    m_heightPoints.push_back(point);
    return 1;
}

// Removes the first point found at the node, whatever its role; with none there, nothing happens.
void CVerdelDoc::DeleteHeightPoint(int nodeX, int nodeY) {
    auto it = std::find_if(m_heightPoints.begin(), m_heightPoints.end(),
                           [&](const HeightPoint& p) { return p.nodeX == nodeX && p.nodeY == nodeY; });
    if (it != m_heightPoints.end()) m_heightPoints.erase(it);
}

void CVerdelDoc::DeleteHeightArea(int index) {
    if (index >= 0) {
        if (index < static_cast<int>(m_heightAreas.size())) m_heightAreas.erase(m_heightAreas.begin() + index);
        if (index < static_cast<int>(m_areaLevels.size())) m_areaLevels.erase(m_areaLevels.begin() + index);
        return;
    }
    // A negative index means the area entered last. SetLastAreaPoints leaves an empty entry at the
    // end, so that area is the last but one.
    if (m_heightAreas.size() == 1)
        m_heightAreas.front().clear();
    else if (m_heightAreas.size() > 1)
        m_heightAreas[m_heightAreas.size() - 2].clear();
    if (!m_areaLevels.empty()) m_areaLevels.pop_back();
}

// Fills the open last entry, records its level and opens a new empty one. Starting from empty
// lists, points beginning at height 50 leave two areas, the second empty, and one level of 50.
void CVerdelDoc::SetLastAreaPoints(const HeightArea& points) {
    if (m_heightAreas.empty()) m_heightAreas.emplace_back();
    m_heightAreas.back() = points;
    m_areaLevels.push_back(points.empty() ? 0.0f : points.front().height);
    m_heightAreas.emplace_back();
}

void CVerdelDoc::ComputeHeightField() {}

void CVerdelDoc::ApplyHeightAreas() {}

void CVerdelDoc::RebuildTerrainTexture() {}
