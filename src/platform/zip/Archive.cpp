/*
 * Reads a zip file: entries are looked up by folded name, read into memory or extracted below a
 * folder. Open comes first; without an open archive Count gives 0 and Find gives -1. Read and
 * Extract check the index and then take their bytes from Stream, which holds both to the size
 * limit. Open, Read and Extract report failure through Fail, which leaves the reason in m_error.
 */
#include "platform/zip/Archive.h"

#include "platform/fs/Paths.h"
#include "platform/zip/LibZip.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <system_error>
#include <vector>

namespace zip {

namespace {

std::string NormalisedName(std::string_view name) { return fsys::ToSlashes(name); }

// A name in the folder that no other extraction uses at the same moment.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = target;
    // The process id keeps processes apart and the counter keeps calls within one apart: plan.txt
    // gives plan.txt.part-4321-0, then plan.txt.part-4321-1. Staying in the target's folder lets
    // the later rename work within one file system.
    temp += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp;
}

}  // namespace

Archive::~Archive() { Close(); }

// Returns false so that callers can store the message and leave in one statement.
bool Archive::Fail(std::string message) {
    m_error = std::move(message);
    return false;
}

bool Archive::Open(const std::filesystem::path& file) {
    // Drops the previous archive together with its name table, whose indices would be wrong for
    // the new file.
    Close();
    m_file = file;
    std::string error;
    m_archive = zipio::OpenReadOnly(file.c_str(), error);
    if (!m_archive) return Fail(file.string() + ": " + error);
    return true;
}

void Archive::Close() {
    zipio::Discard(m_archive);  // read-only: nothing to write back
    m_archive = nullptr;
    m_foldedNames.clear();
    m_bNamesFolded = false;
}

int Archive::Count() const {
    if (!m_archive) return 0;
    const std::int64_t n = zipio::EntryCount(m_archive);
    if (n < 0) return 0;
    // Entry indices are int throughout the class, so a larger count is cut to INT32_MAX.
    return n > INT32_MAX ? INT32_MAX : static_cast<int>(n);
}

std::string Archive::Name(int index) const {
    if (!m_archive || index < 0 || index >= Count()) return {};
    const char* name = zipio::EntryName(m_archive, static_cast<std::uint64_t>(index));
    return name ? name : "";
}

int Archive::Find(std::string_view name) const {
    // The table is built on the first lookup and kept until Close; later lookups cost one hash
    // search. Names in the table and the name asked for go through the same folding, or they would
    // not meet.
    if (!m_bNamesFolded) {
        const int count = Count();
        m_foldedNames.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) m_foldedNames.emplace(fsys::FoldedName(NormalisedName(Name(i))), i);
        m_bNamesFolded = true;
    }
    const auto it = m_foldedNames.find(fsys::FoldedName(NormalisedName(name)));
    return it == m_foldedNames.end() ? -1 : it->second;
}

// Splits the name at slashes and rebuilds it from its plain parts: "a//./b.txt" becomes a/b.txt.
// Any ".." refuses the whole name, even "a/../b" which would stay inside. A trailing slash marks a
// folder, and a name with nothing left, such as ".", is refused.
bool Archive::SafeRelativePath(std::string_view name, std::filesystem::path& relative, bool& isFolder) {
    const std::string normalised = NormalisedName(name);
    if (normalised.empty() || normalised.front() == '/') return false;
    // "C:..." is absolute where the archive was made.
    if (normalised.size() >= 2 && normalised[1] == ':') return false;
    isFolder = normalised.back() == '/';
    relative.clear();
    size_t begin = 0;
    // The bound includes size() itself, so a name ending in a slash yields one last empty part,
    // which is skipped.
    while (begin <= normalised.size()) {
        size_t end = normalised.find('/', begin);
        if (end == std::string::npos) end = normalised.size();
        const std::string_view part(normalised.data() + begin, end - begin);
        if (part == "..") return false;
        if (!part.empty() && part != ".") relative /= std::string(part);
        begin = end + 1;
    }
    return !relative.empty();
}

bool Archive::CheckIndex(int index) {
    if (!m_archive) return Fail("no archive is open");
    if (index < 0 || index >= Count()) return Fail(m_file.string() + ": no entry " + std::to_string(index));
    return true;
}

// Feeds the entry's bytes to `sink` in pieces; fails on a read error, a bad checksum or an
// entry beyond the size limit.
template <typename Sink>
bool Archive::Stream(int index, std::uint64_t maxBytes, Sink&& sink) {
    const std::string name = Name(index);
    // A caller can lower the limit but not raise it above kMaxEntrySize.
    maxBytes = std::min(maxBytes, kMaxEntrySize);
    std::uint64_t size = 0;
    // A stored size over the limit is refused before anything is unpacked; an unknown size passes
    // on to the count in the loop.
    if (zipio::EntrySize(m_archive, static_cast<std::uint64_t>(index), size) && size > maxBytes)
        return Fail(name + ": entry too large");
    std::string error;
    zipio::Entry* entry = zipio::OpenEntry(m_archive, static_cast<std::uint64_t>(index), error);
    if (!entry) return Fail(name + ": " + error);
    std::vector<char> buffer(65536);
    std::uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const std::int64_t n = zipio::ReadEntry(entry, buffer.data(), buffer.size(), error);
        if (n < 0) {
            ok = Fail(name + ": " + error);
            break;
        }
        if (n == 0) break;
        // The stored size may lie: what is actually read counts.
        total += static_cast<std::uint64_t>(n);
        // Checked before the sink gets the piece, so no more than maxBytes is ever handed on. With
        // a limit of 100000, two full pieces make 131072 and the second is refused.
        if (total > maxBytes) {
            ok = Fail(name + ": entry too large");
            break;
        }
        if (!sink(buffer.data(), static_cast<size_t>(n))) {
            ok = Fail(name + ": cannot write");
            break;
        }
    }
    // The loop leaves by break, not return, so that the entry is closed here.
    zipio::CloseEntry(entry);
    return ok;
}

bool Archive::Read(int index, std::string& contents) {
    if (!CheckIndex(index)) return false;
    try {
        // Collected apart from `contents`, which keeps its old value when reading fails.
        std::string bytes;
        if (!Stream(index, kMaxEntrySize, [&](const char* data, size_t size) {
                bytes.append(data, size);
                return true;
            }))
            return false;
        contents = std::move(bytes);
        return true;
    } catch (const std::exception& e) {
        return Fail(Name(index) + ": " + e.what());
    }
}

bool Archive::IsLink(int index) const {
    return m_archive && index >= 0 && index < Count() && zipio::EntryIsLink(m_archive, static_cast<std::uint64_t>(index));
}

bool Archive::Extract(int index, const std::filesystem::path& folder, std::uint64_t maxBytes, std::uint64_t* written) {
    if (!CheckIndex(index)) return false;
    const std::string name = Name(index);
    // Cleared before the refusals below, so a refused entry reports 0 bytes.
    if (written) *written = 0;
    // Written out, a link would be a plain file holding its target's name.
    if (IsLink(index)) return Fail(name + ": refused, the entry is a link");
    std::filesystem::path relative;
    bool isFolder = false;
    if (!SafeRelativePath(name, relative, isFolder)) return Fail(name + ": refused, the name leads outside the folder");
    try {
        namespace fs = std::filesystem;
        fs::create_directories(folder);
        // Walk down one component at a time: a link already in the folder must not carry the
        // entry elsewhere.
        const fs::path target = folder / relative;
        fs::path at = folder;
        // For a/b/c.txt the walk covers a and a/b; for a folder entry it covers the last component
        // too, which creates the folder itself.
        const fs::path parent = isFolder ? relative : relative.parent_path();
        for (const fs::path& part : parent) {
            at /= part;
            // symlink_status looks at the link itself, where status would follow it and hide it
            // from the next check.
            const fs::file_status status = fs::symlink_status(at);
            if (fs::is_symlink(status)) return Fail(name + ": refused, " + at.string() + " is a link");
            if (!fs::exists(status)) fs::create_directory(at);
            else if (!fs::is_directory(status)) return Fail(name + ": " + at.string() + " is not a folder");
        }
        if (isFolder) return true;
        // A link to a folder does not count as a folder here; the rename replaces the link.
        if (fs::is_directory(fs::symlink_status(target))) return Fail(name + ": " + target.string() + " is a folder");

        const fs::path temp = TemporaryBeside(target);
        bool ok;
        {
            // The bytes go to the temporary file first, so an existing target stays whole until
            // the new content is complete.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) return Fail(name + ": cannot create " + temp.string());
            ok = Stream(index, maxBytes, [&](const char* data, size_t size) {
                out.write(data, static_cast<std::streamsize>(size));
                if (written) *written += size;
                return static_cast<bool>(out);
            });
            // Closing flushes the last buffered bytes, so a full disk may show only now; the
            // stream is tested again for that.
            out.close();
            if (ok && !out) ok = Fail(name + ": cannot write " + target.string());
        }
        // With an error code the rename reports failure without throwing, so control still reaches
        // the removal of the temporary file.
        std::error_code ec;
        if (ok) {
            fs::rename(temp, target, ec);  // replaces a file or a link, never follows one
            if (ec) ok = Fail(name + ": " + ec.message());
        }
        if (!ok) {
            fs::remove(temp, ec);
            if (written) *written = 0;
        }
        return ok;
    } catch (const std::exception& e) {
        return Fail(name + ": " + e.what());
    }
}

}  // namespace zip
