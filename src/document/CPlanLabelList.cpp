#include "document/CPlanLabelList.h"

#include "document/CPlanLabel.h"

#include <algorithm>

CPlanLabelList::CPlanLabelList() = default;
CPlanLabelList::~CPlanLabelList() = default;

void CPlanLabelList::Add(CPlanLabel* label) {
    if (label) m_labels.emplace_back(label);
}

bool CPlanLabelList::Remove(CPlanLabel* label) {
    auto it = std::find_if(m_labels.begin(), m_labels.end(),
                           [label](const auto& l) { return l.get() == label; });
    if (it == m_labels.end()) return false;
    m_labels.erase(it);
    return true;
}

void CPlanLabelList::DeleteAll() { m_labels.clear(); }

CPlanLabel* CPlanLabelList::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_labels[static_cast<size_t>(index)].get();
}

CPlanLabel* CPlanLabelList::FindById(int id) const {
    for (const auto& l : m_labels)
        if (l->GetId() == id) return l.get();
    return nullptr;
}

CPlanLabel* CPlanLabelList::HitTest(float x, float y) const {
    for (const auto& l : m_labels)
        if (l->HitTest(x, y)) return l.get();
    return nullptr;
}
