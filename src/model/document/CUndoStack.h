// The document's undo history. Every edit opens a step with BeginRecord, records what undo
// needs with the Save* calls, then changes the document; Undo applies and drops the newest
// step. The history is unbounded and there is no redo.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

class CElementState;
class CPlanElement;
class CPlanLabel;
class CUndoRecord;
class CVerdelDoc;
struct HeightPoint;

// The document that applying a step changes.
extern CVerdelDoc* g_pUndoDoc;

class CUndoStack {
public:
    CUndoStack();
    virtual ~CUndoStack();
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;

    // Also sets g_pUndoDoc.
    void SetDocument(CVerdelDoc* doc);

    // Opens a step: an empty newest step is reused with the new kind, otherwise one is
    // appended. When no step can be made, the Save* calls of this edit are dropped.
    void BeginRecord(int kind);

    // These add to the step opened last and do nothing without one.
    void SaveObject(CPlanElement* element);
    void SaveObjectAt(CPlanElement* element, float x, float y, int vertex);
    void SetLastItemValues(float a, float b);       // the newest item's second point
    void SaveHeightPoint(const HeightPoint& point); // height on the grid scale (cm + 300)
    void SaveTextures(const wxString& inner, const wxString& outer);
    void SaveSkyTexture(int id);
    void SaveLabel(const CPlanLabel* label);
    void SaveMonth(int month);
    void SaveBackground(float scale, const wxString& file, int operation);

    // Kind 5 only becomes 6 and 6 only 5; other kinds take any kind.
    void SetKind(int kind);

    // Applies, destroys and drops the newest step; returns its kind, 0 when there is none.
    int Undo();
    bool IsEmpty() const { return m_records.empty(); }
    int GetCount() const { return static_cast<int>(m_records.size()); }
    const CUndoRecord* GetNewest() const { return m_records.empty() ? nullptr : m_records.back().get(); }
    // Destroys every step, oldest first.
    void RemoveAll();

protected:
    // Makes a new step; may throw std::bad_alloc.
    virtual std::unique_ptr<CUndoRecord> NewRecord(int kind);

private:
    CUndoRecord* OpenRecord();  // the step the Save* calls add to, or null
    CElementState* AddItem();
    CElementState* AddElementState(CPlanElement* element);

    std::vector<std::unique_ptr<CUndoRecord>> m_records;
    CVerdelDoc* m_pDoc = nullptr;
    bool m_bStepOpen = true;
};
