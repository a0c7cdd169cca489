/*
 * Passes each call on to libzip, turning the opaque archive and entry pointers back into libzip's
 * own by a plain cast. Nothing is held here: a handle lives from its open call until the caller
 * closes or discards it, and an `error` string is filled only on failure. Reading and writing use
 * separate archive types, so one cannot be passed where the other is meant.
 */
#include "platform/zip/LibZip.h"

#include <zip.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

namespace zipio {

namespace {
zip_t* Native(Archive* archive) { return reinterpret_cast<zip_t*>(archive); }
zip_file_t* Native(Entry* entry) { return reinterpret_cast<zip_file_t*>(entry); }
}  // namespace

Archive* OpenReadOnly(const char* path, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path, ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        // A failed open leaves no archive to ask for its error, so the bare code is turned into
        // text through a temporary error object.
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
    // libzip marks in `valid` which fields it filled in; without the size bit, st.size means
    // nothing.
    if (zip_stat_index(Native(archive), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    size = st.size;
    return true;
}

bool EntryIsLink(Archive* archive, std::uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(Native(archive), index, 0, &system, &attributes) != 0) return false;
    // The Unix file mode sits in the upper 16 bits: 0xA1FF0000 >> 16 gives 0xA1FF, whose type bits
    // 0xA000 are S_IFLNK.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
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

zip_t* Native(NewArchive* archive) { return reinterpret_cast<zip_t*>(archive); }

NewArchive* CreateArchive(const char* path) {
    int code = 0;
    return reinterpret_cast<NewArchive*>(zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &code));
}

bool AddFolder(NewArchive* archive, const char* name) {
    return zip_dir_add(Native(archive), name, ZIP_FL_ENC_UTF_8) >= 0;
}

bool AddFile(NewArchive* archive, const char* name, const std::string& contents, bool compress, bool link) {
    // The bytes must outlive the archive's close, so the source gets its own copy to free.
    void* copy = nullptr;
    if (!contents.empty()) {
        copy = std::malloc(contents.size());
        if (!copy) return false;
        std::memcpy(copy, contents.data(), contents.size());
    }
    // Empty contents become a null buffer of length 0, with nothing for libzip to free.
    zip_source_t* source = zip_source_buffer(Native(archive), copy, contents.size(), copy ? 1 : 0);
    if (!source) {
        // Without a source the copy still belongs to this function.
        std::free(copy);
        return false;
    }
    const zip_int64_t index = zip_file_add(Native(archive), name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Only a successful add hands the source to the archive; freeing it here frees the copy
        // too.
        zip_source_free(source);
        return false;
    }
    zip_set_file_compression(Native(archive), static_cast<zip_uint64_t>(index),
                             compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    if (link)
        return zip_file_set_external_attributes(Native(archive), static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                zip_uint32_t(S_IFLNK | 0777) << 16) == 0;
    return true;
}

// A failed zip_close leaves the archive open, so it is discarded here. Either way the handle must
// not be used again.
bool CloseNew(NewArchive* archive) {
    if (zip_close(Native(archive)) == 0) return true;
    zip_discard(Native(archive));
    return false;
}

void DiscardNew(NewArchive* archive) { zip_discard(Native(archive)); }

}  // namespace zipio
