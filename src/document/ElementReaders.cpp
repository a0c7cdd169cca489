/*
 * Keeps the table from element kind to the reader that loads it, and handles the lock and group
 * lines that elements share. The table is created on first use, so readers can be registered
 * during static initialisation in whatever order that runs.
 */
#include "document/ElementReaders.h"

#include "document/ProjectFileVersion.h"
#include "elements/CPlanElement.h"

#include <map>

namespace {

std::map<int, ElementReader>& Readers() {
    // The element classes enter their readers here, one line each.
    static std::map<int, ElementReader> readers;
    return readers;
}

}  // namespace

// Returns the reader that was registered before, or null, so a caller can put it back; passing
// null removes the entry.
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

void ReadLockAndGroup(CPlanElement& element, const projectfile::Lines& lines, size_t& pos) {
    // Before version 3 these two lines are absent, so nothing may be consumed.
    if (g_fileVersion < 3) return;
    int locked = element.IsLocked() ? 1 : 0;
    projectfile::ScanLine(lines, pos, "%d", &locked);
    element.SetLocked(locked != 0);
    projectfile::ScanLine(lines, pos, "%d", &element.m_nGroupId);
    // Keeps new group ids above those read: 12 makes the next 13. The largest int is left out
    // because adding 1 would overflow.
    if (element.m_nGroupId >= g_nNextGroupId && element.m_nGroupId < 0x7fffffff) g_nNextGroupId = element.m_nGroupId + 1;
}

void SaveLockAndGroup(const CPlanElement& element, projectfile::Lines& lines) {
    projectfile::AddLine(lines, "%d", element.IsLocked() ? 1 : 0);
    projectfile::AddLine(lines, "%d", element.m_nGroupId);
}
