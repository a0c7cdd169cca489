// The one cache of shared textures (plants and models): a texture per picture with a count of
// its users. Pictures come from files or straight from the entries of zip archives (the plant
// picture archives), decoded in memory.
//
// Keys: a file texture is kept under the file's absolute path, an archive texture under the
// archive's absolute path and then the entry name. So two different pictures with the same file
// name never share a texture, and names that differ in case are different keys (the archive
// lookup of either still finds the same entry).
#pragma once

#include "document/CTextureStore.h"
#include "platform/rm/Texture.h"

#include <wx/string.h>

#include <deque>
#include <map>
#include <memory>
#include <set>

class CTextureImage;
namespace zip {
class Archive;
}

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
    // The same for the entry of `archive` found by `entry` ignoring case. Archives stay open
    // and entries they lack are remembered until RemoveAll, so a load of many plants opens
    // each picture archive once.
    bool GetTextureFromArchive(const wxString& archive, const wxString& entry, rm::TexturePtr* out);
    // The archive `name` in `folder` as the case-insensitive resolver finds it (empty when it
    // is not there), looked up once until RemoveAll. The text stays valid until RemoveAll.
    const wxString& ResolveArchive(const wxString& folder, const wxString& name);

    // One user fewer; the texture goes with its last user. Unknown names do nothing.
    void ReleaseTexture(const wxString& name);
    void ReleaseTexture(const wxString& archive, const wxString& entry);

    // Every texture goes, whatever its users (a plan reset, the end of the process).
    void RemoveAll() override;

    // The pictures kept, from files and archives.
    size_t Count() const;
    // The picture kept for that file or entry, or null.
    const CTextureImage* Find(const wxString& name) const;
    const CTextureImage* Find(const wxString& archive, const wxString& entry) const;

    static wxString FileKey(const wxString& name);

private:
    using Images = std::map<wxString, std::unique_ptr<CTextureImage>>;
    // What the cache knows of one archive: the archive kept open, the pictures taken from it
    // by entry name and the entries it does not hold or cannot give.
    struct ArchiveShelf {
        std::unique_ptr<zip::Archive> zip;  // null: not tried yet, or it cannot be opened
        bool tried = false;
        Images images;
        std::set<wxString> misses;
    };
    struct ResolvedArchive {
        wxString folder, name, path;
    };

    // `name` itself when it is its own key already, else its key made in `scratch`.
    static const wxString& KeyOf(const wxString& name, wxString& scratch);
    static bool Hit(Images& images, const wxString& key, rm::TexturePtr* out);
    static bool Keep(Images& images, const wxString& key, std::unique_ptr<CTextureImage> image, rm::TexturePtr* out);
    static void Release(Images& images, const wxString& key);
    const ArchiveShelf* FindShelf(const wxString& archive) const;
    ArchiveShelf& Shelf(const wxString& archive);

    Images m_textures;                            // picture files, by absolute path
    std::map<wxString, ArchiveShelf> m_archives;  // by the archive's absolute path
    std::deque<ResolvedArchive> m_resolved;
    // The archive asked for last by its absolute name: a load asks for the same one plant
    // after plant.
    wxString m_strLastArchive;
    ArchiveShelf* m_pLastShelf = nullptr;
};

extern CTextureCache g_textureCache;
