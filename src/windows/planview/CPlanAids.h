// The plan's construction aids: the dot grid, the global and local coordinate frames, the guide
// lines and dimension lines with the guide lines' crossings, and the switches of the
// coordinates bar that steer them. The plan view owns one, fills a PlanViewport before it draws
// or snaps, and calls these from its paint and its mouse handling.
//
// Nothing here shows a message or draws outside the calls it is given a device context for: a
// message of the grid drawing is handed back for the view to show after its paint.
#pragma once

#include "elements/CPointF.h"
#include "planview/CCoordFrame.h"
#include "planview/CLinePoint.h"
#include "planview/GridArea.h"

#include <wx/gdicmn.h>
#include <wx/pen.h>
#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

class wxDC;
struct PlanPrintFrame;
struct PlanViewport;

class CPlanAids {
public:
    // Every project set-up: the grid, switches and frames as at the start. The line lists are
    // emptied unless the set-up follows a load that has just filled them.
    void ResetForProject(float plotWidth, float plotLength, bool keepLines);
    // The grid area stays on the plot (every plan drawing).
    void ClampGridArea();

    // --- grid ---
    // Thins the spacing for the scale, draws the dots and rebuilds the point cache. Returns the
    // message to show when the spacing had to be thinned, else an empty text.
    wxString DrawGrid(wxDC& dc, const PlanViewport& view);
    // The same without drawing: the spacing thinned and the cache rebuilt.
    wxString UpdateGrid(const PlanViewport& view);
    // The nearest cached grid point in client pixels, the first within the tolerance's square;
    // else the point unchanged.
    wxPoint SnapToGrid(wxPoint client, const PlanViewport& view);
    // The grid angle from the local frame's angle.
    void NormalizeGridAngle();
    // The grid on or off. Switching it on switches both snaps off, so that the grid's own snap
    // acts and the switches show what is in force.
    void ShowGrid(bool shown);
    static wxString GridThinnedMessage();

    // The two frames as the plan draws them (screen only): the global axes at the plot's
    // corner, then the local origin.
    void DrawFrames(wxDC& dc, const PlanViewport& view);

    // --- guide and dimension lines ---
    CLineArray& GetGuideLines() { return m_guideLines; }
    CLineArray& GetDimensionLines() { return m_dimensionLines; }
    const CLineArray& GetGuideLines() const { return m_guideLines; }
    const CLineArray& GetDimensionLines() const { return m_dimensionLines; }
    // A point that is not there reads as a zero point, and adding to a line that is not there
    // does nothing: a caller's stale index costs nothing worse.
    CLinePoint GetGuideLinePoint(size_t i, size_t j) const { return PointOf(m_guideLines, i, j); }
    CLinePoint GetDimensionLinePoint(size_t i, size_t j) const { return PointOf(m_dimensionLines, i, j); }
    void ClearGuideLines() { m_guideLines.clear(); }
    void ClearDimensionLines() { m_dimensionLines.clear(); }
    void SetGuideLineCount(size_t n) { m_guideLines.resize(n); }
    void SetDimensionLineCount(size_t n) { m_dimensionLines.resize(n); }
    void AddGuideLinePoint(size_t i, float x, float y, int tag) { AddPoint(m_guideLines, i, {x, y, tag}); }
    void AddDimensionLinePoint(size_t i, float x, float y, int tag) { AddPoint(m_dimensionLines, i, {x, y, tag}); }
    // Remove a last line that has only its first point; true when one was removed (the view
    // then repaints with erasing for a guide line).
    bool CancelUnfinishedGuideLine();
    bool CancelUnfinishedDimensionLine();
    // Removes one line (the context menu); the guide variant recomputes the crossings.
    bool RemoveGuideLine(size_t i);
    bool RemoveDimensionLine(size_t i);
    void RemoveAllGuideLines();
    void ComputeGuideLineIntersections();
    const CPointFArray& GetGuideLineIntersections() const { return m_intersections; }

    // The complete guide lines across the grid area, logical pixels; `client` is the cursor
    // (client pixels) whose nearby line gets its marker squares.
    void DrawGuideLines(wxDC& dc, const PlanViewport& view, wxPoint client);
    // The guide lines that show their marker squares for the cursor at `client`: those within
    // the tolerance while the cursor snapped with snapping to guide lines on.
    std::vector<size_t> MarkedGuideLines(wxPoint client, const PlanViewport& view) const;
    // The complete dimension lines, logical pixels; on a printed `page` at the page's places,
    // with ticks and font from the printer's resolution.
    void DrawDimensionLines(wxDC& dc, const PlanViewport& view, const PlanPrintFrame* page = nullptr);
    // The dimension line being placed, from its first point to the cursor, client pixels.
    void DrawDimensionLineInProgress(wxDC& dc, const PlanViewport& view, wxPoint client);

    // The project file's blocks (see LineArrayFile). Loading sets the rubber band flag.
    void SaveDimensionLines(std::vector<std::string>& lines) const;
    void SaveGuideLines(std::vector<std::string>& lines) const;
    void LoadDimensionLines(const std::vector<std::string>& lines, size_t& pos);
    void LoadGuideLines(const std::vector<std::string>& lines, size_t& pos);

    // The snap tolerance in pixels.
    float TolerancePixels(const PlanViewport& view) const;
    // The pens of the lines and of their markers in the view's mode.
    static wxPen GuidePen(const PlanViewport& view);
    static wxPen MarkerPen(const PlanViewport& view);

    // Grid state.
    bool m_bGridShown = false;
    float m_fGridSpacingX = 1.0f;
    float m_fGridSpacingY = 1.0f;
    bool m_bRectangularGrid = false;
    bool m_bGridRotation = false;
    int m_nGridAngle = 0;
    float m_fSnapTolerance = 0.5f;   // metres
    GridArea m_gridArea;
    CPointFArray m_gridPoints;        // the points of the last grid drawing, in its order
    CPointF m_snappedGridPoint;
    bool m_bSnapped = false;

    // Switches of the coordinates bar.
    bool m_bCrosshair = false;
    bool m_bSnapToGuideLines = false;
    bool m_bSnapToElements = false;
    int m_nLineTool = kNoLineTool;

    bool m_bDimensionRubberBand = false;

    CCoordFrame m_globalFrame;
    CCoordFrame m_localFrame;

    float m_fPlotWidth = 50.0f;
    float m_fPlotLength = 50.0f;

private:
    static CLinePoint PointOf(const CLineArray& lines, size_t i, size_t j) {
        return i < lines.size() && j < lines[i].size() ? lines[i][j] : CLinePoint();
    }
    static void AddPoint(CLineArray& lines, size_t i, const CLinePoint& p) {
        if (i < lines.size()) lines[i].push_back(p);
    }

    CLineArray m_guideLines;
    CLineArray m_dimensionLines;
    CPointFArray m_intersections;
};
