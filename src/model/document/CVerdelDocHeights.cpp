// The terrain height model: height points, height lines and height areas, the height grid
// computed from them and the contour dots.
#include "document/CVerdelDoc.h"

#include "document/CUndoRecord.h"
#include "document/HeightAreaFill.h"
#include "document/HeightField.h"
#include "document/HeightLine.h"
#include "platform/ui/GuiState.h"

#include <wx/utils.h>

#include <algorithm>
#include <optional>

namespace {

bool AtNode(const HeightPoint& p, int nodeX, int nodeY) { return p.nodeX == nodeX && p.nodeY == nodeY; }

HeightPoint MakePoint(unsigned char flag, int nodeX, int nodeY, float height, float slope, int role, int shape) {
    HeightPoint p;
    p.flag = flag;
    p.nodeX = nodeX;
    p.nodeY = nodeY;
    p.height = height;
    p.slope = slope;
    p.role = role;
    p.shape = shape;
    return p;
}

// The grid scale the undo copies are handed over in.
HeightPoint OnGridScale(HeightPoint p) {
    // p is a copy, so the model keeps its own scale: a point at 50 cm is handed over as 350, one
    // at -20 cm as 280.
    p.height += terrain::kBaseLevel;
    return p;
}

// The wait cursor, only where there is a screen to show it on.
class TerrainBusy {
public:
    // The cursor lasts as long as this object, so a local variable covers the whole calculation
    // and restores the cursor on every way out.
    TerrainBusy() {
        if (ui::GuiRunning()) m_busy.emplace();
    }

private:
    std::optional<wxBusyCursor> m_busy;
};

}  // namespace

// Records no undo itself; the caller saves what it needs first. Only single points are unique per
// node. Points of other roles are appended even where the node is taken, and in call order, which
// keeps a line's points next to each other for the removals below.
int CVerdelDoc::AddHeightPoint(int nodeX, int nodeY, float height, float slope, int role, int shape) {
    SetModifiedFlag();
    if (role == terrain::kRoleSingle) {
        for (auto& p : m_heightPoints) {
            if (p.role == terrain::kRoleSingle && AtNode(p, nodeX, nodeY)) {
                p.height = height;
                p.slope = slope;
                p.shape = shape;
                return 2;
            }
        }
    }
    m_heightPoints.push_back(MakePoint(0, nodeX, nodeY, height, slope, role, shape));
    return 1;
}

// Neither records undo nor marks the project modified, unlike RemoveHeightPoint.
void CVerdelDoc::DeleteHeightPoint(int nodeX, int nodeY) {
    auto it = std::find_if(m_heightPoints.begin(), m_heightPoints.end(),
                           [&](const HeightPoint& p) { return AtNode(p, nodeX, nodeY); });
    if (it != m_heightPoints.end()) m_heightPoints.erase(it);
}

void CVerdelDoc::DeleteAddedHeightPoint(const HeightPoint& copy) {
    // The newest point of that node, role and shape: an older point that shares the node
    // (a single point a line was drawn through) stays.
    auto it = std::find_if(m_heightPoints.rbegin(), m_heightPoints.rend(), [&](const HeightPoint& p) {
        return AtNode(p, copy.nodeX, copy.nodeY) && p.role == copy.role && p.shape == copy.shape;
    });
    // A reverse iterator's base() is one element further on, so the step with next is needed to
    // hit the match itself. For a match at index 3, it.base() is index 4 and next(it).base() is
    // index 3.
    if (it != m_heightPoints.rend()) m_heightPoints.erase(std::next(it).base());
}

bool CVerdelDoc::FindHeightPoint(int nodeX, int nodeY, HeightPoint& out) const {
    for (const HeightPoint& p : m_heightPoints) {
        if (!AtNode(p, nodeX, nodeY)) continue;
        // Role and shape are not copied: out keeps whatever the caller had in them.
        out.nodeX = p.nodeX;
        out.nodeY = p.nodeY;
        out.height = p.height;
        out.flag = p.flag;
        out.slope = p.slope;
        return true;
    }
    return false;
}

void CVerdelDoc::RemoveHeightPoint(int nodeX, int nodeY) {
    auto it = std::find_if(m_heightPoints.begin(), m_heightPoints.end(),
                           [&](const HeightPoint& p) { return AtNode(p, nodeX, nodeY); });
    if (it == m_heightPoints.end()) return;
    const terrain::IndexRange range =
        terrain::LineExtent(m_heightPoints, static_cast<size_t>(it - m_heightPoints.begin()));
    m_undo.BeginRecord(kUndoHeightPointsReplaced);
    // The range includes both ends, and the copies are taken before the erase. A range of 4 to 7
    // saves four points, then erases up to but not including index 8.
    for (size_t i = range.first; i <= range.last; ++i) m_undo.SaveHeightPoint(OnGridScale(m_heightPoints[i]));
    m_heightPoints.erase(m_heightPoints.begin() + range.first, m_heightPoints.begin() + range.last + 1);
    SetModifiedFlag();
}

void CVerdelDoc::AddRidgeLine(const HeightPoint& start, const HeightPoint& end) {
    SetModifiedFlag();
    // While a height area is drawn its edges join the step the area opened.
    if (!m_bPlateauMode) m_undo.BeginRecord(kUndoHeightPointsAdded);
    const int shape = m_bPlateauMode ? terrain::kShapeSlope : terrain::kShapeHill;
    // Each point goes into the undo step and the model in the same order. In plateau mode the step
    // must already be open, or the copies are dropped while the points are still added.
    for (const HeightPoint& p : terrain::BuildHeightLine(start, end, shape)) {
        m_undo.SaveHeightPoint(OnGridScale(p));
        AddHeightPoint(p.nodeX, p.nodeY, p.height, p.slope, p.role, p.shape);
    }
}

void CVerdelDoc::RemoveRidgeLineAt(const HeightPoint& point) {
    // Hill points are passed over, so a height line crossing the corner's node is not taken for
    // the outline.
    auto first = std::find_if(m_heightPoints.begin(), m_heightPoints.end(), [&](const HeightPoint& p) {
        return AtNode(p, point.nodeX, point.nodeY) && p.shape != terrain::kShapeHill;
    });
    if (first == m_heightPoints.end()) return;
    m_undo.BeginRecord(kUndoHeightAreaRemoved);
    // An area's outline starts and ends at its first corner: everything from the corner on
    // up to the line end that comes back to it.
    auto last = first;
    // last moves before the test, so the closing point is included: an outline from index 10 that
    // closes at 25 gives 16 points. Without a closing point the run ends before the next hill
    // point or at the end of the list.
    for (auto it = std::next(first); it != m_heightPoints.end() && it->shape != terrain::kShapeHill; ++it) {
        last = it;
        if (AtNode(*it, point.nodeX, point.nodeY) && it->role == terrain::kRoleLineEnd) break;
    }
    for (auto it = first; it <= last; ++it) m_undo.SaveHeightPoint(OnGridScale(*it));
    m_heightPoints.erase(first, std::next(last));
    SetModifiedFlag();
}

void CVerdelDoc::AppendAreaPoint(unsigned char flag, int nodeX, int nodeY, float height, float slope,
                                 int role, int shape) {
    if (m_heightAreas.empty()) m_heightAreas.emplace_back();
    m_heightAreas.back().push_back(MakePoint(flag, nodeX, nodeY, height, slope, role, shape));
}

const HeightArea* CVerdelDoc::AreaAt(int index) const {
    // The pointer goes into the vector, so it must not be kept across a call that adds or removes
    // areas. Negative indexes other than -1 give null.
    if (index == -1) return m_heightAreas.empty() ? nullptr : &m_heightAreas.back();
    if (index < 0 || index >= static_cast<int>(m_heightAreas.size())) return nullptr;
    return &m_heightAreas[static_cast<size_t>(index)];
}

int CVerdelDoc::GetAreaPointCount(int index) const {
    const HeightArea* area = AreaAt(index);
    return area ? static_cast<int>(area->size()) : 0;
}

float CVerdelDoc::GetAreaHeight(int index) const {
    const HeightArea* area = AreaAt(index);
    return (area && !area->empty()) ? area->front().height : 0.0f;
}

bool CVerdelDoc::GetAreaPoint(HeightPoint& out, int index, int corner) const {
    const HeightArea* area = AreaAt(index);
    if (!area || corner < 0 || corner >= static_cast<int>(area->size())) return false;
    out = (*area)[static_cast<size_t>(corner)];
    return true;
}

int CVerdelDoc::FindAreaWithPoint(const HeightPoint& point) const {
    for (size_t i = 0; i < m_heightAreas.size(); ++i)
        for (const HeightPoint& c : m_heightAreas[i])
            if (AtNode(c, point.nodeX, point.nodeY)) return static_cast<int>(i);
    return -1;
}

void CVerdelDoc::DeleteHeightArea(int index) {
    m_bPlateauMode = false;
    if (index >= 0) {
        // The two lists are checked separately because the area being drawn has corners but no
        // level yet.
        if (index < static_cast<int>(m_heightAreas.size())) m_heightAreas.erase(m_heightAreas.begin() + index);
        if (index < static_cast<int>(m_areaLevels.size())) m_areaLevels.erase(m_areaLevels.begin() + index);
        return;
    }
    // An area still being drawn (corners but no level yet) is exactly what goes: the finished
    // areas before it keep their corners and levels.
    if (m_heightAreas.size() > m_areaLevels.size() && !m_heightAreas.back().empty()) {
        // Cleared rather than erased, so the list still ends with an area to draw into.
        m_heightAreas.back().clear();
        return;
    }
    // A closed area is the one before the empty area being drawn, and has the last level.
    if (m_heightAreas.size() == 1)
        m_heightAreas.front().clear();
    else if (m_heightAreas.size() > 1)
        m_heightAreas[m_heightAreas.size() - 2].clear();
    // The cleared area stays in the list for now. From areas A, B, empty with two levels this
    // leaves A, empty, empty with one level; ApplyHeightAreas later drops both empty ones and
    // appends a fresh one.
    if (!m_areaLevels.empty()) m_areaLevels.pop_back();
}

void CVerdelDoc::SetLastAreaPoints(const HeightArea& points) {
    if (m_heightAreas.empty()) m_heightAreas.emplace_back();
    // Finishing an area takes three steps that belong together: its corners, its level from the
    // first corner, and a new empty area behind it. Leaving one out would break the pairing of
    // areas and levels by index.
    m_heightAreas.back() = points;
    m_areaLevels.push_back(points.empty() ? 0.0f : points.front().height);
    m_heightAreas.emplace_back();
}

terrain::GridGeometry CVerdelDoc::GetGridGeometry() const {
    // Filled by position: both cell sizes, then both plot sizes. All four are floats, so a swap
    // would compile unnoticed.
    return {m_fCellWidth, m_fCellLength, m_fPlotWidth, m_fPlotLength};
}

PlanGeometry CVerdelDoc::GetPlanGeometry() const {
    PlanGeometry g;
    g.pixelsPerMetre = m_fPixelsPerMetre;
    g.plotWidthPx = m_nPlotWidthPx;
    g.plotLengthPx = m_nPlotLengthPx;
    g.marginX = m_nMarginX;
    g.marginY = m_nMarginY;
    return g;
}

void CVerdelDoc::ComputeHeightField() {
    if (m_ppHeightGrid.empty()) return;
    TerrainBusy busy;
    // Height areas are not passed in; ApplyHeightAreas puts them into the grid separately.
    terrain::ComputeHeightField(m_ppHeightGrid, m_heightPoints, m_fCellWidth, m_fCellLength);
}

void CVerdelDoc::SmoothHeightField() { terrain::SmoothHeightField(m_ppHeightGrid); }

bool CVerdelDoc::ApplyHeightArea(int index) {
    // Unlike the getters, -1 does not mean the last area here and is refused.
    if (index < 0 || index >= static_cast<int>(m_heightAreas.size())) return false;
    return terrain::FillHeightArea(m_ppHeightGrid, GetGridGeometry(), GetPlanGeometry(), m_heightAreas,
                                   static_cast<size_t>(index));
}

void CVerdelDoc::ApplyHeightAreas() {
    TerrainBusy busy;
    // i advances only past an area that stays, because an erase moves the next area into the same
    // index.
    for (size_t i = 0; i < m_heightAreas.size();) {
        if (ApplyHeightArea(static_cast<int>(i))) {
            ++i;
            continue;
        }
        // Too few corners for a polygon: the area goes, with its level when it has one.
        m_heightAreas.erase(m_heightAreas.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < m_areaLevels.size()) m_areaLevels.erase(m_areaLevels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Restores one more area than levels. With two finished areas the empty third was erased
    // above, leaving 2 and 2, so one is appended. An unfinished area with enough corners stays,
    // and nothing is added.
    if (m_heightAreas.size() <= m_areaLevels.size()) m_heightAreas.emplace_back();
}

float CVerdelDoc::GetHeightAt(float x, float y) const {
    return terrain::HeightAt(m_ppHeightGrid, GetGridGeometry(), x, y);
}

void CVerdelDoc::BuildContourPoints() {
    // Replaces the whole list from the grid as it is now, so the dots do not follow later height
    // changes until this runs again.
    m_contourPoints =
        terrain::BuildContourPoints(GetGridGeometry(), [this](float x, float y) { return GetHeightAt(x, y); });
}

double CVerdelDoc::ClampedCos(double x) { return terrain::ClampedCos(x); }
