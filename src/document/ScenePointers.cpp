#include "document/ScenePointers.h"

CTerrainTextures* g_pTerrainMesh = nullptr;
CSkyTextures* g_pSkyDome = nullptr;
CTextureStore* g_pTextureStore = nullptr;
