// The plan view's tools: one object per tool number, started by the tool palette (and the 3D
// control panel's landscape button), ended by the right button or by their own finish.
#include "planview/CVerdelView.h"

#include "planview/CHeightEditor.h"
#include "planview/CToolPalette.h"
#include "planview/FlowerBedTool.h"
#include "planview/GroupRectangleTool.h"
#include "planview/HardscapeTool.h"
#include "planview/LandscapeTool.h"
#include "planview/LineLengthTool.h"
#include "planview/PlantRowTool.h"
#include "planview/SinglePlantTool.h"
#include "planview/SprayTool.h"
#include "planview/ZoomTool.h"

void CVerdelView::MakeTools() {
    m_tools[kFlowerBedTool] = std::make_unique<FlowerBedTool>(*this);
    for (int tool : {kRoadTool, kFenceTool, kWallTool, kHedgeTool})
        m_tools[static_cast<size_t>(tool)] = std::make_unique<HardscapeTool>(*this, tool);
    m_tools[kHeightLineTool] = m_pHeightEditor->MakeLineTool();
    m_tools[kPlantRowTool] = std::make_unique<PlantRowTool>(*this);
    m_tools[kGroupRectangleTool] = std::make_unique<GroupRectangleTool>(*this);
    m_tools[kSprayTool] = std::make_unique<SprayTool>(*this);
    m_tools[kSinglePlantTool] = std::make_unique<SinglePlantTool>(*this);
    m_tools[kZoomInTool] = std::make_unique<ZoomTool>(*this);
    m_tools[kLandscapeTool] = std::make_unique<LandscapeTool>(*this);
    m_tools[kLineLengthTool] = std::make_unique<LineLengthTool>(*this);
}

PlanTool* CVerdelView::GetTool(int tool) const {
    return tool >= 0 && tool < kToolCount ? m_tools[static_cast<size_t>(tool)].get() : nullptr;
}

bool CVerdelView::StartTool(int tool) {
    PlanTool* next = GetTool(tool);
    if (!next || !GetDocument()) return false;
    const bool anyMode = tool == kLineLengthTool || tool == kZoomInTool;
    if (m_nMode != 1 && !anyMode) return false;
    PlanTool* previous = CurrentTool();
    if (!next->Start()) return false;
    // The tool before ends without finishing (a road being drawn drops its element).
    if (previous && previous != next) previous->Cancel();
    m_nTool = tool;
    m_overlay.Clear();
    UpdateOverlay();
    return true;
}

void CVerdelView::EndTool(int next) {
    const int ended = m_nTool;
    if (PlanTool* tool = CurrentTool()) tool->Cancel();
    m_nTool = next;
    m_overlay.Clear();
    Refresh();
    // The line-length tool leaves the palette as it is.
    if (ended != kLineLengthTool) UpdatePaletteButtons();
}

void CVerdelView::CancelTools() {
    for (auto& tool : m_tools)
        if (tool) tool->Cancel();
}

void CVerdelView::SetToolPalette(CToolPalette* palette) { m_pPalette = palette; }

CToolPalette* CVerdelView::GetToolPalette() const { return m_pPalette.get(); }

void CVerdelView::UpdatePaletteButtons() {
    if (CToolPalette* palette = m_pPalette.get()) palette->UpdateButtons();
}
