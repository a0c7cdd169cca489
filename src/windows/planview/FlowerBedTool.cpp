#include "planview/FlowerBedTool.h"

#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "planview/CBedPlantingDlg.h"
#include "planview/CPlanOverlay.h"
#include "planview/CPlantingMethodDlg.h"
#include "planview/CVerdelView.h"
#include "platform/ui/MessageBox.h"

#include <memory>

namespace {
constexpr int kCornerRadius = 3;
}  // namespace

CPointF FlowerBedTool::PointToAdd(wxPoint clamped) const { return m_view.ClientToPlan(clamped); }

void FlowerBedTool::OnPress(int flags, wxPoint mouse) {
    if (!m_view.IsBedPlantingShown()) {
        PolylineTool::OnPress(flags, mouse);
        return;
    }
    // The bed drawn last waits in its planting window: no new outline begins meanwhile.
    if (PlantIntoBed(m_view.ClampIntoPlot(m_view.WorkingPoint(mouse.x, mouse.y)))) {
        m_view.Render3D();
        m_view.Refresh();
    }
}

bool FlowerBedTool::PlantIntoBed(wxPoint clamped) {
    CBedPlantingDlg& window = m_view.GetBedPlantingDlg();
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc || m_view.m_nBedDrawingMethod != CFlowerBed::kSinglePlanting || window.m_record.m_nId == 0) return false;
    auto* bed = dynamic_cast<CFlowerBed*>(doc->m_elements.FindById(window.m_nBedId));
    const CPointF p = m_view.PlanToPlotCentred(m_view.ClientToPlan(clamped));
    if (!bed || !bed->HitTest(p.x, p.y)) return false;
    m_view.EndPressForDialog();  // a collision message may follow
    bed->AddPlantAt(window.m_record, p.x, p.y);
    bed->m_nPlanted = 1;
    return true;
}

void FlowerBedTool::AddFeedback(CPlanOverlay& overlay) const {
    if (m_view.IsBedPlantingShown()) return;
    const std::vector<wxPoint> points = ClientPoints();
    overlay.AddPolyline(points, *wxBLACK_PEN);
    for (const wxPoint& p : points)
        overlay.AddMarker(p, CPlanOverlay::MarkerShape::Circle, kCornerRadius, *wxBLACK_PEN, *wxWHITE_BRUSH);
    if (!HasRubberLine() || points.empty()) return;
    const wxPoint end = RubberEnd();
    overlay.AddLine(points.back(), end, *wxBLACK_PEN);
    if (points.size() > 1) overlay.AddLine(points.front(), end, *wxBLACK_PEN);
}

void FlowerBedTool::FinishFlowerBed() {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc || m_view.IsBedPlantingShown() || m_view.m_nTool != kFlowerBedTool) return;
    const CPointFArray outline = PlotCentredPoints();
    // Fewer than three corners make no bed: as if the method were cancelled.
    if (!CFlowerBed::IsUsableOutline(outline)) {
        m_view.EndTool();
        return;
    }
    // The closed outline shows filled while the method is asked.
    m_view.GetOverlay().Clear();
    m_view.Refresh();
    m_view.Update();
    CPlantingMethodDlg method(&m_view);
    if (m_view.m_nBedDrawingMethod != CFlowerBed::kGridPlanting) method.m_nChoice = 1;
    int answer = wxID_CANCEL;
    {
        ui::ModalScope modal;
        answer = method.ShowModal();
    }
    if (answer != wxID_OK) {
        m_view.EndTool();
        return;
    }
    m_view.m_nBedDrawingMethod = CPlantingMethodDlg::MethodOf(method.m_nChoice);
    auto bed = std::make_unique<CFlowerBed>(outline);
    bed->SetType(kTypeFlowerBed);
    bed->m_nPlantingMethod = m_view.m_nBedDrawingMethod;
    bed->SetDocument(doc);
    CFlowerBed& made = *bed;
    doc->m_elements.AddTail(bed.release());

    // The tool stays while the planting window is open; its OK or Cancel ends it.
    CBedPlantingDlg& window = m_view.GetBedPlantingDlg();
    window.m_nPlantingMethod = m_view.m_nBedDrawingMethod;
    window.m_bAllPlants = m_view.m_bSeasonalPicturesOnly ? 0 : 1;
    window.m_bOnlyNative = m_view.m_nNativePlantsFilter;
    window.m_fAngle = 0.0f;
    window.m_record.m_nId = m_view.m_nBedSpeciesId;
    window.m_pDoc = doc;
    window.m_nBedId = made.GetId();
    window.m_bNewBed = true;
    window.FillPlantCombos();
    window.Show();
    window.Raise();
    // The outline's feedback goes now: the window's answer ends the tool without it.
    m_view.UpdateOverlay();
    m_view.Refresh();
}
