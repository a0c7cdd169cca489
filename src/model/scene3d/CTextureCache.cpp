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
}  // namespace

CTextureCache::CTextureCache() = default;

CTextureCache::~CTextureCache() {
    if (g_pTextureStore == this) g_pTextureStore = nullptr;
    RemoveAll();
}

wxString CTextureCache::FileKey(const wxString& name) {
    // Names found by the resolver are absolute already; only a relative one costs a lookup.
    if (name.StartsWith(L"/") && name.Find(L"/.") == wxNOT_FOUND) return name;
    wxFileName file(name);
    file.MakeAbsolute();
    return file.GetFullPath();
}

wxString CTextureCache::ArchiveKey(const wxString& archive, const wxString& entry) {
    // A path never holds a NUL, so the pair cannot be mistaken for another.
    return FileKey(archive) + wxUniChar(0) + entry;
}

bool CTextureCache::Hit(const wxString& key, rm::TexturePtr* out) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) return false;
    rm::TexturePtr texture = it->second->AddRefTexture();
    if (out) *out = std::move(texture);
    return true;
}

bool CTextureCache::Keep(const wxString& key, std::unique_ptr<CTextureImage> image, rm::TexturePtr* out) {
    // Pixels without a texture (no scene to make it in) are a failure, not a cache entry.
    if (!image->Texture()) {
        if (out) out->reset();
        return false;
    }
    if (out) *out = image->Texture();
    m_textures[key] = std::move(image);
    return true;
}

bool CTextureCache::GetTexture(const wxString& name, rm::TexturePtr* out) {
    const wxString key = FileKey(name);
    if (Hit(key, out)) return true;
    auto image = std::make_unique<CTextureImage>();
    image->SetRoot(g_pD3DRM);
    if (!image->LoadFromFile(key, out)) return false;
    return Keep(key, std::move(image), out);
}

bool CTextureCache::GetTextureFromArchive(const wxString& archive, const wxString& entry, rm::TexturePtr* out) {
    const wxString key = ArchiveKey(archive, entry);
    if (Hit(key, out)) return true;
    if (out) out->reset();
    // A picture the archive does not hold, or cannot give, is not looked for again.
    if (m_misses.count(key)) return false;
    zip::Archive* zip = OpenArchive(archive);
    const int index = zip ? zip->Find(entry.utf8_string()) : -1;
    std::string bytes;
    if (index < 0 || !zip->Read(index, bytes)) {
        m_misses.insert(key);
        return false;
    }
    auto image = std::make_unique<CTextureImage>();
    image->SetRoot(g_pD3DRM);
    if (!image->LoadFromMemory(bytes, out)) {
        m_misses.insert(key);
        return false;
    }
    return Keep(key, std::move(image), out);
}

zip::Archive* CTextureCache::OpenArchive(const wxString& archive) {
    const wxString key = FileKey(archive);
    auto it = m_archives.find(key);
    if (it == m_archives.end()) {
        auto zip = std::make_unique<zip::Archive>();
        if (!zip->Open(key.utf8_string())) zip.reset();
        it = m_archives.emplace(key, std::move(zip)).first;
    }
    return it->second.get();
}

wxString CTextureCache::ResolveArchive(const wxString& folder, const wxString& name) {
    const wxString key = folder + wxUniChar(0) + name;
    auto it = m_resolved.find(key);
    if (it == m_resolved.end()) {
        const auto found = fsys::Resolve(fsys::Path(folder.utf8_string()), name.utf8_string());
        it = m_resolved.emplace(key, found ? wxString::FromUTF8(found->string()) : wxString()).first;
    }
    return it->second;
}

void CTextureCache::Release(const wxString& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) return;
    CTextureImage& image = *it->second;
    image.SetUseCount(image.UseCount() - 1);
    if (image.UseCount() <= 0) m_textures.erase(it);
}

void CTextureCache::ReleaseTexture(const wxString& name) { Release(FileKey(name)); }

void CTextureCache::ReleaseTexture(const wxString& archive, const wxString& entry) {
    Release(ArchiveKey(archive, entry));
}

void CTextureCache::RemoveAll() {
    m_textures.clear();
    m_archives.clear();
    m_misses.clear();
    m_resolved.clear();
}

const CTextureImage* CTextureCache::Find(const wxString& name) const {
    auto it = m_textures.find(FileKey(name));
    return it == m_textures.end() ? nullptr : it->second.get();
}

const CTextureImage* CTextureCache::Find(const wxString& archive, const wxString& entry) const {
    auto it = m_textures.find(ArchiveKey(archive, entry));
    return it == m_textures.end() ? nullptr : it->second.get();
}
