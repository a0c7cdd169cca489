/*
 * Blends hashed lattice values into noise: Fractal sums octaves from At, while At and Stretched
 * pick a cell count and seed for Lattice, which interpolates. No state changes between calls.
 */
#include "TileNoise.h"

#include <cmath>

namespace {
// The slope is zero at t = 0 and t = 1, so neighbouring cells join without a crease.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// Pixels lie inside the tile, so the division is rarely needed.
int Wrap(int i, int n) { return i >= 0 && i < n ? i : i == n ? 0 : ((i % n) + n) % n; }
}  // namespace

double TileNoise::Hash(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // 24 bits over 2^24 stay below 1.
    return (h >> 8) / 16777216.0;
}

double TileNoise::At(double u, double v, int octave) const {
    const int n = m_period << octave;
    return Lattice(u, v, n, n, m_seed + static_cast<std::uint32_t>(octave) * 1013u);
}

double TileNoise::Stretched(double u, double v, int octave, int stretch) const {
    const int n = m_period << octave;
    // At least one row, because Wrap takes remainders by this count.
    return Lattice(u, v, n, n / stretch > 0 ? n / stretch : 1, m_seed + static_cast<std::uint32_t>(octave) * 7919u);
}

double TileNoise::Lattice(double u, double v, int nu, int nv, std::uint32_t seed) const {
    const double x = u * nu, y = v * nv;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = Fade(x - x0), fy = Fade(y - y0);
    // With nu = 4 and u = 0.9, x0 is 3 and its neighbour 4 wraps to column 0, joining the tile's
    // edges.
    const int xa = Wrap(x0, nu), xb = Wrap(x0 + 1, nu), ya = Wrap(y0, nv), yb = Wrap(y0 + 1, nv);
    const double top = Hash(seed, xa, ya) + (Hash(seed, xb, ya) - Hash(seed, xa, ya)) * fx;
    const double bottom = Hash(seed, xa, yb) + (Hash(seed, xb, yb) - Hash(seed, xa, yb)) * fx;
    return top + (bottom - top) * fy;
}

double TileNoise::Fractal(double u, double v, int octaves, double gain) const {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += At(u, v, o) * weight;
        total += weight;
        weight *= gain;
    }
    // Three octaves at gain 0.5 divide by 1.75; zero octaves would divide by 0.
    return sum / total;
}
