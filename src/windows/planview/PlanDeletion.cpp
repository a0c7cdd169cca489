#include "planview/PlanDeletion.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"

#include <vector>

namespace plan {

namespace {

// Where a deleted plant or model waits: far off the plot; its 3D parts stay for undo.
constexpr float kAway = 10000.0f;

// Returns true for a flower bed.
bool DeleteOne(CVerdelDoc& doc, CPlanElement& element) {
    switch (element.m_nKind) {
        case kKindObject:
            doc.m_undo.SaveObject(&element);
            element.SetActive(false);
            if (auto* object = dynamic_cast<CPlanObject*>(&element)) object->SetPosition(kAway, kAway);
            element.Select(false);
            return false;
        case kKindFlowerBed:
            doc.m_undo.SaveObject(&element);
            element.SetActive(false);
            element.Remove3D();
            if (auto* bed = dynamic_cast<CFlowerBed*>(&element)) bed->DeleteAllPlants();
            doc.RebuildTerrainTexture();
            return true;
        case kKindFence:
        case kKindRoad:
        case kKindWall:
            doc.m_undo.SaveObject(&element);
            element.SetActive(false);
            element.Remove3D();
            return false;
        default:
            doc.m_elements.RemoveById(element.GetId());
            return false;
    }
}

}  // namespace

bool DeleteSelected(CVerdelDoc& doc) {
    doc.SetModifiedFlag();
    doc.m_undo.BeginRecord(kUndoDelete);
    bool bed = false;
    // Ids, not pointers: an element of another kind leaves the list as it goes.
    std::vector<int> ids;
    for (CPlanElement* e : doc.m_elements.GetSelected()) ids.push_back(e->GetId());
    for (int id : ids)
        if (CPlanElement* e = doc.m_elements.FindById(id)) bed = DeleteOne(doc, *e) || bed;
    return bed;
}

void DeleteElement(CVerdelDoc& doc, int id) {
    if (id == 0) return;
    doc.SetModifiedFlag();
    doc.m_undo.BeginRecord(kUndoDelete);
    if (CPlanElement* e = doc.m_elements.FindById(id)) DeleteOne(doc, *e);
}

}  // namespace plan
