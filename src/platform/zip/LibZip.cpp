#include "platform/zip/LibZip.h"

#include <zip.h>

namespace zipio {

namespace {
zip_t* Native(Archive* archive) { return reinterpret_cast<zip_t*>(archive); }
zip_file_t* Native(Entry* entry) { return reinterpret_cast<zip_file_t*>(entry); }
}  // namespace

Archive* OpenReadOnly(const char* path, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path, ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
    }
    return reinterpret_cast<Archive*>(archive);
}

void Discard(Archive* archive) {
    if (archive) zip_discard(Native(archive));
}

std::int64_t EntryCount(Archive* archive) { return zip_get_num_entries(Native(archive), 0); }

const char* EntryName(Archive* archive, std::uint64_t index) {
    return zip_get_name(Native(archive), index, ZIP_FL_ENC_GUESS);
}

bool EntrySize(Archive* archive, std::uint64_t index, std::uint64_t& size) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(Native(archive), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    size = st.size;
    return true;
}

Entry* OpenEntry(Archive* archive, std::uint64_t index, std::string& error) {
    zip_file_t* entry = zip_fopen_index(Native(archive), index, 0);
    if (!entry) error = zip_strerror(Native(archive));
    return reinterpret_cast<Entry*>(entry);
}

std::int64_t ReadEntry(Entry* entry, char* buffer, std::uint64_t size, std::string& error) {
    const zip_int64_t n = zip_fread(Native(entry), buffer, size);
    if (n < 0) error = zip_file_strerror(Native(entry));
    return n;
}

void CloseEntry(Entry* entry) {
    if (entry) zip_fclose(Native(entry));
}

}  // namespace zipio
