// The lines of one VRML file as the node readers take them, and what the readers share while
// the file is read: the nodes defined last and a limit on what the file may make them hold.
// The file is outside data, so a line is at most kMaxLine characters (a longer one arrives in
// pieces), nothing past the size the file had when it was opened is read, and the values and
// records a file brings (its own and those copied by "USE") are limited: past the limit the
// input ends and reports it, so every reader stops where it stands.
#pragma once

#include "platform/fs/Paths.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct CVrmlMaterial;
struct CVrmlFloatArray;

class CVrmlInput {
public:
    static constexpr size_t kMaxLine = 999;
    // Values (one per number) and records (kRecordCost each) one file may make: about 64 MB.
    static constexpr size_t kMaxCells = size_t(1) << 24;
    static constexpr size_t kRecordCost = 32;

    // The nodes of one kind this file defined, for "USE": the one of the used name (the
    // latest "DEF" of that name), else the one defined last.
    template <typename Node>
    class DefinedNodes {
    public:
        void Define(const wxString& name, Node* node) {
            m_byName[name] = node;
            m_pLast = node;
        }
        Node* Use(const wxString& name) const {
            const auto found = m_byName.find(name);
            return found != m_byName.end() ? found->second : m_pLast;
        }

    private:
        std::map<wxString, Node*> m_byName;
        Node* m_pLast = nullptr;
    };

    struct Definitions {
        DefinedNodes<CVrmlMaterial> material;
        DefinedNodes<CVrmlFloatArray> color;
        DefinedNodes<CVrmlFloatArray> coord;
        DefinedNodes<CVrmlFloatArray> texCoord;
    };

    CVrmlInput() = default;
    ~CVrmlInput();
    CVrmlInput(const CVrmlInput&) = delete;
    CVrmlInput& operator=(const CVrmlInput&) = delete;

    // Opens a regular file for reading (a folder, device or pipe is refused) and starts afresh:
    // no definitions, nothing spent.
    bool Open(const fsys::Path& path);
    void Close();

    // The next line without its end (LF or CR LF); false at the end of the file, after a read
    // error and once the limit is passed.
    bool ReadLine(std::string& line);
    bool AtEnd();

    // Bytes taken so far, and the file's size when it was opened.
    long long Position() const { return m_nPosition; }
    long long Size() const { return m_nSize; }

    // Whether the file could not be read to its end: a read error or the limit passed.
    bool Failed() const { return m_bReadError || m_bOverLimit; }

    // Takes `cells` from what the file may still make; false (and the input ends) when they
    // are not there.
    bool Spend(size_t cells);
    bool SpendRecord() { return Spend(kRecordCost); }

    Definitions& Defined() { return m_defined; }

    // Makes a new record in `slot` and spends its cost. A record it replaces (a second
    // "material" in one appearance, say) is kept until the file is closed, as a definition may
    // point into it.
    template <typename T, typename... Args>
    T& NewRecord(std::unique_ptr<T>& slot, Args&&... args) {
        SpendRecord();
        if (slot) m_replaced.emplace_back(std::move(slot));
        slot = std::make_unique<T>(std::forward<Args>(args)...);
        return *slot;
    }

private:
    bool Fill();

    std::FILE* m_pFile = nullptr;
    std::vector<char> m_buffer;
    size_t m_nBufferPos = 0;
    size_t m_nBufferEnd = 0;
    long long m_nPosition = 0;
    long long m_nSize = 0;
    long long m_nFetched = 0;
    size_t m_nSpent = 0;
    bool m_bReadError = false;
    bool m_bOverLimit = false;
    Definitions m_defined;
    std::vector<std::shared_ptr<void>> m_replaced;
};
