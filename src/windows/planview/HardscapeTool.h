// Tools 3, 4, 9 and 10: a road, fence, wall or hedge drawn point by point. The tool palette
// makes the element with its dialog (width or height, picture) before the tool starts and
// leaves it in g_pElementUnderConstruction; a double click gives it the clicked points, builds
// it and adds it to the garden as one undo step of kind 4. The rubber shows a road's width and
// a wall's or hedge's thickness; a fence's is a line.
#pragma once

#include "planview/PolylineTool.h"

#include <memory>

class CPolylineElement;

// The road, fence, wall or hedge the palette made for the tool being started. The tool that
// took it destroys it when it ends without finishing; a new one from the palette replaces it.
extern std::unique_ptr<CPolylineElement> g_pElementUnderConstruction;

class HardscapeTool : public PolylineTool {
public:
    // `tool`: kRoadTool, kFenceTool, kWallTool or kHedgeTool.
    HardscapeTool(CVerdelView& view, int tool) : PolylineTool(view), m_nTool(tool) {}
    ~HardscapeTool() override;

    bool Start() override;
    void Cancel() override;
    void AddFeedback(CPlanOverlay& overlay) const override;

    void FinishRoad() { FinishBand(true, true); }
    void FinishWall() { FinishBand(false, true); }
    // The hedge's 3D scene needs no refresh of its own.
    void FinishHedge() { FinishBand(false, false); }
    void FinishFence();

protected:
    void Finish() override;

private:
    // Road, wall and hedge: the outline, the mesh, the list and the undo step; the plants a
    // road covers are told once.
    void FinishBand(bool checkPlants, bool refreshScene);
    // The element goes without joining the garden; the tool has ended.
    void DropElement();
    // The metres the rubber quad is wide; 0 for a line.
    float RubberWidth() const;

    int m_nTool;
    int m_nElementId = 0;  // of the element under construction this tool took
};
