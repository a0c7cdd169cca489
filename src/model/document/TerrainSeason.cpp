/*
 * Switches the ground's season, updating the terrain first, then the sky dome's ground if there is
 * one, and finally the document's texture.
 */
#include "document/TerrainSeason.h"

#include "document/CSkyTextures.h"
#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"

namespace season {

bool IsWinterMonth(int month) { return month == 12 || (month >= 1 && month <= 3); }

bool SwitchTerrain(CVerdelDoc& doc, int month) {
    CTerrainTextures* terrain = g_pTerrainMesh;
    if (!terrain) return false;
    const bool winter = IsWinterMonth(month);
    // Going from January to March stays in winter, so no textures are set again.
    if (winter == terrain->m_bWinter) return false;
    terrain->m_bWinter = winter;
    terrain->SetTextures(terrain->InnerName(), terrain->OuterName());
    if (g_pSkyDome) g_pSkyDome->SetGroundTexture(terrain->OuterName());
    doc.RebuildTerrainTexture();
    return true;
}

}  // namespace season
