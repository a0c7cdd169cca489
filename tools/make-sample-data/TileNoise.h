// Value noise that repeats after a whole number of lattice cells, so pictures made from it tile
// without seams. Deterministic: the same seed gives the same picture on every machine.
#pragma once

#include <cstdint>

class TileNoise {
public:
    // `period`: lattice cells across one tile at the lowest octave.
    TileNoise(std::uint32_t seed, int period) : m_seed(seed), m_period(period) {}

    // Smooth noise in [0, 1] at (u, v) in tile units (1.0 = one tile), for one octave.
    double At(double u, double v, int octave) const;

    // Like At, with the lattice `stretch` times coarser along v (`stretch` divides the cell
    // count): streaks along v, such as grass blades.
    double Stretched(double u, double v, int octave, int stretch) const;

    // Sum of `octaves` octaves, each at twice the frequency and `gain` times the weight of the
    // previous one, scaled back to [0, 1].
    double Fractal(double u, double v, int octaves, double gain = 0.5) const;

    // A value in [0, 1) fixed for one lattice point: speckle and scattering.
    static double Hash(std::uint32_t seed, int x, int y);

private:
    double Lattice(double u, double v, int nu, int nv, std::uint32_t seed) const;

    std::uint32_t m_seed;
    int m_period;
};
