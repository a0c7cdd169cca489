// The terrain height grid computed from the height points: the field, its smoothing, the
// bilinear height at a plan position and the contour dots. Heights on the grid are
// centimetres + 300 (300 is the base level); height points hold centimetres relative to it.
#pragma once

#include "document/ContourPoint.h"
#include "document/HeightPoint.h"

#include <functional>
#include <vector>

// The document's grid: nodes X rows of nodes Y floats; empty before the first plan reset.
using HeightGrid = std::vector<std::vector<float>>;

namespace terrain {

constexpr float kBaseLevel = 300.0f;

bool HoldsNode(const HeightGrid& grid, int nodeX, int nodeY);

inline float Sqr(float v) { return v * v; }
inline double Sqr(double v) { return v * v; }
// cos x on [-1.570796, 1.570796], else 0: the hill profile ends at its radius.
double ClampedCos(double x);

// Steps 1 to 4 of the field: every node from the points, before smoothing. Points whose
// node lies outside the grid take no part.
void ComputeRawHeightField(HeightGrid& grid, const std::vector<HeightPoint>& points,
                           float cellWidth, float cellLength);
// The field with its smoothing; a flat grid without points.
void ComputeHeightField(HeightGrid& grid, const std::vector<HeightPoint>& points,
                        float cellWidth, float cellLength);
void SmoothHeightField(HeightGrid& grid);

struct GridGeometry {
    float cellWidth = 0.0f;
    float cellLength = 0.0f;
    float plotWidth = 0.0f;
    float plotLength = 0.0f;
};

// Bilinear grid height at plan metres (x, y) from the bottom-left corner; 0 without a grid
// or outside [0, width) x [0, length).
float HeightAt(const HeightGrid& grid, const GridGeometry& geometry, float x, float y);

// Dots where the terrain crosses a level 0, 50, ..., 950 while changing along both axes.
std::vector<ContourPoint> BuildContourPoints(const GridGeometry& geometry,
                                             const std::function<float(float, float)>& heightAt);

}  // namespace terrain
