/*
 * Collects clicked points for an element made beforehand and, on finishing, moves that element
 * from g_pElementUnderConstruction into the document's list. The global is shared with whoever
 * makes the next element, so the tool remembers the id it took in Start and destroys only that one
 * when it is cancelled or deleted. Finish picks the ending by tool: roads, walls and hedges share
 * FinishBand, fences have their own.
 */
#include "planview/HardscapeTool.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFence.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "planview/CPlanOverlay.h"
#include "planview/CVerdelView.h"
#include "planview/CollisionMessage.h"

std::unique_ptr<CPolylineElement> g_pElementUnderConstruction;

namespace {

// False when nothing is under construction. Ids are compared because the global may already hold a
// newer element.
bool Holds(int id) { return g_pElementUnderConstruction && g_pElementUnderConstruction->GetId() == id; }

}  // namespace

HardscapeTool::~HardscapeTool() {
    if (Holds(m_nElementId)) g_pElementUnderConstruction.reset();
}

bool HardscapeTool::Start() {
    m_nElementId = g_pElementUnderConstruction ? g_pElementUnderConstruction->GetId() : 0;
    return PolylineTool::Start();
}

void HardscapeTool::Cancel() {
    PolylineTool::Cancel();
    // Another tool's element (one the palette has just made) stays.
    if (Holds(m_nElementId)) g_pElementUnderConstruction.reset();
    m_nElementId = 0;
}

void HardscapeTool::DropElement() {
    g_pElementUnderConstruction.reset();
    m_nElementId = 0;
    m_view.GetOverlay().Clear();
    m_view.Refresh();
}

// An element of another type, or none, gives 0, which AddFeedback draws as a plain line.
float HardscapeTool::RubberWidth() const {
    if (const auto* road = dynamic_cast<const CRoad*>(g_pElementUnderConstruction.get())) return road->GetWidth();
    if (const auto* wall = dynamic_cast<const CWall*>(g_pElementUnderConstruction.get())) return wall->GetThickness();
    return 0.0f;
}

void HardscapeTool::AddFeedback(CPlanOverlay& overlay) const {
    std::vector<wxPoint> points = ClientPoints();
    if (HasRubberLine()) points.push_back(RubberEnd());
    const float width = m_nTool == kFenceTool ? 0.0f : RubberWidth();
    if (width <= 0.0f) {
        overlay.AddPolyline(points, *wxBLACK_PEN);
        return;
    }
    // One closed quad for each segment, the first corner repeated to close it; two clicked points
    // and the rubber end give two quads. Fewer than two points draw nothing.
    for (size_t i = 1; i < points.size(); ++i) {
        const auto quad = m_view.ThickSegmentQuad(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, width);
        overlay.AddPolyline({quad[0], quad[1], quad[2], quad[3], quad[0]}, *wxBLACK_PEN);
    }
}

void HardscapeTool::Finish() {
    // FinishBand and FinishFence switch the view to the select tool at once, so a second call
    // stops here.
    if (m_view.m_nTool != m_nTool) return;
    switch (m_nTool) {
        case kRoadTool: FinishRoad(); break;
        case kWallTool: FinishWall(); break;
        case kHedgeTool: FinishHedge(); break;
        case kFenceTool: FinishFence(); break;
        default: break;
    }
}

void HardscapeTool::FinishBand(bool checkPlants, bool refreshScene) {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc) return;
    m_view.m_nTool = kSelectTool;
    if (auto* band = dynamic_cast<CBandElement*>(g_pElementUnderConstruction.get())) {
        doc->SetModifiedFlag();
        doc->m_undo.BeginRecord(kUndoCreate);
        // Must come before DropPoints, as the band takes its points from the clicked ones.
        for (const CPointF& p : PlotCentredPoints()) band->AddPoint(p);
        if (!band->ComputeOutline()) {
            // Too few points for a band: nothing joins the garden (the empty step is reused).
            DropElement();
            return;
        }
        DropPoints();
        if (band->Build3D(doc)) {
            // Ownership passes to the list here, so the raw pointer `band` serves for the undo
            // step and the plant check that follow.
            doc->m_elements.AddTail(g_pElementUnderConstruction.release());
            doc->m_undo.SaveObject(band);
            if (checkPlants) CollisionMessage(m_view).CheckPlantsOn(*band);
        }
        // Destroys the band if Build3D failed; after a successful build the pointer is already
        // empty and this does nothing.
        g_pElementUnderConstruction.reset();
        m_nElementId = 0;
        m_view.UpdatePaletteButtons();
    }
    doc->m_elements.Update3DAll();
    DropPoints();
    m_view.GetOverlay().Clear();
    if (refreshScene) m_view.RefreshScene3D();
    m_view.Render3D();
    m_view.Refresh();
}

void HardscapeTool::FinishFence() {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc) return;
    m_view.m_nTool = kSelectTool;
    // Checked before the undo step begins, so a fence of one point leaves no record. A band learns
    // this only from ComputeOutline, after its record has begun.
    if (m_view.m_constructionPoints.size() < 2) {
        DropElement();
        return;
    }
    if (auto* fence = dynamic_cast<CFence*>(g_pElementUnderConstruction.get())) {
        doc->SetModifiedFlag();
        doc->m_undo.BeginRecord(kUndoCreate);
        for (const CPointF& p : PlotCentredPoints()) fence->AddPoint(p);
        if (!fence->Build3D(doc)) {
            DropElement();
            return;
        }
        doc->m_elements.AddTail(g_pElementUnderConstruction.release());
        // `fence` stays valid although the global is now empty: the list holds the element.
        fence->Update3D();
        doc->m_undo.SaveObject(fence);
        m_view.UpdatePaletteButtons();
        m_nElementId = 0;
    }
    doc->m_elements.Update3DAll();
    DropPoints();
    m_view.GetOverlay().Clear();
    m_view.RefreshScene3D();
    m_view.Render3D();
    m_view.Refresh();
}
