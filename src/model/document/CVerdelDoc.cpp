/*
 * Sets the document up, clears it between projects, edits its labels and builds the plant list for
 * printing. Clearing is split: OnNewDocument empties labels, height areas and levels, ResetPlan
 * empties height points and elements and lays a flat grid, and both drop the undo history. The
 * label edits share one order: open a step, save the label into it, change the label or the list,
 * then mark the project modified. Saving after the change would leave undo with the new state
 * instead of the old one.
 */
#include "document/CVerdelDoc.h"

#include "document/CPlanLabel.h"
#include "document/CTerrainTextures.h"
#include "document/CTextureStore.h"
#include "document/CUndoRecord.h"
#include "document/PlanDrawingObjects.h"
#include "document/ScenePointers.h"
#include "elements/CPlanElement.h"
#include "elements/CSpeciesUser.h"
#include "platform/fs/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/GuiState.h"
#include "resources/Folders.h"
#include "scene3d/DisplayOptions.h"

#include <map>

namespace {
constexpr int kResetGridNodes = 128;
constexpr float kBaseLevel = 300.0f;
}  // namespace

CVerdelDoc::CVerdelDoc() {
    m_undo.SetDocument(this);
    m_labels.SetDocument(this);
    // One empty area stands ready to be drawn into. The grid stays empty until AllocateHeightGrid
    // runs, so HasHeightGrid is false for now.
    m_heightAreas.emplace_back();
    // Pens and brushes need the windowing side; headless runs go without them.
    if (ui::GuiRunning()) CreateScreenDrawingObjects();
    m_resourceLibrary.Open(fsys::Join(g_strAppFolder.utf8_string(), resources::ResourceLibrary::kFileName));
}

CVerdelDoc::~CVerdelDoc() {
    // Pending deletions end first, while the elements they name still exist.
    m_undo.RemoveAll();
    m_elements.RemoveAll();
    DeleteDrawingObjects();
    m_resourceLibrary.Close();
    // The two globals are cleared only while they still point here, so another document that has
    // registered itself since keeps its place.
    if (g_pUndoDoc == this) g_pUndoDoc = nullptr;
    if (CPlanElement::GetCurrentDocument() == this) CPlanElement::SetCurrentDocument(nullptr);
}

bool CVerdelDoc::OnNewDocument() {
    if (!CDocumentBase::OnNewDocument()) return false;
    if (g_pTerrainMesh) g_pTerrainMesh->ResetNames();
    g_bDayMode = kDefaultDayMode;
    g_nLightLevel = kDefaultLightLevel;
    m_labels.DeleteAll();
    m_undo.RemoveAll();
    SetTitle(m_strNextTitle.empty() ? wxString::FromUTF8("Ogród1") : m_strNextTitle);
    // Areas and levels are reset together: one empty area and no level keeps the list of areas one
    // longer than the list of levels.
    m_heightAreas.assign(1, HeightArea());
    m_areaLevels.clear();
    m_strNextTitle.clear();
    m_bFileDamaged = false;
    return true;
}

void CVerdelDoc::ResetPlan() {
    // Undo goes before the elements for the same reason as in the destructor.
    m_undo.RemoveAll();
    m_heightPoints.clear();
    m_elements.RemoveAll();
    if (g_pTextureStore) g_pTextureStore->RemoveAll();
    AllocateHeightGrid(kResetGridNodes, kResetGridNodes, m_fPlotWidth, m_fPlotLength);
    if (!m_bObjectsPending) m_nMonth = kNewProjectMonth;
}

void CVerdelDoc::AllocateHeightGrid(int nodesY, int nodesX, float width, float length) {
    m_ppHeightGrid.clear();
    m_nGridNodesX = nodesX;
    m_nGridNodesY = nodesY;
    m_fPlotWidth = width;
    m_fPlotLength = length;
    // n nodes span n - 1 cells: 128 nodes over 50 m give 50 / 127, about 0.394 m. A single node
    // would divide by zero, so it takes the whole plot as its cell.
    m_fCellWidth = nodesX > 1 ? width / static_cast<float>(nodesX - 1) : width;
    m_fCellLength = nodesY > 1 ? length / static_cast<float>(nodesY - 1) : length;
    if (nodesX <= 0 || nodesY <= 0) return;
    // The outer index is X, although the Y count comes first in the parameters. A node is read as
    // [x][y].
    m_ppHeightGrid.assign(static_cast<size_t>(nodesX), std::vector<float>(static_cast<size_t>(nodesY), kBaseLevel));
}

void CVerdelDoc::CreateScreenDrawingObjects() { CreateScreenPlanObjects(); }

void CVerdelDoc::CreatePrinterDrawingObjects(int dpiX, int dpiY) { CreatePrinterPlanObjects(dpiX, dpiY); }

void CVerdelDoc::DeleteDrawingObjects() { DeletePlanObjects(); }

void CVerdelDoc::AddLabel(const wxString& text, float x, float y) {
    if (text.empty()) return;
    auto* label = new CPlanLabel(this);
    m_undo.BeginRecord(kUndoLabelAdded);
    m_undo.SaveLabel(label);
    label->m_strText = text;
    label->SetPosition(x, y);
    m_labels.Add(label);
    SetModifiedFlag();
}

void CVerdelDoc::MoveLabel(CPlanLabel* label, float x, float y) {
    if (!label) return;
    m_undo.BeginRecord(kUndoLabelMoved);
    m_undo.SaveLabel(label);
    label->SetPosition(x, y);
    SetModifiedFlag();
}

void CVerdelDoc::RetitleLabel(CPlanLabel* label, const wxString& text) {
    // An unchanged text opens no step, so undo never has an entry without a visible effect here.
    if (!label || text == label->m_strText) return;
    m_undo.BeginRecord(kUndoLabelRetitled);
    m_undo.SaveLabel(label);
    label->SetText(text);
    SetModifiedFlag();
}

void CVerdelDoc::DeleteLabel(CPlanLabel* label) {
    // A label that is not in the list is ignored before a step is opened. Its id is read first, so
    // the pointer must still be valid.
    if (!label || !m_labels.FindById(label->GetId())) return;
    m_undo.BeginRecord(kUndoLabelDeleted);
    m_undo.SaveLabel(label);
    m_labels.Remove(label);
    SetModifiedFlag();
}

CPlanLabel* CVerdelDoc::FindLabelAt(float x, float y) const { return m_labels.HitTest(x, y); }

void CVerdelDoc::BuildPlantSummary(const PlantNameLookup& lookup) {
    m_plantSummary.clear();
    m_plantSummary.push_back(wxString::FromUTF8("Wstawione rośliny:"));
    m_plantSummary.push_back(wxString());
    // Ascending species id: the order must be stable from one print to the next.
    std::map<int, int> totals;
    for (int i = 0; i < m_elements.GetCount(); ++i) {
        CPlanElement* element = m_elements.GetAt(i);
        const bool plant = element->m_nKind == kKindObject && element->m_nType == kTypePlant;
        const bool bed = element->m_nKind == kKindFlowerBed;
        const auto* user = dynamic_cast<const CSpeciesUser*>(element);
        if ((!plant && !bed) || !user) continue;
        int species = 0;
        bool seasonal = false;
        if (!user->GetSpecies(species, seasonal)) continue;
        // A plant counts as one and a bed adds its own plant count: two plants of a species and a
        // bed of 12 give 14.
        totals[species] += plant ? 1 : user->GetPlantCount();
    }
    for (const auto& [species, total] : totals) {
        if (total == 0) continue;
        wxString polish, latin;
        // Calling an empty std::function would throw, so without a lookup just the heading and the
        // blank line remain.
        if (!lookup || !lookup(species, polish, latin)) continue;
        std::string line;
        if (m_bPrintPolishNames && m_bPrintLatinNames)
            line = text::Format("%s (%s) - w sumie: %d ", polish.utf8_string(), latin.utf8_string(), total);
        else if (m_bPrintPolishNames)
            line = text::Format("%s - w sumie: %d", polish.utf8_string(), total);
        else if (m_bPrintLatinNames)
            line = text::Format("%s - w sumie: %d", latin.utf8_string(), total);
        else
            continue;
        m_plantSummary.push_back(wxString::FromUTF8(line));
    }
}
