// Pictures of paths, walls, hedges and fences: paving setts, gravel and flagstones; brick and
// natural stone; a clipped hedge; picket and wire fences. Every picture is shown with black
// keyed out, so the solid ones never reach pure black, and the fences are drawn on black
// where one sees through them and saved without loss so the black stays exact.
#include "Paint.h"
#include "SampleData.h"
#include "TileNoise.h"

#include "platform/resources/ImageHandlers.h"

#include <cmath>

namespace {

// The distance from (u, v) to the nearest and second nearest of one scattered point per cell of
// a tiling n x n lattice, in cells, and which cell holds the nearest: stones and slabs.
struct CellHit {
    double nearest = 9, second = 9;
    int cx = 0, cy = 0;
};

CellHit Cells(std::uint32_t seed, int n, double u, double v) {
    CellHit hit;
    const double x = u * n, y = v * n;
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ((ix + dx) % n + n) % n, cy = ((iy + dy) % n + n) % n;
            const double px = ix + dx + 0.15 + 0.7 * TileNoise::Hash(seed, cx, cy);
            const double py = iy + dy + 0.15 + 0.7 * TileNoise::Hash(seed + 1, cx, cy);
            const double d = std::hypot(x - px, y - py);
            if (d < hit.nearest) {
                hit.second = hit.nearest;
                hit.nearest = d;
                hit.cx = cx;
                hit.cy = cy;
            } else if (d < hit.second) {
                hit.second = d;
            }
        }
    return hit;
}

// Courses of `rows` rows of `columns` blocks, every other course shifted by half a block; the
// joints are `joint` of a block wide. `block` colours a block by its row and column.
Shader Courses(int rows, int columns, double joint, Rgb mortar, std::function<Rgb(int, int, double, double)> block) {
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size * columns, v = (y + 0.5) / size * rows;
        const int row = static_cast<int>(v);
        const double shifted = u + (row % 2 ? 0.5 : 0.0);
        const int column = static_cast<int>(shifted) % columns;
        const double fu = shifted - std::floor(shifted), fv = v - row;
        const double rowJoint = joint * columns / rows;
        if (fu < joint || fv < rowJoint) return mortar;
        return block(row, column, fu, fv);
    };
}

Shader Setts(std::uint32_t seed) {
    const TileNoise grain(seed, 64);
    return Courses(8, 8, 0.08, {58, 56, 54}, [=](int row, int column, double fu, double fv) {
        const double tone = TileNoise::Hash(seed, column, row);
        const double t = 0.6 * tone + 0.4 * grain.At(fu, fv, 0);
        // Worn edges are darker.
        const double edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
        return Scale(Mix({112, 108, 104}, {170, 164, 156}, t), 0.8 + 0.2 * SmoothStep(0.05, 0.2, edge));
    });
}

Shader Gravel(std::uint32_t seed) {
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const CellHit hit = Cells(seed, 24, u, v);
        const double gap = hit.second - hit.nearest;
        const Rgb stone = Mix({136, 124, 104}, {212, 204, 186}, TileNoise::Hash(seed + 3, hit.cx, hit.cy));
        const Rgb shaded = Scale(stone, 1.05 - 0.5 * hit.nearest);
        return Mix({70, 64, 56}, shaded, SmoothStep(0.02, 0.12, gap));
    };
}

Shader Flagstones(std::uint32_t seed) {
    const TileNoise texture(seed + 5, 16);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const CellHit hit = Cells(seed, 3, u, v);
        const double gap = hit.second - hit.nearest;
        const Rgb slab = Mix({150, 128, 100}, {196, 176, 140}, TileNoise::Hash(seed + 2, hit.cx, hit.cy));
        const Rgb surface = Scale(slab, 0.85 + 0.25 * texture.Fractal(u, v, 3));
        return Mix({64, 80, 44}, surface, SmoothStep(0.03, 0.08, gap));  // moss in the joints
    };
}

Shader Brick(std::uint32_t seed) {
    const TileNoise grain(seed, 32);
    return Courses(8, 4, 0.04, {190, 184, 170}, [=](int row, int column, double fu, double fv) {
        const double tone = TileNoise::Hash(seed, column, row);
        return Scale(Mix({128, 46, 32}, {176, 82, 52}, tone), 0.85 + 0.3 * grain.At(fu + column, fv + row, 0));
    });
}

Shader FieldStone(std::uint32_t seed) {
    const TileNoise texture(seed + 4, 32);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const CellHit hit = Cells(seed, 5, u, v);
        const double gap = hit.second - hit.nearest;
        const Rgb stone = Mix({104, 98, 90}, {176, 166, 150}, TileNoise::Hash(seed + 2, hit.cx, hit.cy));
        const Rgb surface = Scale(stone, (0.8 + 0.3 * texture.Fractal(u, v, 3)) * (1.1 - 0.3 * hit.nearest));
        return Mix({84, 80, 74}, surface, SmoothStep(0.04, 0.1, gap));
    };
}

Shader ClippedHedge(std::uint32_t seed) {
    const TileNoise clumps(seed, 8), leaves(seed + 1, 96);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double t = 0.45 * clumps.Fractal(u, v, 3) + 0.55 * leaves.Fractal(u, v, 2) +
                         (TileNoise::Hash(seed, x, y) - 0.5) * 0.25;
        return Mix({22, 52, 18}, {96, 150, 54}, (t - 0.2) * 1.8);
    };
}

// Boards with pointed tops on two rails; black between them and above the points. Row 0 is the
// picture's top, which stands at the fence's top.
Shader Pickets(std::uint32_t seed) {
    const TileNoise grain(seed, 8);
    return [=](int x, int y, int size) -> Rgb {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double board = u * 5 - std::floor(u * 5);  // five boards a metre
        const bool rail = std::fabs(v - 0.3) < 0.03 || std::fabs(v - 0.8) < 0.03;
        const double half = std::fabs(board - 0.5);
        const bool inBoard = half < 0.35 && v > 0.08 + 0.1 * half / 0.35;
        if (!inBoard && !rail) return {0, 0, 0};
        const Rgb wood = Mix({176, 150, 112}, {226, 208, 170}, grain.Stretched(u * 5, v, 1, 8));
        return rail && !inBoard ? Scale(wood, 0.8) : wood;
    };
}

// A diamond mesh of wire between a top and a bottom wire, black where one sees through.
Shader WireMesh() {
    return [](int x, int y, int size) -> Rgb {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double cells = 12;
        const double a = (u + v) * cells, b = (u - v) * cells;
        const double da = std::fabs(a - std::round(a)), db = std::fabs(b - std::round(b));
        const double wire = 0.06;
        if (v < 0.03 || v > 0.97 || da < wire || db < wire) return {168, 172, 176};
        return {0, 0, 0};
    };
}

bool Save(const std::filesystem::path& file, int size, const Shader& shade, wxBitmapType type) {
    return SavePicture(Paint(size, shade), file, type);
}

}  // namespace

bool MakeHardscapeTextures(const SampleContext& ctx) {
    resources::EnsureImageHandlers();
    const auto textures = ctx.output / "Tekstury";
    const auto jpeg = wxBITMAP_TYPE_JPEG, png = wxBITMAP_TYPE_PNG;
    return Save(textures / "pavement" / "kostka01.jpg", 256, Setts(8101), jpeg) &&
           Save(textures / "pavement" / "zwir01.jpg", 256, Gravel(8203), jpeg) &&
           Save(textures / "pavement" / "plyty01.jpg", 256, Flagstones(8307), jpeg) &&
           Save(textures / "wall" / "cegla01.jpg", 256, Brick(8401), jpeg) &&
           Save(textures / "wall" / "kamien01.jpg", 256, FieldStone(8503), jpeg) &&
           Save(textures / "hedge" / "zywoplot01.jpg", 256, ClippedHedge(8609), jpeg) &&
           Save(textures / "fence" / "sztachety01.png", 256, Pickets(8707), png) &&
           Save(textures / "fence" / "siatka01.png", 256, WireMesh(), png);
}
