/*
 * Keeps the state of the aids and edits the two line lists; their drawing and snapping work on the
 * same members. ResetForProject sets the plot size and the defaults that the other calls start
 * from. The crossings are a cache computed from the guide lines and the grid area: removing guide
 * lines refreshes it, while loading or adding points does not, so ComputeGuideLineIntersections
 * has to follow those.
 */
#include "planview/CPlanAids.h"

#include "planview/LineArrayFile.h"
#include "planview/PlanLineGeometry.h"
#include "planview/PlanViewport.h"

void CPlanAids::ResetForProject(float plotWidth, float plotLength, bool keepLines) {
    m_fPlotWidth = plotWidth;
    m_fPlotLength = plotLength;
    m_bGridShown = false;
    m_fGridSpacingX = m_fGridSpacingY = 1.0f;
    m_bRectangularGrid = false;
    m_bGridRotation = false;
    m_nGridAngle = 0;
    m_fSnapTolerance = 0.5f;
    // The area is reset from the new plot size, so no limits of the previous project remain.
    m_gridArea.SetWholePlot(plotWidth, plotLength);
    m_bSnapped = false;
    m_bCrosshair = false;
    m_bSnapToGuideLines = false;
    m_bSnapToElements = false;
    m_nLineTool = kNoLineTool;
    for (CCoordFrame* frame : {&m_globalFrame, &m_localFrame}) {
        frame->SetOrigin(0.0f, 0.0f);
        frame->SetAngle(0);
        frame->m_bOriginGrabbed = false;
        frame->m_bRotating = false;
        frame->m_bPending = false;
    }
    if (!keepLines) {
        m_guideLines.clear();
        m_dimensionLines.clear();
        m_intersections.clear();
    }
}

void CPlanAids::ClampGridArea() { m_gridArea.ClampToPlot(m_fPlotWidth, m_fPlotLength); }

// A tolerance of 0.5 m at 20 pixels per metre gives 10 pixels, so the reach on screen grows with
// the zoom.
float CPlanAids::TolerancePixels(const PlanViewport& view) const { return m_fSnapTolerance * view.PixelsPerMetre(); }

namespace {

bool CancelUnfinished(CLineArray& lines) {
    // Only the last line can be the one being placed. An empty line or one with two points stays.
    if (lines.empty() || lines.back().size() != 1) return false;
    lines.pop_back();
    return true;
}

}  // namespace

bool CPlanAids::CancelUnfinishedGuideLine() { return CancelUnfinished(m_guideLines); }
bool CPlanAids::CancelUnfinishedDimensionLine() { return CancelUnfinished(m_dimensionLines); }

bool CPlanAids::RemoveGuideLine(size_t i) {
    if (i >= m_guideLines.size()) return false;
    m_guideLines.erase(m_guideLines.begin() + static_cast<long>(i));
    // Erasing moves the later lines down by one, so indices a caller holds beyond `i` no longer
    // fit.
    ComputeGuideLineIntersections();
    return true;
}

bool CPlanAids::RemoveDimensionLine(size_t i) {
    if (i >= m_dimensionLines.size()) return false;
    m_dimensionLines.erase(m_dimensionLines.begin() + static_cast<long>(i));
    return true;
}

void CPlanAids::RemoveAllGuideLines() {
    m_guideLines.clear();
    ComputeGuideLineIntersections();
}

void CPlanAids::ComputeGuideLineIntersections() {
    m_intersections = planlines::GuideLineIntersections(m_guideLines, m_gridArea);
}

void CPlanAids::SaveDimensionLines(std::vector<std::string>& lines) const { SaveLineArray(m_dimensionLines, lines); }
void CPlanAids::SaveGuideLines(std::vector<std::string>& lines) const { SaveLineArray(m_guideLines, lines); }

void CPlanAids::LoadDimensionLines(const std::vector<std::string>& lines, size_t& pos) {
    LoadLineArray(m_dimensionLines, lines, pos);
    m_bDimensionRubberBand = true;
}

void CPlanAids::LoadGuideLines(const std::vector<std::string>& lines, size_t& pos) {
    LoadLineArray(m_guideLines, lines, pos);
    m_bDimensionRubberBand = true;
}
