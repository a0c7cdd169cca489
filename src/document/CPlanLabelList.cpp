/*
 * Owns a project's labels in list order, finds them by index, id or point, and writes them to and
 * reads them from the project's lines. Loaded labels are built for the list's document, so
 * SetDocument has to come before Load if their boxes are to be measured at its scale.
 */
#include "document/CPlanLabelList.h"

#include "document/CPlanLabel.h"
#include "platform/text/Text.h"

#include <wx/font.h>

#include <algorithm>

// Constructor and destructor stand here because destroying the owned labels needs the full
// CPlanLabel type, which the header only declares.
CPlanLabelList::CPlanLabelList() = default;
CPlanLabelList::~CPlanLabelList() = default;

void CPlanLabelList::Add(CPlanLabel* label) {
    if (label) m_labels.emplace_back(label);
}

// Compares addresses, not contents; after a successful call the caller's pointer is dangling.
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
    if (!m_bShown) return nullptr;
    for (const auto& l : m_labels)
        if (l->HitTest(x, y)) return l.get();
    return nullptr;
}

void CPlanLabelList::DrawAll(wxDC& dc) {
    if (m_labels.empty()) return;
    const wxFont font = CPlanLabel::MakeFont(false);
    for (const auto& l : m_labels) l->Draw(dc, font);
}

void CPlanLabelList::UpdateBoxes() {
    std::vector<wxSize> sizes;
    // All texts are measured in one call; an index past the last label yields null.
    CPlanLabel::MeasureTexts([this](size_t i) { return i < m_labels.size() ? &m_labels[i]->m_strText : nullptr; }, sizes);
    for (size_t i = 0; i < m_labels.size() && i < sizes.size(); ++i) m_labels[i]->SetBoxFromTextSize(sizes[i]);
}

void CPlanLabelList::Save(std::vector<std::string>& lines) const {
    lines.push_back(text::Format("%d", GetCount()));
    for (const auto& l : m_labels) {
        lines.push_back(text::Format("%f %f", l->m_fX, l->m_fY));
        lines.push_back(text::ToCp1250(l->m_strText));
    }
}

void CPlanLabelList::Load(const std::vector<std::string>& lines, size_t& pos) {
    if (pos >= lines.size()) return;
    int count = 0;
    if (text::Scan(lines[pos++], "%d", &count) != 1) count = 0;
    for (int i = 0; i < count && pos < lines.size(); ++i) {
        float x = 0.0f, y = 0.0f;
        if (text::Scan(lines[pos++], "%f %f", &x, &y) != 2) x = y = 0.0f;
        if (pos >= lines.size()) break;  // the text line is missing: the block was cut short
        // Ids are not in the file, so each loaded label takes a fresh one.
        auto* label = new CPlanLabel(m_pDoc);
        label->m_strText = text::FromCp1250(lines[pos++]);
        // The position is set after the text because SetPosition measures the text for the box.
        label->SetPosition(x, y);
        Add(label);
    }
}
