/*
 * Defines the shared scene pointers, null until they are set.
 */
#include "document/ScenePointers.h"

CTerrainTextures* g_pTerrainMesh = nullptr;
CSkyTextures* g_pSkyDome = nullptr;
CTextureStore* g_pTextureStore = nullptr;
rm::Root* g_pD3DRM = nullptr;
