// The labels of a project; the list owns them.
#pragma once

#include <memory>
#include <string>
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

    // The labels' lines of the project file (code page 1250, without line ends): the count,
    // then per label "x y" and the text. Load appends the labels it reads, continuing at
    // `pos` and leaving it after the block; a missing number reads as 0, and a block cut
    // short ends at the last line.
    void Save(std::vector<std::string>& lines) const;
    void Load(const std::vector<std::string>& lines, size_t& pos);

private:
    std::vector<std::unique_ptr<CPlanLabel>> m_labels;
    CVerdelDoc* m_pDoc = nullptr;
    bool m_bShown = true;
};
