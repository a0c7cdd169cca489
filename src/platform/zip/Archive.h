// Read-only access to zip archives (plant picture packs, packed 3D models). Failures are
// return values with a readable text in Error(); nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zipio {
struct Archive;
}

namespace zip {

class Archive {
public:
    Archive() = default;
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // Opens an existing archive for reading; a missing, unreadable, truncated or corrupt file
    // gives false. An archive already open is closed first.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const { return m_archive != nullptr; }

    // Entries are addressed by index 0 .. Count() - 1; 0 while nothing is open.
    int Count() const;
    // The stored name (UTF-8) of an entry, empty for a bad index.
    std::string Name(int index) const;

    // The first entry whose name equals `name` ignoring case, '\' and '/' counting as the same
    // separator; -1 when there is none. The first call makes a table of the entries' folded
    // names, so that looking up many pictures in a large archive does not walk it each time.
    int Find(std::string_view name) const;

    // Writes the entry below `folder` under its stored name, folder part included, creating
    // the folders it needs and replacing a file of the same name; a folder entry only creates
    // the folder. A name that is absolute or holds "..", and a symbolic link, are refused and
    // nothing is written; so is an entry that turns out longer than `maxBytes`. The file
    // appears only once it is complete; `written` (when given) receives its length.
    bool Extract(int index, const std::filesystem::path& folder, std::uint64_t maxBytes = kMaxEntrySize,
                 std::uint64_t* written = nullptr);

    // Whether the entry is a symbolic link (which is never written out).
    bool IsLink(int index) const;

    // The entry's bytes.
    bool Read(int index, std::string& contents);

    // What went wrong in the last call that failed.
    const std::string& Error() const { return m_error; }

    // The components of a stored name as it would be written below a folder, or false when the
    // name is empty, absolute or climbs out with "..". `isFolder` tells a folder entry.
    static bool SafeRelativePath(std::string_view name, std::filesystem::path& relative, bool& isFolder);

    // Entries larger than this are refused rather than unpacked.
    static constexpr std::uint64_t kMaxEntrySize = 512ull << 20;

private:
    bool Fail(std::string message);
    bool CheckIndex(int index);
    template <typename Sink>
    bool Stream(int index, std::uint64_t maxBytes, Sink&& sink);

    zipio::Archive* m_archive = nullptr;
    std::filesystem::path m_file;
    mutable std::unordered_map<std::wstring, int> m_foldedNames;  // folded name -> first entry
    mutable bool m_bNamesFolded = false;
    std::string m_error;
};

}  // namespace zip
