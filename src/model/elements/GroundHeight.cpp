/*
 * Answers height queries from the global terrain mesh, each going through SceneTerrain.
 */
#include "elements/GroundHeight.h"

#include "document/ScenePointers.h"
#include "scene3d/CTerrainMesh.h"

const CTerrainMesh* SceneTerrain() {
    // The cast gives null both for no mesh and for another mesh type.
    const auto* terrain = dynamic_cast<const CTerrainMesh*>(g_pTerrainMesh);
    return terrain && terrain->GridMesh() ? terrain : nullptr;
}

// Without a terrain y is left untouched.
bool TerrainHeightAt(float x, float z, float& y) {
    const CTerrainMesh* terrain = SceneTerrain();
    return terrain && terrain->GetHeightAt(x, y, z);
}

float GroundHeightNear(float x, float z) {
    const CTerrainMesh* terrain = SceneTerrain();
    return terrain ? terrain->GetHeightNear(x, z) : kSceneBaseLevel;
}
