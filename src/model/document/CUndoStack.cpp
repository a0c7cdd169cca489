/*
 * Collects edits as undo steps and plays them back newest first. An edit calls BeginRecord with
 * its kind and then the save methods, which add to the newest record; Undo takes that record off
 * and applies it. When a step could not be opened, the save methods do nothing and the edit itself
 * goes on. Records reach the document when they are destroyed, so it must still exist when the
 * stack is emptied.
 */
#include "document/CUndoStack.h"

#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/HeightPoint.h"
#include "elements/CElementState.h"
#include "elements/CPlanElement.h"

#include <new>

CVerdelDoc* g_pUndoDoc = nullptr;

CUndoStack::CUndoStack() = default;

CUndoStack::~CUndoStack() { RemoveAll(); }

void CUndoStack::SetDocument(CVerdelDoc* doc) {
    m_pDoc = doc;
    g_pUndoDoc = doc;
}

std::unique_ptr<CUndoRecord> CUndoStack::NewRecord(int kind) {
    return std::make_unique<CUndoRecord>(m_pDoc, kind);
}

void CUndoStack::BeginRecord(int kind) {
    // A step that recorded nothing is reused under the new kind, so an abandoned edit leaves no
    // undo that changes nothing.
    if (!m_records.empty() && m_records.back()->IsEmpty()) {
        m_records.back()->m_nKind = kind;
        m_bStepOpen = true;
        return;
    }
    try {
        m_records.push_back(NewRecord(kind));
        m_bStepOpen = true;
    } catch (const std::bad_alloc&) {
        // The edit goes on without a step; what it records must not land in an older one.
        m_bStepOpen = false;
    }
}

CUndoRecord* CUndoStack::OpenRecord() {
    if (!m_bStepOpen || m_records.empty()) return nullptr;
    return m_records.back().get();
}

CElementState* CUndoStack::AddItem() {
    CUndoRecord* record = OpenRecord();
    if (!record) return nullptr;
    record->m_items.push_back(std::make_unique<CElementState>());
    return record->m_items.back().get();
}

CElementState* CUndoStack::AddElementState(CPlanElement* element) {
    CUndoRecord* record = OpenRecord();
    if (!element || !record) return nullptr;
    CElementState* state = AddItem();
    element->GetState(*state, record->m_nKind);
    // Set after GetState, so the id is the element's own whatever GetState fills in.
    state->m_nOwnerId = element->GetId();
    return state;
}

void CUndoStack::SaveObject(CPlanElement* element) { AddElementState(element); }

void CUndoStack::SaveObjectAt(CPlanElement* element, float x, float y, int vertex) {
    if (CElementState* state = AddElementState(element)) {
        state->m_nVertex = vertex;
        state->m_vertexPoint = CPointF(x, y);
    }
}

void CUndoStack::SetLastItemValues(float a, float b) {
    CUndoRecord* record = OpenRecord();
    if (!record || record->m_items.empty()) return;
    // Goes to the item saved last, so this must follow the save it belongs to.
    record->m_items.back()->m_secondPoint = CPointF(a, b);
}

void CUndoStack::SaveHeightPoint(const HeightPoint& point) {
    CUndoRecord* record = OpenRecord();
    if (!record) return;
    HeightPoint copy = point;
    // Records hold heights relative to the base level: 312.5 is kept as 12.5. The copy leaves the
    // caller's point as it was.
    copy.height -= 300.0f;
    record->m_heights.push_back(copy);
}

void CUndoStack::SaveTextures(const wxString& inner, const wxString& outer) {
    if (CElementState* state = AddItem()) {
        state->m_strText = inner;
        state->m_strText2 = outer;
    }
}

void CUndoStack::SaveSkyTexture(int id) {
    if (CElementState* state = AddItem()) state->m_nValue = id;
}

void CUndoStack::SaveLabel(const CPlanLabel* label) {
    CUndoRecord* record = OpenRecord();
    if (!label || !record) return;
    const int kind = record->m_nKind;
    CElementState* state = AddItem();
    state->m_nOwnerId = label->GetId();
    // The record's kind decides what is kept: a deletion needs text and position, a move the
    // position, a new title the old text, and an added label just its id.
    if (kind == kUndoLabelDeleted || kind == kUndoLabelRetitled) state->m_strText = label->m_strText;
    if (kind == kUndoLabelDeleted || kind == kUndoLabelMoved) {
        state->m_fValueA = label->m_fX;
        state->m_fValueB = label->m_fY;
    }
}

void CUndoStack::SaveMonth(int month) {
    if (CElementState* state = AddItem()) state->m_nValue = month;
}

void CUndoStack::SaveBackground(float scale, const wxString& file, int operation) {
    if (CElementState* state = AddItem()) {
        state->m_fValueA = scale;
        state->m_strText = file;
        state->m_nValue = operation;
    }
}

void CUndoStack::SetKind(int kind) {
    if (m_records.empty()) return;
    CUndoRecord& record = *m_records.back();
    // The two height point kinds can only change into each other: a step of kind 5 becomes 6 on
    // request but ignores 7. Other kinds take any new value.
    if (record.m_nKind == kUndoHeightPointsAdded && kind != kUndoHeightPointsReplaced) return;
    if (record.m_nKind == kUndoHeightPointsReplaced && kind != kUndoHeightPointsAdded) return;
    record.m_nKind = kind;
}

int CUndoStack::Undo() {
    if (m_records.empty()) return 0;
    // Unlinked before it is applied, so nothing the step does reaches it through the stack.
    std::unique_ptr<CUndoRecord> record = std::move(m_records.back());
    m_records.pop_back();
    // The record is destroyed on return, with its kind already cleared by Apply.
    return record->Apply();
}

void CUndoStack::RemoveAll() {
    // Moved out first, so the stack is already empty while the destructors run and make pending
    // deletions final, oldest step first.
    std::vector<std::unique_ptr<CUndoRecord>> records = std::move(m_records);
    m_records.clear();
    for (auto& r : records) r.reset();
}
