// The plan's design-mode context menu, and the element commands it and the Edit menu run:
// locking, drawing order, grouping, labels, guide and dimension lines, and the flower bed's
// copy, paste and turn. A command on an element that is selected acts on the whole selection.
#include "planview/CVerdelView.h"

#include "catalogue/CPlantCatalog.h"
#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "planview/BedClipboard.h"
#include "planview/CBedRotateDlg.h"
#include "planview/CPopupMenuWnd.h"
#include "planview/PlanContextMenu.h"
#include "planview/PlanDeletion.h"
#include "planview/PlanViewHost.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"

#include <wx/utils.h>

#include <map>

namespace {

// Opening the menu tests the clicked point against labels, elements and lines, and remembers the
// hits as ids and line indexes. The items are built from those hits, and the command chosen is run
// on the element looked up again by its id. Delete, lock and drawing order act on the whole
// selection when the clicked element is part of it. Grouping comes from the menu bar instead, with
// its own update rules. Copying a bed stores it with a reference point, and pasting shifts
// everything by the distance from that point to the new one.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// The plan's menus: black frame and text on grey.
void PaintAsPlanMenu(CPopupMenuWnd& menu) {
    menu.m_colours[CPopupMenuWnd::kFrameColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kTextColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kBackgroundColour] = wxColour(180, 180, 180);
}

// Only a clear Yes removes the lines; any other result leaves them.
bool AskToRemoveAll(const wxString& question) {
    return ui::ShowMessage(question, U("Uwaga"), wxYES_NO | wxICON_QUESTION) == wxYES;
}

}  // namespace

// --- the menu -------------------------------------------------------------------------------

void CVerdelView::OpenDesignMenu(int x, int y) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    DesignMenuPoint at;
    at.client = wxPoint(x, y);
    // Two coordinate systems are used: at.x and at.y for labels, elements and beds, and metres for
    // the guide and dimension lines.
    PlotCentred(at.client, at.x, at.y);
    float planX = 0.0f, planY = 0.0f;
    ClientToMetres(x, y, planX, planY);

    ctxmenu::Target target;
    CPlanLabel* label = doc->FindLabelAt(at.x, at.y);
    target.label = label != nullptr;
    // Id 0 stands for no label.
    at.labelId = label ? label->GetId() : 0;
    CPlanElement* element = doc->m_elements.HitTest(at.x, at.y);
    m_edit.menuElementId = element ? element->GetId() : 0;
    if (element) {
        target.element = true;
        target.kind = element->m_nKind;
        target.type = element->m_nType;
        target.locked = element->IsLocked();
        // The Latin name is filled in only for a plant whose species the catalogue knows;
        // otherwise plantName is left untouched.
        if (auto* plant = dynamic_cast<CPlanObject*>(element); plant && plant->IsPlant())
            if (const PlantCatalogEntry* entry = g_plantCatalog.FindEntry(plant->m_nSpeciesId))
                target.plantName = entry->LatinName();
    }
    // Five pixels either way, in plan metres.
    const float tolerance = doc->m_fPixelsPerMetre > 0.0f ? 5.0f / doc->m_fPixelsPerMetre : 0.0f;
    // At 50 pixels per metre the tolerance is 5 / 50 = 0.1 m. A scale of zero or below gives a
    // tolerance of 0 instead of a division by it. A negative index means that no line was near
    // enough.
    at.guideLine = ctxmenu::FindLineNear(m_planAids.GetGuideLines(), planX, planY, tolerance);
    at.dimensionLine = ctxmenu::FindLineNear(m_planAids.GetDimensionLines(), planX, planY, tolerance);
    target.guideLine = at.guideLine >= 0;
    target.dimensionLine = at.dimensionLine >= 0;

    CPopupMenuWnd menu;
    PaintAsPlanMenu(menu);
    menu.Create(this);
    for (const ctxmenu::Item& item : ctxmenu::DesignMenu(target)) menu.AddItem(item.flags, item.text, item.command);
    const wxPoint screen = ClientToScreen(at.client);
    // Track gives back the chosen command. A value that matches no case in RunDesignCommand leads
    // only to a refresh.
    const int command = menu.Track(screen.x, screen.y);
    RunDesignCommand(command, at);
}

void CVerdelView::RunDesignCommand(int command, const DesignMenuPoint& at) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    // This can be null, when the click met no element or the element is gone, so each case that
    // uses it checks first. The dynamic_casts below also give null for a null element.
    CPlanElement* element = doc->m_elements.FindById(m_edit.menuElementId);
    switch (command) {
        case ctxmenu::kZoomIn: OnViewZoomIn(); break;
        case ctxmenu::kZoomOut: OnViewZoomOut(); break;
        case ctxmenu::kShowAll: OnViewShowAll(); break;
        case ctxmenu::kHeightEditor: {
            // The mode switch is the frame's command, as the palette sends it.
            wxCommandEvent mode(wxEVT_MENU, ids::ID_MODE_HEIGHT_EDITOR);
            mode.SetEventObject(this);
            // Command events travel up to the parent windows, which is how one processed here can
            // reach the frame.
            ProcessWindowEvent(mode);
            break;
        }
        case ctxmenu::kProperties:
            m_edit.menuElementId = 0;
            if (element) EditElementProperties(element->GetId());
            break;
        case ctxmenu::kDelete:
            // The id is cleared first, so that m_edit does not go on naming a deleted element. The
            // element must not be used after DeleteFromMenu.
            m_edit.menuElementId = 0;
            if (element) DeleteFromMenu(*element);
            Render3D();
            break;
        case ctxmenu::kAddLabel:
            if (AddLabelAt(at.client.x, at.client.y)) UpdatePaletteButtons();
            break;
        case ctxmenu::kDeleteLabel: DeleteLabel(doc->m_labels.FindById(at.labelId)); break;
        case ctxmenu::kTexture:
            if (auto* object = dynamic_cast<CPlanObject*>(element)) ChooseObjectTexture(*object);
            break;
        case ctxmenu::kBringToFront:
            if (element) BringToFront(*element);
            break;
        case ctxmenu::kSendToBack:
            if (element) SendToBack(*element);
            break;
        case ctxmenu::kLock:
            if (element) ToggleLock(*element);
            break;
        case ctxmenu::kDeleteGuideLine:
            // The document counts as modified only if a line was really removed.
            if (m_planAids.RemoveGuideLine(static_cast<size_t>(at.guideLine))) doc->SetModifiedFlag();
            break;
        case ctxmenu::kDeleteDimensionLine:
            if (m_planAids.RemoveDimensionLine(static_cast<size_t>(at.dimensionLine))) doc->SetModifiedFlag();
            break;
        case ctxmenu::kDeleteAllGuideLines:
            if (AskToRemoveAll(U("Czy chcesz usunąć wszystkie linie pomocniczefslinien?"))) {
                m_planAids.RemoveAllGuideLines();
                doc->SetModifiedFlag();
            }
            break;
        case ctxmenu::kDeleteAllDimensionLines:
            if (AskToRemoveAll(U("Czy chcesz usunąć wszystkie linie wymiarowe?"))) {
                m_planAids.ClearDimensionLines();
                doc->SetModifiedFlag();
            }
            break;
        case ctxmenu::kCopyBed:
            if (auto* bed = dynamic_cast<CFlowerBed*>(element)) CopyFlowerBed(*bed, CPointF(at.x, at.y));
            break;
        case ctxmenu::kPasteBed: PasteFlowerBed(CPointF(at.x, at.y)); break;
        case ctxmenu::kRotateBed:
            if (auto* bed = dynamic_cast<CFlowerBed*>(element)) RotateFlowerBed(*bed);
            break;
        default: break;
    }
    Refresh();
}

// With A and B selected, a click on A gives both, while a click on an unselected C gives C alone.
// The document must exist, which RunDesignCommand has already checked.
std::vector<CPlanElement*> CVerdelView::MenuTargets(CPlanElement& element) const {
    if (!element.IsSelected()) return {&element};
    return GetDocument()->m_elements.GetSelected();
}

void CVerdelView::DeleteFromMenu(CPlanElement& element) {
    CVerdelDoc* doc = GetDocument();
    if (element.IsSelected()) {
        if (plan::DeleteSelected(*doc)) m_constructionPoints.clear();
    } else {
        // The kind is read before the deletion, because the element may not be touched afterwards.
        const bool bed = element.m_nKind == kKindFlowerBed;
        DeleteElement(element.GetId());
        if (bed) m_constructionPoints.clear();
    }
    if (CPlanViewHost* main = MainFrame()) main->EnableUndoMenu(true);
}

// --- locks, order, groups -------------------------------------------------------------------

void CVerdelView::ToggleLock(CPlanElement& element) {
    CVerdelDoc* doc = GetDocument();
    // Unlocking is not the mirror of locking. It frees only the clicked element and then selects
    // it with its whole group, without touching the locks of the other members.
    if (element.IsLocked()) {
        element.SetLocked(false);
        element.Select(true);
        if (element.m_nGroupId != 0) doc->m_elements.SelectGroup(element.m_nGroupId, true);
    } else {
        // The targets are a separate list made before the loop, so deselecting them one by one
        // does not shorten it.
        for (CPlanElement* target : MenuTargets(element)) {
            target->Select(false);
            target->SetLocked(true);
        }
    }
    doc->SetModifiedFlag();
    UpdatePaletteButtons();
    Render3D();
}

// The tail of the element list is drawn last and therefore lies on top.
void CVerdelView::BringToFront(CPlanElement& element) {
    CVerdelDoc* doc = GetDocument();
    // In list order, so the selection keeps its own order on top.
    for (CPlanElement* target : MenuTargets(element)) doc->m_elements.MoveToTail(target);
    doc->SetModifiedFlag();
    Refresh();
}

void CVerdelView::SendToBack(CPlanElement& element) {
    CVerdelDoc* doc = GetDocument();
    std::vector<CPlanElement*> targets = MenuTargets(element);
    // Going backwards keeps the order of the selection. In A B C D with B and D selected, moving D
    // gives D A B C, and moving B then gives B D A C.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) doc->m_elements.MoveToHead(*it);
    doc->SetModifiedFlag();
    Refresh();
}

void CVerdelView::OnEditGroup() {
    CVerdelDoc* doc = GetDocument();
    // The same test enables the menu item; repeating it here makes a direct call do nothing when
    // there is nothing to group.
    if (!doc || !doc->m_elements.CanGroup()) return;
    doc->m_elements.GroupSelected();
    doc->SetModifiedFlag();
}

void CVerdelView::OnEditUngroup() {
    CVerdelDoc* doc = GetDocument();
    if (!doc || !doc->m_elements.AnySelectedGrouped()) return;
    doc->m_elements.UngroupSelected();
    doc->SetModifiedFlag();
}

void CVerdelView::BindElementCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditGroup(); }, ids::ID_EDIT_GROUP);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        const CVerdelDoc* doc = GetDocument();
        // The document is tested before it is used, since the rule may be asked while there is
        // none.
        e.Enable(!g_bStartingUp && doc && doc->m_elements.CanGroup());
    }, ids::ID_EDIT_GROUP);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditUngroup(); }, ids::ID_EDIT_UNGROUP);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        const CVerdelDoc* doc = GetDocument();
        e.Enable(!g_bStartingUp && doc && doc->m_elements.AnySelectedGrouped());
    }, ids::ID_EDIT_UNGROUP);
}

// --- labels ---------------------------------------------------------------------------------

void CVerdelView::DeleteLabel(CPlanLabel* label) {
    CVerdelDoc* doc = GetDocument();
    // A null label is accepted because RunDesignCommand passes the result of its lookup straight
    // in.
    if (!doc || !label) return;
    doc->DeleteLabel(label);
    if (CPlanViewHost* main = MainFrame()) main->EnableUndoMenu(true);
    UpdatePaletteButtons();
    Refresh();
}

// --- flower beds ----------------------------------------------------------------------------

void CVerdelView::CopyFlowerBed(CFlowerBed& bed, CPointF at) {
    // The click also becomes the bed's own reference point, the one the planting window uses to
    // find a plant, so copying changes the source bed as well.
    bed.m_referencePoint = at;
    bedclip::Put(bedclip::FromBed(bed, at));
}

CFlowerBed* CVerdelView::PasteFlowerBed(CPointF at) {
    CVerdelDoc* doc = GetDocument();
    bedclip::BedData data;
    // Nothing of the format, or something under its name that is no bed: nothing happens.
    if (!doc || !bedclip::Get(data)) return nullptr;
    wxBusyCursor wait;
    // For a bed copied at (10, 4) and pasted at (13, 9) the shift is 3 and 5, so a corner at (11,
    // 5) lands on (14, 10). The y of a plan point is the z of a plant.
    const float dx = at.x - data.reference.x, dz = at.y - data.reference.y;
    auto* bed = new CFlowerBed;
    {
        // The settings pass through a temporary bed that ends with this block. Corners and plants
        // are added separately below, because they need the shift.
        CFlowerBed settings;
        bedclip::ToSettings(data, settings);
        bed->CopyFrom(settings);
    }
    // A copy is a bed of its own: in no group, and not selected.
    bed->m_nGroupId = 0;
    bed->m_bSelected = false;
    bed->m_species.m_bSeasonalPictures = data.seasonalPictures ? 1 : 0;
    bed->SetDocument(doc);
    for (const CPointF& corner : data.corners) bed->AddPoint(CPointF(corner.x + dx, corner.y + dz));
    // Each species found is read from the catalogue once and then reused: forty plants of two
    // known species cost two reads. A missing species is not remembered, so it is looked up again
    // for each of its plants.
    std::map<int, PlantRecord> records;
    for (const bedclip::PlantSpot& spot : data.plants) {
        auto found = records.find(spot.speciesId);
        if (found == records.end()) {
            PlantRecord record;
            // The flag is set before the read, so that the catalogue call receives the bed's
            // choice of pictures.
            record.m_bSeasonalPictures = bed->m_species.m_bSeasonalPictures;
            // A species the catalogue lacks is left out.
            if (!g_plantCatalog.ReadRecordById(spot.speciesId, record)) continue;
            found = records.emplace(spot.speciesId, record).first;
        }
        bed->AddPlantAt(found->second, spot.x + dx, spot.z + dz);
    }
    doc->m_undo.BeginRecord(kUndoCreate);
    // The bed is saved with its corners and plants already in place, before it joins the
    // document's list.
    doc->m_undo.SaveObject(bed);
    bed->Update3D();
    doc->m_elements.AddTail(bed);
    // Drawn last, the new bed's ground goes on top of the terrain texture as it is.
    doc->PaintAreaIntoTerrainTexture(*bed);
    UpdatePaletteButtons();
    EditStepDone();
    return bed;
}

bool CVerdelView::RotateFlowerBed(CFlowerBed& bed) {
    CVerdelDoc* doc = GetDocument();
    CBedRotateDlg dialog(this);
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return false;
    }
    wxBusyCursor wait;
    m_edit.bedOutline.clear();
    doc->m_undo.BeginRecord(kUndoBedRotation);
    // Saving must come before Rotate, or undo would hold the bed already turned.
    doc->m_undo.SaveObject(&bed);
    // The dialog's angle is negated, and both lines must use the same sign: 30 in the dialog is
    // remembered and applied as -30.
    bed.m_dLastRotation = -dialog.m_dAngle;
    bed.Rotate(-dialog.m_dAngle);
    bed.Update3D();
    // The whole texture is built again because painting the turned bed on top would leave its
    // ground visible in the old position.
    doc->RebuildTerrainTexture();
    EditStepDone();
    return true;
}
