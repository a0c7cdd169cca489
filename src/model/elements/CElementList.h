// The elements of a plan (or of a flower bed's planting) in drawing order, with the map of
// plant species they use. The list owns its elements and destroys what it removes.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

class CPlanElement;
class wxDC;

class CElementList {
public:
    CElementList() = default;
    ~CElementList();
    CElementList(const CElementList&) = delete;
    CElementList& operator=(const CElementList&) = delete;

    // Appends (drawn on top) and takes ownership. A plant or a planted bed enters (or
    // overwrites) its species in the map.
    void AddTail(CPlanElement* element);

    int GetCount() const { return static_cast<int>(m_elements.size()); }
    CPlanElement* GetAt(int index) const;  // null outside 0..count-1
    CPlanElement* FindById(int id) const;

    // Unlink, Remove3D, destroy. RemoveById also drops the species from the map when no
    // remaining element uses it; RemoveAt leaves the map alone. False when there is no such
    // element.
    bool RemoveById(int id);
    bool RemoveAt(int index);
    void RemoveAll();

    void Update3DAll();
    void DrawAll(wxDC& dc);

    // The last (topmost) active element hit, or null.
    CPlanElement* HitTest(float x, float y) const;
    // Deselects everything, then selects every element inside the rectangle with its group.
    void SelectInRect(float x1, float y1, float x2, float y2);

    int CountSelected() const;
    std::vector<CPlanElement*> GetSelected() const;
    void SelectGroup(int groupId, bool select);
    void GroupSelected();
    void UngroupSelected();
    bool CanGroup() const;
    bool AnySelectedGrouped() const;

    void MoveToTail(CPlanElement* element);  // "Na wierzch"
    void MoveToHead(CPlanElement* element);  // "Pod spód"

    // Every plant and flower bed takes the pictures of the document's month; true when the
    // list holds at least one of them.
    bool UpdateSeason();

    // Species id -> seasonal-pictures flag of every species in use.
    const std::unordered_map<int, bool>& GetSpeciesMap() const { return m_species; }
    bool FindSpecies(int speciesId, bool& seasonal) const;

private:
    using Owned = std::unique_ptr<CPlanElement>;
    std::vector<Owned>::iterator Find(const CPlanElement* element);
    bool SpeciesInUse(int speciesId) const;
    static void Destroy(Owned element);

    std::vector<Owned> m_elements;
    std::unordered_map<int, bool> m_species;
};
