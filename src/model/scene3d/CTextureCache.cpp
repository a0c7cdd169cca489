/*
 * Hands out shared textures by name, loading a picture on its first request and counting one more
 * user on each later one. A request goes from name to key, then to Hit; only when that finds
 * nothing is the picture decoded, and Keep files it if a texture came out. Pictures from archives
 * take the same path inside a shelf per archive, which also holds the open archive and its known
 * misses. Each successful get needs one matching release under the same name, and RemoveAll drops
 * everything regardless of counts.
 */
#include "scene3d/CTextureCache.h"

#include "document/ScenePointers.h"
#include "platform/fs/Paths.h"
#include "platform/zip/Archive.h"
#include "scene3d/CTextureImage.h"

#include <wx/filename.h>

CTextureCache g_textureCache;

namespace {
// The plan reset empties the process's cache through the document's view of it.
[[maybe_unused]] const bool s_registered = (g_pTextureStore = &g_textureCache, true);

// Names found by the resolver are absolute already; only a relative one costs a lookup.
bool IsOwnKey(const wxString& name) { return name.StartsWith(L"/") && name.Find(L"/.") == wxNOT_FOUND; }
}  // namespace

CTextureCache::CTextureCache() = default;

CTextureCache::~CTextureCache() {
    // Another store registered in the meantime stays in place.
    if (g_pTextureStore == this) g_pTextureStore = nullptr;
    RemoveAll();
}

wxString CTextureCache::FileKey(const wxString& name) {
    if (IsOwnKey(name)) return name;
    wxFileName file(name);
    file.MakeAbsolute();
    return file.GetFullPath();
}

// The result refers either to `name` or to `scratch`, so both must outlive it. An absolute path
// containing "/." takes the slower way too: "/maps/../a.bmp" becomes "/a.bmp", so both spellings
// share one entry.
const wxString& CTextureCache::KeyOf(const wxString& name, wxString& scratch) {
    if (IsOwnKey(name)) return name;
    scratch = FileKey(name);
    return scratch;
}

bool CTextureCache::Hit(Images& images, const wxString& key, rm::TexturePtr* out) {
    auto it = images.find(key);
    if (it == images.end()) return false;
    // The user is counted even when `out` is null, so such a caller owes a release as well.
    rm::TexturePtr texture = it->second->AddRefTexture();
    if (out) *out = std::move(texture);
    return true;
}

bool CTextureCache::Keep(Images& images, const wxString& key, std::unique_ptr<CTextureImage> image,
                         rm::TexturePtr* out) {
    // Pixels without a texture (no scene to make it in) are a failure, not a cache entry.
    if (!image->Texture()) {
        if (out) out->reset();
        return false;
    }
    if (out) *out = image->Texture();
    // The image arrives with a use count of 1 from its load, which stands for the caller that
    // asked for it.
    images[key] = std::move(image);
    return true;
}

bool CTextureCache::GetTexture(const wxString& name, rm::TexturePtr* out) {
    wxString scratch;
    const wxString& key = KeyOf(name, scratch);
    if (Hit(m_textures, key, out)) return true;
    auto image = std::make_unique<CTextureImage>();
    image->SetRoot(g_pD3DRM);
    // A failed file load is not remembered, unlike an archive miss: the next request reads the
    // file again.
    if (!image->LoadFromFile(key, out)) return false;
    return Keep(m_textures, key, std::move(image), out);
}

bool CTextureCache::GetTextureFromArchive(const wxString& archive, const wxString& entry, rm::TexturePtr* out) {
    ArchiveShelf& shelf = Shelf(archive);
    if (Hit(shelf.images, entry, out)) return true;
    // Cleared here because the early returns below do not touch `out`.
    if (out) out->reset();
    // A picture the archive does not hold, or cannot give, is not looked for again.
    if (shelf.misses.count(entry)) return false;
    if (!shelf.tried) {
        // Set before opening, so an archive that fails to open is not tried again until RemoveAll;
        // each entry asked of it then gets index -1 and becomes a miss.
        shelf.tried = true;
        auto zip = std::make_unique<zip::Archive>();
        wxString scratch;
        if (zip->Open(KeyOf(archive, scratch).utf8_string())) shelf.zip = std::move(zip);
    }
    const int index = shelf.zip ? shelf.zip->Find(entry.utf8_string()) : -1;
    std::string bytes;
    if (index < 0 || !shelf.zip->Read(index, bytes)) {
        shelf.misses.insert(entry);
        return false;
    }
    auto image = std::make_unique<CTextureImage>();
    image->SetRoot(g_pD3DRM);
    if (!image->LoadFromMemory(bytes, out)) {
        shelf.misses.insert(entry);
        return false;
    }
    // A picture that decodes while there is no scene fails here without becoming a miss, so it can
    // still load once a scene exists.
    return Keep(shelf.images, entry, std::move(image), out);
}

CTextureCache::ArchiveShelf& CTextureCache::Shelf(const wxString& archive) {
    // The pointer is tested first because the name is stored for relative archives too, with a
    // null pointer beside it. Keeping a pointer into the map is sound since adding shelves does
    // not move existing ones, and only RemoveAll destroys them.
    if (m_pLastShelf && archive == m_strLastArchive) return *m_pLastShelf;
    wxString scratch;
    ArchiveShelf& shelf = m_archives[KeyOf(archive, scratch)];
    // Only a name that is its own key: a relative one depends on the current folder.
    m_pLastShelf = IsOwnKey(archive) ? &shelf : nullptr;
    m_strLastArchive = archive;
    return shelf;
}

const wxString& CTextureCache::ResolveArchive(const wxString& folder, const wxString& name) {
    for (const ResolvedArchive& resolved : m_resolved)
        if (resolved.name == name && resolved.folder == folder) return resolved.path;
    const auto found = fsys::Resolve(fsys::Path(folder.utf8_string()), name.utf8_string());
    // A failed lookup is stored as well, with an empty path, so it is not repeated. The deque
    // keeps earlier elements in place when it grows, which the returned references rely on.
    m_resolved.push_back({folder, name, found ? wxString::FromUTF8(found->string()) : wxString()});
    return m_resolved.back().path;
}

void CTextureCache::Release(Images& images, const wxString& key) {
    auto it = images.find(key);
    if (it == images.end()) return;
    CTextureImage& image = *it->second;
    // A load and one further get make the count 2; the first release leaves 1, the second reaches
    // 0 and erases the picture. An archive's shelf stays, with its archive open, even when its
    // last picture goes.
    image.SetUseCount(image.UseCount() - 1);
    if (image.UseCount() <= 0) images.erase(it);
}

void CTextureCache::ReleaseTexture(const wxString& name) {
    wxString scratch;
    Release(m_textures, KeyOf(name, scratch));
}

void CTextureCache::ReleaseTexture(const wxString& archive, const wxString& entry) {
    wxString scratch;
    auto it = m_archives.find(KeyOf(archive, scratch));
    if (it != m_archives.end()) Release(it->second.images, entry);
}

void CTextureCache::RemoveAll() {
    m_textures.clear();
    m_archives.clear();
    m_resolved.clear();
    m_strLastArchive.clear();
    // The shelf it pointed to went with m_archives.
    m_pLastShelf = nullptr;
}

size_t CTextureCache::Count() const {
    size_t count = m_textures.size();
    for (const auto& [key, shelf] : m_archives) count += shelf.images.size();
    return count;
}

const CTextureCache::ArchiveShelf* CTextureCache::FindShelf(const wxString& archive) const {
    wxString scratch;
    auto it = m_archives.find(KeyOf(archive, scratch));
    return it == m_archives.end() ? nullptr : &it->second;
}

const CTextureImage* CTextureCache::Find(const wxString& name) const {
    wxString scratch;
    auto it = m_textures.find(KeyOf(name, scratch));
    return it == m_textures.end() ? nullptr : it->second.get();
}

const CTextureImage* CTextureCache::Find(const wxString& archive, const wxString& entry) const {
    const ArchiveShelf* shelf = FindShelf(archive);
    if (!shelf) return nullptr;
    auto it = shelf->images.find(entry);
    return it == shelf->images.end() ? nullptr : it->second.get();
}
