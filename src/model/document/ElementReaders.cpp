#include "document/ElementReaders.h"

#include "document/ProjectFileVersion.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanElement.h"
#include "elements/CPlanObject.h"

#include <map>

namespace {

std::map<int, ElementReader>& Readers() {
    // Each element class adds its kind's reader to this table, e.g. {kKindRoad, &CRoad::ReadBlock}.
    // (Registering from a static object would be lost: the linker drops unreferenced members
    // of a static library.)
    static std::map<int, ElementReader> readers = {
        {kKindObject, &CPlanObject::ReadBlock},
        {kKindFlowerBed, &CFlowerBed::ReadBlock},
    };
    return readers;
}

}  // namespace

ElementReader RegisterElementReader(int kind, ElementReader reader) {
    std::map<int, ElementReader>& readers = Readers();
    const auto it = readers.find(kind);
    const ElementReader previous = it == readers.end() ? nullptr : it->second;
    if (reader) readers[kind] = reader;
    else if (it != readers.end()) readers.erase(it);
    return previous;
}

ElementReader FindElementReader(int kind) {
    const std::map<int, ElementReader>& readers = Readers();
    const auto it = readers.find(kind);
    return it == readers.end() ? nullptr : it->second;
}

PlantHead ReadPlantHead(const projectfile::Lines& lines, size_t& pos) {
    PlantHead head;
    if (g_fileVersion < 2) {
        projectfile::ScanLine(lines, pos, "%d", &head.speciesId);
        return head;
    }
    projectfile::ScanLine(lines, pos, "%d %d %d %f", &head.speciesId, &head.plantKind, &head.absoluteHeight, &head.height);
    if (head.plantKind < 0 || head.plantKind > 3) head.plantKind = 3;
    head.absoluteHeight = head.absoluteHeight != 0 ? 1 : 0;
    if (!projectfile::IsSaneNumber(head.height)) head.height = 0.0f;
    return head;
}

void ReadLockAndGroup(CPlanElement& element, const projectfile::Lines& lines, size_t& pos) {
    if (g_fileVersion < 3) return;
    int locked = element.IsLocked() ? 1 : 0;
    projectfile::ScanLine(lines, pos, "%d", &locked);
    element.SetLocked(locked != 0);
    int group = element.m_nGroupId;
    projectfile::ScanLine(lines, pos, "%d", &group);
    // 0 is "not grouped"; the counter must stay able to hand out a new id after it.
    element.m_nGroupId = group > 0 && group < 0x7fffffff ? group : 0;
    if (element.m_nGroupId >= g_nNextGroupId) g_nNextGroupId = element.m_nGroupId + 1;
}

void SaveLockAndGroup(const CPlanElement& element, projectfile::Lines& lines) {
    projectfile::AddLine(lines, "%d", element.IsLocked() ? 1 : 0);
    projectfile::AddLine(lines, "%d", element.m_nGroupId);
}
