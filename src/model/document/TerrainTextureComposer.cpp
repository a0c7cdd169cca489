/*
 * Builds the ground texture in memory by tiling a ground picture and painting polygon patches over
 * it. Each patch is filled row by row: its bounds give the rows, the even-odd spans give the
 * columns, and CopyRun copies the pixels. Pictures without pixels are skipped, so a missing one
 * leaves what lies beneath.
 */
#include "document/TerrainTextureComposer.h"

#include "scene3d/CTextureImage.h"

#include <algorithm>
#include <cstdint>

namespace terrain {

namespace {

// Copies picture pixels into target row v, columns first..last, repeating the picture.
void CopyRun(CTextureImage& target, const CTextureImage& picture, int v, int first, int last) {
    // The picture repeats from the target's corner, not the patch's, so patches with the same
    // picture join without a seam. The caller must keep v and the columns inside the target.
    const int pw = picture.Width();
    const std::uint32_t* src = picture.Pixels() + static_cast<size_t>(v % picture.Height()) * pw;
    std::uint32_t* dst = target.Pixels() + static_cast<size_t>(v) * target.Width();
    for (int u = first; u <= last; ++u) dst[u] = src[u % pw];
}

bool Usable(const CTextureImage& image) {
    return image.HasPixels() && image.Width() > 0 && image.Height() > 0;
}

void PaintRows(CTextureImage& target, const GroundPatch& patch) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!patch.picture || !Usable(*patch.picture) ||
        !PolygonBounds(patch.polygon, left, top, right, bottom))
        return;
    // Rows outside the target are cut off here, since a bed may reach past the plot.
    const int first = std::max(top, 0);
    const int last = std::min(bottom, target.Height() - 1);
    for (int v = first; v <= last; ++v)
        ForEachEvenOddSpan(patch.polygon, v, target.Width(), [&](int a, int b) {
            CopyRun(target, *patch.picture, v, a, b);
        });
}

}  // namespace

wxPoint TexturePixel(float x, float y, float plotWidth, float plotLength, int width, int height) {
    // Points beyond the plot land on its edge pixels. On a 50 m plot with 512 pixels, x = 0 gives
    // 256, and x = 25 gives 512, brought back to 511.
    const int u = static_cast<int>(std::max(0.0f, plotWidth / 2 + x) * width / plotWidth);
    const int v = static_cast<int>(std::max(0.0f, plotLength / 2 + y) * height / plotLength);
    return wxPoint(std::min(u, width - 1), std::min(v, height - 1));
}

void TileTexture(CTextureImage& target, const CTextureImage& ground) {
    if (!Usable(target) || !Usable(ground)) return;
    for (int v = 0; v < target.Height(); ++v) CopyRun(target, ground, v, 0, target.Width() - 1);
}

void ComposeTexture(CTextureImage& target, const CTextureImage& ground,
                    const std::vector<GroundPatch>& patches) {
    if (!Usable(target) || !Usable(ground)) return;
    TileTexture(target, ground);
    // Painted from the last to the first, so the earliest bed ends on top where beds overlap.
    for (auto it = patches.rbegin(); it != patches.rend(); ++it) PaintRows(target, *it);
}

// Paints over whatever the target already shows, without tiling the ground again.
void PaintPatch(CTextureImage& target, const GroundPatch& patch) {
    if (Usable(target)) PaintRows(target, patch);
}

}  // namespace terrain
