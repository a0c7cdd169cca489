// Composing the terrain's ground texture: the season's ground picture repeated over the
// whole plot and, inside every flower bed, that bed's own picture. Rows are bottom first in
// the target and in the pictures alike, so texture row v takes picture row v mod height.
#pragma once

#include "document/EvenOddPolygon.h"

#include <vector>

class CTextureImage;

namespace terrain {

// A bed corner (metres from the plot centre) in texture pixels of a width x height target:
// u = (int)(max(0, W/2 + x) * width / W), at most width - 1; v likewise along the length.
wxPoint TexturePixel(float x, float y, float plotWidth, float plotLength, int width, int height);

struct GroundPatch {
    IntPolygon polygon;                    // texture pixels
    const CTextureImage* picture = nullptr;
};

// Every target pixel from the ground picture, repeated.
void TileTexture(CTextureImage& target, const CTextureImage& ground);
// The ground picture everywhere, then each patch inside its polygon by the even-odd rule;
// where patches overlap, the earlier one in the list wins.
void ComposeTexture(CTextureImage& target, const CTextureImage& ground,
                    const std::vector<GroundPatch>& patches);
// One patch over the current pixels; the rest stays.
void PaintPatch(CTextureImage& target, const GroundPatch& patch);

}  // namespace terrain
