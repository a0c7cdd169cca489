// The terrain's ground texture: the season's ground picture repeated over the plot, and every
// active flower bed's picture inside its outline.
#include "document/CVerdelDoc.h"

#include "document/CTerrainTextures.h"
#include "document/ScenePointers.h"
#include "document/TerrainPictures.h"
#include "document/TerrainTextureComposer.h"
#include "elements/CBedGround.h"
#include "elements/CPlanElement.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/CTextureImage.h"

#include <map>
#include <memory>

namespace {

// The picture of that name in the textures' "terrain" folder, found ignoring case; the name
// it was looked for under goes into `fullName` for the message.
bool LoadTerrainPicture(const wxString& name, CTextureImage& picture, wxString& fullName) {
    bool exists = false;
    fullName = TerrainPicturePath(name, &exists);
    return exists && picture.LoadFromFile(fullName);
}

const wxString& BedPictureName(const CBedGround& bed, bool winter) {
    return winter ? bed.GetWinterTexture() : bed.GetGroundTexture();
}

// The target of the composition: the terrain's inner image, when it holds pixels.
CTextureImage* TerrainTarget() {
    CTextureImage* target = g_pTerrainMesh ? g_pTerrainMesh->GetInnerImage() : nullptr;
    return (target && target->HasPixels()) ? target : nullptr;
}

}  // namespace

IntPolygon CVerdelDoc::TexturePolygonOf(const CBedGround& bed, int width, int height) const {
    IntPolygon polygon;
    polygon.reserve(bed.GetOutline().size());
    for (const CPointF& p : bed.GetOutline())
        polygon.push_back(terrain::TexturePixel(p.x, p.y, m_fPlotWidth, m_fPlotLength, width, height));
    return polygon;
}

void CVerdelDoc::RebuildTerrainTexture() {
    CTextureImage* target = TerrainTarget();
    if (!target) return;
    const bool winter = g_pTerrainMesh->m_bWinter;

    std::vector<CBedGround*> beds;
    for (int i = 0; i < m_elements.GetCount(); ++i) {
        CPlanElement* e = m_elements.GetAt(i);
        if (e->m_nKind != kKindFlowerBed || !e->m_bActive) continue;
        if (auto* bed = dynamic_cast<CBedGround*>(e)) beds.push_back(bed);
    }

    CTextureImage ground;
    wxString fullName;
    if (!LoadTerrainPicture(g_pTerrainMesh->InnerName(), ground, fullName)) {
        ui::ShowMessage(fullName + "   nie znaleziono!!!");
        return;
    }

    // Beds that share a picture share its one decoded copy.
    std::map<wxString, std::unique_ptr<CTextureImage>> pictures;
    std::vector<terrain::GroundPatch> patches;
    for (CBedGround* bed : beds) {
        const wxString& name = BedPictureName(*bed, winter);
        auto& picture = pictures[name];
        if (!picture) {
            picture = std::make_unique<CTextureImage>();
            if (!LoadTerrainPicture(name, *picture, fullName)) {
                ui::ShowMessage(fullName + "   nicht gefunden!!!");
                return;
            }
        }
        bed->SetTexturePolygon(TexturePolygonOf(*bed, target->Width(), target->Height()));
        patches.push_back({bed->GetTexturePolygon(), picture.get()});
    }
    terrain::ComposeTexture(*target, ground, patches);
    target->Changed(CTextureImage::kChangedPixels);
}

void CVerdelDoc::PaintAreaIntoTerrainTexture(CBedGround& bed) {
    CTextureImage* target = TerrainTarget();
    if (!target) return;
    bed.SetTexturePolygon(TexturePolygonOf(bed, target->Width(), target->Height()));
    CTextureImage picture;
    wxString fullName;
    if (!LoadTerrainPicture(BedPictureName(bed, g_pTerrainMesh->m_bWinter), picture, fullName))
        return;
    terrain::PaintPatch(*target, {bed.GetTexturePolygon(), &picture});
    target->Changed(CTextureImage::kChangedPixels);
}
