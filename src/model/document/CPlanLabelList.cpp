/*
 * Owns the project's labels and passes picking, drawing, rescaling and file work on to them. List
 * order decides which label is hit first, the order of drawing and the order in the file. Load
 * needs the document set beforehand, because each label takes its scale from it.
 */
#include "document/CPlanLabelList.h"

#include "document/CPlanLabel.h"
#include "elements/PlanPrintFrame.h"

#include <wx/font.h>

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
    // Erasing destroys the label, so the caller's pointer is dead after a true result.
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
    if (!m_bShown) return nullptr;
    for (const auto& l : m_labels)
        if (l->HitTest(x, y)) return l.get();
    return nullptr;
}

void CPlanLabelList::DrawAll(wxDC& dc) {
    if (m_labels.empty()) return;
    // One font serves the whole pass, chosen by whether a page is being printed.
    const wxFont font = CPlanLabel::MakeFont(g_planPrintFrame.printing);
    for (const auto& l : m_labels) l->Draw(dc, font);
}

void CPlanLabelList::UpdateBoxes() {
    std::vector<wxSize> sizes;
    // Entry i of sizes belongs to label i; the index test returns null after the last label, which
    // ends the measuring.
    CPlanLabel::MeasureTexts([this](size_t i) { return i < m_labels.size() ? &m_labels[i]->m_strText : nullptr; }, sizes);
    for (size_t i = 0; i < m_labels.size() && i < sizes.size(); ++i) m_labels[i]->SetBoxFromTextSize(sizes[i]);
}

void CPlanLabelList::Save(projectfile::Lines& lines) const {
    projectfile::AddLine(lines, "%d", GetCount());
    for (const auto& label : m_labels) {
        projectfile::AddLine(lines, "%f %f", label->m_fX, label->m_fY);
        projectfile::AddText(lines, label->m_strText);
    }
}

void CPlanLabelList::Load(const projectfile::Lines& lines, size_t& pos) {
    const int count = projectfile::TakeCount(lines, pos, 2);
    for (int i = 0; i < count; ++i) {
        auto label = std::make_unique<CPlanLabel>(m_pDoc);
        float x = 0.0f, y = 0.0f;
        // If either number is missing or refused, both coordinates become 0, so a label never
        // keeps half a position.
        if (projectfile::ScanLine(lines, pos, "%f %f", &x, &y) != 2 || !projectfile::IsSaneNumber(x) ||
            !projectfile::IsSaneNumber(y))
            x = y = 0.0f;
        // The text is stored directly and SetPosition follows, so the box is measured once and
        // with the final text.
        label->m_strText = projectfile::TakeText(lines, pos);
        label->SetPosition(x, y);
        m_labels.push_back(std::move(label));
    }
}
