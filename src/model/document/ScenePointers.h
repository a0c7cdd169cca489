// Process-wide pointers to the 3D scenery the document writes to. They stay null until the 3D
// window exists; every caller checks them.
#pragma once

class CTerrainTextures;
class CSkyTextures;
class CTextureStore;
namespace rm {
class Device;
class Frame;
class Root;
class Viewport;
}  // namespace rm

extern CTerrainTextures* g_pTerrainMesh;
extern CSkyTextures* g_pSkyDome;
extern CTextureStore* g_pTextureStore;

// The scene's retained-mode object, set while the 3D scene exists; textures are made through it.
extern rm::Root* g_pD3DRM;

// The 3D window's scene while it exists (null before its scene is built and after it goes):
// every element hangs its frames under the scene frame.
extern rm::Frame* g_pSceneFrame;
extern rm::Frame* g_pCameraFrame;
extern rm::Viewport* g_pViewport;
extern rm::Device* g_pDevice;
