// The one cache of shared textures (plants and models): a texture per picture with a count of
// its users. Pictures come from files or straight from the entries of zip archives (the plant
// picture archives), decoded in memory.
//
// Keys: a file texture is kept under the file's absolute path, an archive texture under the
// archive's absolute path and the entry name. So two different pictures with the same file
// name never share a texture, and names that differ in case are different keys (the archive
// lookup of either still finds the same entry).
#pragma once

#include "document/CTextureStore.h"
#include "platform/rm/Texture.h"

#include <wx/string.h>

#include <map>
#include <memory>

class CTextureImage;

class CTextureCache : public CTextureStore {
public:
    CTextureCache();
    ~CTextureCache() override;
    CTextureCache(const CTextureCache&) = delete;
    CTextureCache& operator=(const CTextureCache&) = delete;

    // The texture of the picture file `name` (a relative name is taken from the current
    // folder), one user more. False, with `out` null and nothing kept, when the picture cannot
    // be read or no texture can be made from it (also while there is no scene).
    bool GetTexture(const wxString& name, rm::TexturePtr* out);
    // The same for the entry of `archive` found by `entry` ignoring case.
    bool GetTextureFromArchive(const wxString& archive, const wxString& entry, rm::TexturePtr* out);

    // One user fewer; the texture goes with its last user. Unknown names do nothing.
    void ReleaseTexture(const wxString& name);
    void ReleaseTexture(const wxString& archive, const wxString& entry);

    // Every texture goes, whatever its users (a plan reset, the end of the process).
    void RemoveAll() override;

    size_t Count() const { return m_textures.size(); }
    // The picture kept for that file or entry, or null.
    const CTextureImage* Find(const wxString& name) const;
    const CTextureImage* Find(const wxString& archive, const wxString& entry) const;

    static wxString FileKey(const wxString& name);
    static wxString ArchiveKey(const wxString& archive, const wxString& entry);

private:
    bool Hit(const wxString& key, rm::TexturePtr* out);
    bool Keep(const wxString& key, std::unique_ptr<CTextureImage> image, rm::TexturePtr* out);
    void Release(const wxString& key);

    std::map<wxString, std::unique_ptr<CTextureImage>> m_textures;
};

extern CTextureCache g_textureCache;
