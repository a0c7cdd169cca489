// Process-wide pointers to the 3D scenery the document writes to. They stay null until the 3D
// window exists; every caller checks them.
#pragma once

class CTerrainTextures;
class CSkyTextures;
class CTextureStore;
namespace rm {
class Root;
}

extern CTerrainTextures* g_pTerrainMesh;
extern CSkyTextures* g_pSkyDome;
extern CTextureStore* g_pTextureStore;

// The scene's retained-mode object, set while the 3D scene exists; textures are made through it.
extern rm::Root* g_pD3DRM;
