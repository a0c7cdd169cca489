/*
 * Holds the shared scene pointers, null from program start; nothing here creates or deletes their
 * objects.
 */
#include "document/ScenePointers.h"

CTerrainTextures* g_pTerrainMesh = nullptr;
CSkyTextures* g_pSkyDome = nullptr;
CTextureStore* g_pTextureStore = nullptr;
rm::Root* g_pD3DRM = nullptr;
rm::Frame* g_pSceneFrame = nullptr;
rm::Frame* g_pCameraFrame = nullptr;
rm::Viewport* g_pViewport = nullptr;
rm::Device* g_pDevice = nullptr;
