/*
 * Holds plan elements in one vector whose order is the drawing order. Adding, and removing by id,
 * also maintain a map from species to seasonal flag, which lookups read without walking the list.
 * Removal takes the element out of the vector first and only then drops its 3D part and deletes
 * it. Selection and group numbers live in the elements themselves, so those methods sweep the
 * whole list.
 */
#include "elements/CElementList.h"

#include "elements/CPlanElement.h"
#include "elements/CSpeciesUser.h"
#include "platform/ui/GuiState.h"

#include <wx/utils.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The species a plant or planted bed uses; false for every other element.
bool SpeciesOf(const CPlanElement& element, int& speciesId, bool& seasonal) {
    if (element.m_nType != kTypePlant && element.m_nType != kTypeFlowerBed) return false;
    // Both checks are needed: the cast gives null for an element without the species interface,
    // and GetSpecies can itself say that there is none.
    const auto* user = dynamic_cast<const CSpeciesUser*>(&element);
    return user && user->GetSpecies(speciesId, seasonal);
}

}  // namespace

CElementList::~CElementList() { RemoveAll(); }

void CElementList::AddTail(CPlanElement* element) {
    if (!element) return;
    m_elements.emplace_back(element);
    int species = 0;
    bool seasonal = false;
    // One flag serves the whole species, so the element added last decides it for those already in
    // the list.
    if (SpeciesOf(*element, species, seasonal)) m_species[species] = seasonal;
}

CPlanElement* CElementList::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_elements[static_cast<size_t>(index)].get();
}

CPlanElement* CElementList::FindById(int id) const {
    for (const auto& e : m_elements)
        if (e->GetId() == id) return e.get();
    return nullptr;
}

std::vector<CElementList::Owned>::iterator CElementList::Find(const CPlanElement* element) {
    return std::find_if(m_elements.begin(), m_elements.end(),
                        [element](const Owned& e) { return e.get() == element; });
}

bool CElementList::SpeciesInUse(int speciesId) const {
    for (const auto& e : m_elements) {
        int species = 0;
        bool seasonal = false;
        if (SpeciesOf(*e, species, seasonal) && species == speciesId) return true;
    }
    return false;
}

// Remove3D runs while the element is still whole; the by-value parameter owns it and deletes it
// when the call ends.
void CElementList::Destroy(Owned element) { element->Remove3D(); }

bool CElementList::RemoveById(int id) {
    auto it = std::find_if(m_elements.begin(), m_elements.end(),
                           [id](const Owned& e) { return e->GetId() == id; });
    if (it == m_elements.end()) return false;
    Owned element = std::move(*it);
    // The move left a null pointer in this slot, and the loops here dereference each entry, so the
    // slot goes before Destroy runs any element code.
    m_elements.erase(it);
    int species = 0;
    bool seasonal = false;
    // The element has already left the vector, so SpeciesInUse sees only the others.
    if (SpeciesOf(*element, species, seasonal) && !SpeciesInUse(species)) m_species.erase(species);
    Destroy(std::move(element));
    return true;
}

bool CElementList::RemoveAt(int index) {
    if (index < 0 || index >= GetCount()) return false;
    Owned element = std::move(m_elements[static_cast<size_t>(index)]);
    m_elements.erase(m_elements.begin() + index);
    Destroy(std::move(element));
    return true;
}

void CElementList::RemoveAll() {
    // Unlinked first, so nothing an element does while it goes finds a half-emptied list.
    std::vector<Owned> elements = std::move(m_elements);
    m_elements.clear();
    m_species.clear();
    for (auto& e : elements) Destroy(std::move(e));
}

void CElementList::Update3DAll() {
    for (const auto& e : m_elements) e->Update3D();
}

void CElementList::DrawAll(wxDC& dc) {
    for (const auto& e : m_elements)
        if (e->m_bActive) e->Draw(dc);
}

CPlanElement* CElementList::HitTest(float x, float y) const {
    // The loop runs on after a hit, so that a later element, painted over the earlier one,
    // replaces it.
    CPlanElement* hit = nullptr;
    for (const auto& e : m_elements)
        if (e->m_bActive && e->HitTest(x, y)) hit = e.get();
    return hit;
}

void CElementList::SelectInRect(float x1, float y1, float x2, float y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Needs a pass of its own: SelectGroup below can select elements further on, which a combined
    // loop would then deselect again.
    for (const auto& e : m_elements) e->Select(false);
    for (const auto& e : m_elements) {
        if (!e->m_bActive || !e->IsInRect(x1, y1, x2, y2)) continue;
        e->Select(true);
        // Brings in group members outside the rectangle too; 0 means no group.
        if (e->m_nGroupId != 0) SelectGroup(e->m_nGroupId, true);
    }
}

int CElementList::CountSelected() const {
    return static_cast<int>(std::count_if(m_elements.begin(), m_elements.end(),
                                          [](const Owned& e) { return e->IsSelected(); }));
}

std::vector<CPlanElement*> CElementList::GetSelected() const {
    std::vector<CPlanElement*> selected;
    for (const auto& e : m_elements)
        if (e->IsSelected()) selected.push_back(e.get());
    return selected;
}

void CElementList::SelectGroup(int groupId, bool select) {
    for (const auto& e : m_elements)
        if (e->m_nGroupId == groupId) e->Select(select);
}

void CElementList::GroupSelected() {
    for (const auto& e : m_elements)
        if (e->IsSelected()) e->m_nGroupId = g_nNextGroupId;
    // Moves on so that the next grouping gets a fresh number; a selected element that had another
    // group has just left it.
    ++g_nNextGroupId;
}

void CElementList::UngroupSelected() {
    for (const auto& e : m_elements)
        if (e->IsSelected()) e->m_nGroupId = 0;
}

bool CElementList::CanGroup() const { return CountSelected() >= 2; }

bool CElementList::AnySelectedGrouped() const {
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [](const Owned& e) { return e->IsSelected() && e->m_nGroupId != 0; });
}

void CElementList::MoveToTail(CPlanElement* element) {
    auto it = Find(element);
    if (it == m_elements.end()) return;
    // The others keep their order: moving B in A B C D gives A C D B.
    std::rotate(it, it + 1, m_elements.end());
}

void CElementList::MoveToHead(CPlanElement* element) {
    auto it = Find(element);
    if (it == m_elements.end()) return;
    std::rotate(m_elements.begin(), it, it + 1);
}

bool CElementList::UpdateSeason() {
    // Optional, because the busy cursor is made only when a GUI runs; it then lasts until the
    // method returns.
    std::optional<wxBusyCursor> busy;
    if (ui::GuiRunning()) busy.emplace();
    bool any = false;
    for (const auto& e : m_elements) {
        if (e->m_nType != kTypePlant && e->m_nType != kTypeFlowerBed) continue;
        any = true;
        if (auto* user = dynamic_cast<CSpeciesUser*>(e.get())) user->ApplySeason();
    }
    return any;
}

bool CElementList::FindSpecies(int speciesId, bool& seasonal) const {
    auto it = m_species.find(speciesId);
    if (it == m_species.end()) return false;
    // Written only when the species is found; otherwise the caller's value stays.
    seasonal = it->second;
    return true;
}
