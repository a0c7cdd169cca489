// The labels of a project; the list owns them.
#pragma once

#include <memory>
#include <vector>

class CPlanLabel;
class CVerdelDoc;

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
    // The first label in list order whose box holds the point.
    CPlanLabel* HitTest(float x, float y) const;

private:
    std::vector<std::unique_ptr<CPlanLabel>> m_labels;
    CVerdelDoc* m_pDoc = nullptr;
};
