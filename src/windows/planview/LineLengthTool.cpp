/*
 * Measures between two presses and scales the background picture so that this distance gets the
 * length typed. The first OnPress stores the start, OnMove updates the drawn end, and the second
 * OnPress hands its own point to Measure, which ends the tool before the dialog opens. Points are
 * kept in plan metres and turned back into pixels for comparing and drawing.
 */
#include "planview/LineLengthTool.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "planview/CLineLengthDlg.h"
#include "planview/CPlanOverlay.h"
#include "planview/CVerdelView.h"
#include "platform/ui/MessageBox.h"

#include <cmath>
#include <cstdlib>

namespace {

// The real length of the line; false on Cancel.
bool AskLength(CVerdelView& view, float& typed) {
    CLineLengthDlg dialog(&view);
    // Lives until the function returns, so it spans ShowModal.
    ui::ModalScope modal;
    if (dialog.ShowModal() != wxID_OK) return false;
    typed = dialog.GetLength();
    return true;
}

}  // namespace

bool LineLengthTool::Start() {
    m_bStarted = false;
    return true;
}

wxPoint LineLengthTool::PressPoint(wxPoint mouse) const {
    const wxPoint p = m_view.m_nMode == 1 ? m_view.WorkingPoint(mouse.x, mouse.y) : mouse;
    return m_view.ClampIntoPlot(p);
}

void LineLengthTool::OnPress(int, wxPoint mouse) {
    const wxPoint p = PressPoint(mouse);
    if (!m_bStarted) {
        m_start = m_end = m_view.ClientToPlan(p);
        m_bStarted = true;
        m_view.UpdateOverlay();
        return;
    }
    const wxPoint first = m_view.PlanToClient(m_start);
    // m_bStarted stays set here, so the tool goes on waiting for a second press further away.
    if (std::abs(p.x - first.x) <= 1 && std::abs(p.y - first.y) <= 1) return;
    Measure(m_view.ClientToPlan(p));
}

void LineLengthTool::Measure(const CPointF& end) {
    CVerdelDoc* doc = m_view.GetDocument();
    m_bStarted = false;
    m_view.GetOverlay().Clear();
    m_view.m_nTool = kSelectTool;
    m_view.EndPressForDialog();
    const float measured = std::hypot(end.x - m_start.x, end.y - m_start.y);
    float typed = 0.0f;
    // The order matters: a zero length is turned away before the dialog opens and before it could
    // divide below.
    if (doc && measured > 0.0f && AskLength(m_view, typed) && CLineLengthDlg::IsUsableLength(typed)) {
        doc->m_undo.BeginRecord(kUndoBackground);
        // The old scale is saved before it is overwritten. A measured 8 typed as 10 at scale 0.5
        // gives 10 / 8 * 0.5 = 0.625.
        doc->m_undo.SaveBackground(doc->m_fBackgroundScale, doc->m_strBackgroundFile, kBackgroundScale);
        doc->m_fBackgroundScale = typed / measured * doc->m_fBackgroundScale;
        doc->SetModifiedFlag();
        m_view.UpdatePaletteButtons();
    }
    m_view.Refresh();
}

void LineLengthTool::OnMove(int, wxPoint mouse) {
    if (!m_bStarted) return;
    m_end = m_view.ClientToPlan(m_view.ClampIntoPlot(mouse));
    m_view.UpdateOverlay();
}

void LineLengthTool::AddFeedback(CPlanOverlay& overlay) const {
    if (m_bStarted) overlay.AddLine(m_view.PlanToClient(m_start), m_view.PlanToClient(m_end), *wxBLACK_PEN);
}
