/*
 * Builds a new zip from a list of entries, adding them in order. One failed add discards the whole
 * archive, so a file is written only by the final CloseNew.
 */
#include "platform/zip/ArchiveWriter.h"

#include "platform/zip/LibZip.h"

namespace zip {

bool WriteArchive(const std::filesystem::path& file, const std::vector<NewEntry>& entries) {
    zipio::NewArchive* archive = zipio::CreateArchive(file.c_str());
    if (!archive) return false;
    for (const NewEntry& e : entries) {
        // "pics/" goes to AddFolder as "pics", without its slash.
        const bool folder = !e.name.empty() && e.name.back() == '/';
        const bool added = folder ? zipio::AddFolder(archive, e.name.substr(0, e.name.size() - 1).c_str())
                                  : zipio::AddFile(archive, e.name.c_str(), e.contents, e.compress, e.link);
        if (!added) {
            zipio::DiscardNew(archive);
            return false;
        }
    }
    return zipio::CloseNew(archive);
}

}  // namespace zip
