// The ground that elements stand on in the scene: the terrain mesh's height, and its base level
// where there is no terrain yet.
#pragma once

class CTerrainMesh;

// The scene's y of the terrain's base height (height 0 of the height grid).
constexpr float kSceneBaseLevel = 3.0f;

// The terrain mesh while it has its grid; null before.
const CTerrainMesh* SceneTerrain();
// The ground under (x, z); false outside the plot or without a terrain.
bool TerrainHeightAt(float x, float z, float& y);
// The ground at the point of the plot nearest to (x, z); the base level without a terrain.
float GroundHeightNear(float x, float z);
