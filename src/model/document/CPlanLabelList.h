// The labels of a project; the list owns them.
#pragma once

#include "document/ProjectLines.h"

#include <memory>
#include <vector>

class CPlanLabel;
class CVerdelDoc;
class wxDC;

class CPlanLabelList {
public:
    CPlanLabelList();
    ~CPlanLabelList();
    CPlanLabelList(const CPlanLabelList&) = delete;
    CPlanLabelList& operator=(const CPlanLabelList&) = delete;

    void SetDocument(CVerdelDoc* doc) { m_pDoc = doc; }
    CVerdelDoc* GetDocument() const { return m_pDoc; }

    void Add(CPlanLabel* label);       // takes ownership
    bool Remove(CPlanLabel* label);    // deletes it; false when it is not in the list
    void DeleteAll();

    int GetCount() const { return static_cast<int>(m_labels.size()); }
    CPlanLabel* GetAt(int index) const;
    CPlanLabel* FindById(int id) const;
    // The first label in list order whose box holds the point; none while the labels are
    // hidden, so a label nobody sees cannot be picked, moved or deleted.
    CPlanLabel* HitTest(float x, float y) const;
    // The plan view's "labels shown" switch.
    void SetShown(bool shown) { m_bShown = shown; }
    bool IsShown() const { return m_bShown; }

    void DrawAll(wxDC& dc);
    // After a change of scale: every box follows it.
    void UpdateBoxes();


    // The labels' lines of the project file: "%d" count, then per label "%f %f" (x, y) and
    // its text. Load appends; a position line that does not give both numbers reads as
    // (0, 0), a count no number, or more labels than lines are left, as what the lines hold.
    // Each label read is boxed at once.
    void Save(projectfile::Lines& lines) const;
    void Load(const projectfile::Lines& lines, size_t& pos);

private:
    std::vector<std::unique_ptr<CPlanLabel>> m_labels;
    CVerdelDoc* m_pDoc = nullptr;
    bool m_bShown = true;
};
