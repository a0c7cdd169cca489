#include "scene3d/CTextureCache.h"

#include "document/ScenePointers.h"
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
    zip::Archive zip;
    if (!zip.Open(archive.utf8_string())) return false;
    const int index = zip.Find(entry.utf8_string());
    std::string bytes;
    if (index < 0 || !zip.Read(index, bytes)) return false;
    auto image = std::make_unique<CTextureImage>();
    image->SetRoot(g_pD3DRM);
    if (!image->LoadFromMemory(bytes, out)) return false;
    return Keep(key, std::move(image), out);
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

void CTextureCache::RemoveAll() { m_textures.clear(); }

const CTextureImage* CTextureCache::Find(const wxString& name) const {
    auto it = m_textures.find(FileKey(name));
    return it == m_textures.end() ? nullptr : it->second.get();
}

const CTextureImage* CTextureCache::Find(const wxString& archive, const wxString& entry) const {
    auto it = m_textures.find(ArchiveKey(archive, entry));
    return it == m_textures.end() ? nullptr : it->second.get();
}
