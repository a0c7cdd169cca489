// What flower beds, roads, walls, hedges and fences have in common: a list of points on the
// plan (metres from the plot centre), one of which the plan view marks as the current vertex,
// and the vertex editing the plan view does on them. A bed's points are a closed outline (the
// last joins the first); the others are open polylines.
#pragma once

#include "document/ProjectLines.h"
#include "elements/CPlanElement.h"
#include "elements/CPointF.h"

class CElementState;

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>
#include <utility>

class CPolylineElement : public CPlanElement {
public:
    enum class Shape { Open, Closed };

    explicit CPolylineElement(Shape shape) : m_shape(shape) {}

    bool IsClosed() const { return m_shape == Shape::Closed; }

    const CPointFArray& GetPoints() const { return m_points; }
    size_t GetPointCount() const { return m_points.size(); }
    // The caller rebuilds what depends on the points (outline, mesh) afterwards.
    void SetPoints(CPointFArray points) { m_points = std::move(points); }
    void AddPoint(CPointF point) { m_points.push_back(point); }

    // The segments the points make: n - 1 open, n closed (a closed shape needs three points).
    size_t GetSegmentCount() const;
    CPointF SegmentStart(size_t segment) const { return m_points[segment]; }
    CPointF SegmentEnd(size_t segment) const { return m_points[(segment + 1) % m_points.size()]; }

    // The vertex the plan view marks and moves. Selecting an index outside the points keeps
    // the current one; the current vertex is kept inside the points as they shrink.
    int GetSelectedVertex() const;
    void SelectVertex(int index);
    // False (nothing changed) for an index outside the points. The caller rebuilds.
    bool MoveVertex(int index, CPointF point);
    // The first vertex within `tolerance` metres of (x, y) along both axes, or -1.
    int FindVertex(float x, float y, float tolerance) const;

    // Points with every repeat of the point before dropped (and, closed, a last point equal to
    // the first), so that no segment has zero length.
    CPointFArray DistinctPoints() const;

    // Brings what the element shows (its outline and mesh, a bed's ground) up to date with its
    // points; called after every change of the points or of what they are drawn with.
    virtual void Rebuild() {}

    // Stores the selected flag; the one body of every polyline element.
    void Select(bool select) override;

    // The points as a block stores them: "%d" n, then n lines "%f %f" appended to the points.
    // A count the file cannot hold and points that are not sane numbers are not read.
    void LoadPoints(const projectfile::Lines& lines, size_t& pos);
    void SavePoints(projectfile::Lines& lines) const;

    // A point in plan pixels as element drawing truncates it, moved onto the page while printing.
    static wxPoint PagePixel(CPointF point);

    // The undo states of roads, walls and fences: the owner and no vertex; for aspects 3
    // (delete) and 7 (properties) the points, for 7 also the element's own values
    // (StoreProperties). Restoring aspect 1 moves the state's vertex back, 3 brings back the
    // points of a deleted element, 7 the points and the values (RestoreProperties); each makes
    // the element active again where it was deleted and rebuilds it. Other aspects do nothing.
    void GetState(CElementState& state, int aspect) override;
    void SetState(const CElementState& state, int aspect) override;

protected:
    virtual void StoreProperties(CElementState&) const {}
    virtual void RestoreProperties(const CElementState&) {}
    // The absolute-height mode and level in a properties state (values A and B).
    void StoreHeightMode(CElementState& state) const;
    void RestoreHeightMode(const CElementState& state);

    // The head of a block as the writer puts it: "Object{", kind and type, the picture name,
    // the points.
    void SaveHead(projectfile::Lines& lines, const wxString& texture) const;
    // The absolute-height mode and level of walls and fences: "%d" mode and "%f" level in files
    // of version 2 and later; older files stand on the terrain.
    void LoadHeightMode(const projectfile::Lines& lines, size_t& pos);
    void SaveHeightMode(projectfile::Lines& lines) const;

    // The 6 x 6 pixel squares of a selected polyline: every vertex in the dc's brush, then the
    // current vertex again in the red brush.
    void DrawVertexSquares(wxDC& dc) const;

    CPointFArray m_points;
    int m_nCurrentVertex = 0;

private:
    Shape m_shape;
};
