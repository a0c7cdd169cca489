/*
 * Builds a zip file from a list of entries held in memory, folders and files alike. Entries are
 * only queued until the closing call writes them, and any earlier failure discards the archive and
 * returns false.
 */
#include "ZipFixture.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace testing_support {

bool WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const ZipEntry& e : entries) {
        if (!e.name.empty() && e.name.back() == '/') {
            // libzip puts the final slash back itself: "a/" is passed as "a".
            if (zip_dir_add(archive, e.name.substr(0, e.name.size() - 1).c_str(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(archive);
                return false;
            }
            continue;
        }
        // The bytes must outlive the archive's close, so the source gets its own copy to free.
        void* copy = nullptr;
        if (!e.contents.empty()) {
            copy = std::malloc(e.contents.size());
            std::memcpy(copy, e.contents.data(), e.contents.size());
        }
        // Empty contents give a null buffer of length 0, with nothing to free.
        zip_source_t* source = zip_source_buffer(archive, copy, e.contents.size(), copy ? 1 : 0);
        const zip_int64_t index = source ? zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns the source only once the add succeeds.
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0;
}

}  // namespace testing_support
