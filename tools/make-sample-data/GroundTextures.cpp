// Ground pictures for the terrain and its beds: grass, soil, snow, sand, gravel and bark tiles, and the default terrain picture
// the ground texture is painted into. Made from tiling noise so they read as ground in 3D.
#include "Paint.h"
#include "SampleData.h"
#include "TileNoise.h"

#include "platform/resources/ImageHandlers.h"

#include <cmath>

namespace {

bool SaveTile(const std::filesystem::path& file, int size, const Shader& shade) {
    return SavePicture(Paint(size, shade), file, wxBITMAP_TYPE_JPEG);
}

// The returned shader holds copies of the noise fields and the seed, so it stays usable after this
// function has returned.
Shader Grass(std::uint32_t seed) {
    const TileNoise patches(seed, 4), dryness(seed + 1, 3), detail(seed + 2, 32), blades(seed + 3, 128);
    return [=](int x, int y, int size) {
        // The half pixel samples at the pixel's centre: at size 512, x = 0 gives about 0.001 and x
        // = 511 about 0.999, so neither edge is sampled twice when the tile repeats.
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double blade = 0.6 * blades.Stretched(u, v, 0, 4) + 0.4 * blades.Stretched(u, v, 1, 4);
        // The three weights add up to 1, so t keeps the range of the noise; for a hash from 0 to 1
        // the last term shifts it by at most 0.09 either way.
        const double t = 0.45 * patches.Fractal(u, v, 4) + 0.35 * blade + 0.2 * detail.Fractal(u, v, 2) +
                         (TileNoise::Hash(seed, x, y) - 0.5) * 0.18;
        // Stretches the middle of the noise over the whole mix: t = 0.25 gives 0 and t = 0.75
        // gives 1.
        Rgb c = Mix({34, 66, 20}, {124, 158, 60}, (t - 0.25) * 2.0);
        // Dry patches begin where the noise passes 0.55 and are at full strength from 0.8, where
        // 0.45 of the straw colour still lets the blades show.
        c = Mix(c, {150, 146, 78}, 0.45 * SmoothStep(0.55, 0.8, dryness.Fractal(u, v, 3)));
        return c;
    };
}

Shader Soil(std::uint32_t seed) {
    const TileNoise clods(seed, 8), fine(seed + 1, 64);
    const int cell = 16;
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double t = 0.65 * clods.Fractal(u, v, 5) + 0.35 * fine.Fractal(u, v, 2) +
                         (TileNoise::Hash(seed, x, y) - 0.5) * 0.12;
        Rgb c = Mix({62, 42, 26}, {142, 104, 68}, (t - 0.25) * 2.0);
        // A few pebbles, one at most per cell and inside it, so the tile still wraps.
        const int cx = x / cell, cy = y / cell;
        if (TileNoise::Hash(seed + 7, cx, cy) < 0.22) {
            // With a hash from 0 to 1 the centre lies 4 to 12 pixels into its 16-pixel cell and
            // the radius is at most 3.5, so a pebble spans 0.5 to 15.5 and never crosses into the
            // next cell. A larger radius needs a wider border than 4.
            const double px = cx * cell + 4 + TileNoise::Hash(seed + 8, cx, cy) * (cell - 8);
            const double py = cy * cell + 4 + TileNoise::Hash(seed + 9, cx, cy) * (cell - 8);
            const double radius = 1.5 + TileNoise::Hash(seed + 10, cx, cy) * 2.0;
            const double dx = x + 0.5 - px, dy = y + 0.5 - py;
            const double d = std::sqrt(dx * dx + dy * dy) / radius;
            // Shades the pebble as if lit from the side of smaller x and y: at dx = dy = -0.7
            // radius the factor is 1.175, on the opposite side 0.825.
            if (d < 1.0) c = Scale(Mix({120, 112, 100}, {176, 166, 150}, TileNoise::Hash(seed + 11, cx, cy)),
                                   1.0 - 0.25 * (dx + dy) / (2 * radius));
        }
        return c;
    };
}

Shader Snow(std::uint32_t seed) {
    const TileNoise drifts(seed, 4), crust(seed + 1, 32);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double t = 0.75 * drifts.Fractal(u, v, 5) + 0.25 * crust.Fractal(u, v, 2) +
                         (TileNoise::Hash(seed, x, y) - 0.5) * 0.05;
        Rgb c = Mix({196, 206, 226}, {252, 253, 255}, (t - 0.3) * 2.2);
        // Single glints of pure white, about 3 pixels in 1000 if the hash is even.
        if (TileNoise::Hash(seed + 5, x, y) > 0.997) c = {255, 255, 255};
        return c;
    };
}

Shader Sand(std::uint32_t seed) {
    const TileNoise ripples(seed, 6), grain(seed + 1, 64);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        // The 6 must stay a whole number: the wave then ends at v = 1 in the phase it had at v = 0
        // and the tile wraps. The noise only bends the ripples.
        const double ripple = 0.5 + 0.5 * std::sin(2 * M_PI * (6 * v + 0.8 * ripples.Fractal(u, v, 3)));
        const double t = 0.35 * ripple + 0.4 * grain.Fractal(u, v, 2) + (TileNoise::Hash(seed, x, y) - 0.5) * 0.3;
        return Mix({176, 150, 104}, {232, 212, 160}, t);
    };
}

Shader Gravel(std::uint32_t seed) {
    const TileNoise stones(seed, 32), shade(seed + 1, 4);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double t = 0.7 * stones.Fractal(u, v, 2, 0.35) + 0.3 * shade.Fractal(u, v, 3);
        // The steep step pushes most values towards one of the two colours, which separates light
        // stones from dark gaps.
        const Rgb stone = Mix({96, 92, 88}, {198, 192, 182}, SmoothStep(0.35, 0.7, t));
        return Scale(stone, 0.9 + 0.2 * TileNoise::Hash(seed, x, y));
    };
}

// Bark mulch, the usual cover of a planted bed: long chips of reddish brown in dark gaps.
Shader Bark(std::uint32_t seed) {
    const TileNoise chips(seed, 16), shade(seed + 1, 4);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double chip = 0.6 * chips.Stretched(u, v, 0, 3) + 0.4 * chips.Stretched(u, v, 1, 3);
        const double t = 0.75 * chip + 0.25 * shade.Fractal(u, v, 3) + (TileNoise::Hash(seed, x, y) - 0.5) * 0.15;
        const Rgb wood = Mix({58, 34, 20}, {150, 92, 54}, SmoothStep(0.3, 0.75, t));
        // Integer division gives three neighbouring pixels the same hash, so the grain comes out
        // as short streaks along x.
        return Scale(wood, 0.85 + 0.25 * TileNoise::Hash(seed + 2, x / 3, y));
    };
}

}  // namespace

bool MakeGroundTextures(const SampleContext& ctx) {
    // wxImage can write JPEG only with its handler registered, so this precedes the first tile.
    resources::EnsureImageHandlers();
    const auto terrain = ctx.output / "Tekstury" / "terrain";
    // The chain stops at the first tile that fails; tiles saved before it stay on disk. The grass
    // pictures differ only in seed and size.
    return SaveTile(terrain / "trawa01.jpg", 512, Grass(1201)) && SaveTile(terrain / "ziemia.jpg", 512, Soil(2203)) &&
           SaveTile(terrain / "snieg.jpg", 512, Snow(3307)) && SaveTile(ctx.output / "defTer.jpg", 1024, Grass(4409)) &&
           SaveTile(terrain / "trawa02.jpg", 512, Grass(5501)) && SaveTile(terrain / "piasek01.jpg", 512, Sand(6607)) &&
           SaveTile(terrain / "zwir01.jpg", 512, Gravel(7703)) && SaveTile(terrain / "kora01.jpg", 512, Bark(8807));
}
