/*
 * Adds the object read from kModelFile to the document's elements at the press, then redraws both
 * the 3D picture and the plan.
 */
#include "planview/LandscapeTool.h"

#include "resources/Folders.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "elements/ElementPlacement.h"
#include "planview/CVerdelView.h"
#include "platform/fs/Paths.h"

void LandscapeTool::OnPress(int, wxPoint mouse) {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc) return;
    const CPointF p = m_view.PlanToPlotCentred(m_view.ClientToPlan(m_view.WorkingPoint(mouse.x, mouse.y)));
    const auto file = fsys::Resolve(fsys::Path(g_strObjectsFolder.utf8_string()), kModelFile);
    CPlanObject* landscape =
        file ? placement::AddObjectFromFile(doc->m_elements, wxString::FromUTF8(file->string()), p.x, p.y) : nullptr;
    // With no file or no object the document is not marked as modified and gets no undo record, so
    // no empty step appears.
    if (landscape) {
        doc->SetModifiedFlag();
        doc->m_undo.BeginRecord(kUndoCreate);
        doc->m_undo.SaveObject(landscape);
    }
    m_view.Render3D();
    m_view.Refresh();
}
