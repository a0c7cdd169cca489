// Reduction palettes for turning a true-colour picture into a palette picture.
#pragma once

#include "platform/imagecodec/Dib.h"

namespace imagecodec {

// The `count` most frequent colours (5 bits per channel, each the mean of its pixels), most
// frequent first. False for a block that is not 16, 24 or 32 bits.
bool Popularity(const Block& block, int count, std::vector<Rgb>& colours);

// Median cut over a 32 x 32 x 32 histogram: boxes split at the median of their longest side
// until there are `count` (or no box can be split), each giving its weighted mean colour,
// the boxes holding most pixels first.
bool MedianCut(const Block& block, int count, std::vector<Rgb>& colours);

// The colours of a true-colour picture when it has at most `count`, else its median cut.
bool PaletteFor(const Block& block, int count, std::vector<Rgb>& colours);

// The index of the entry nearest to `c` (squared distance; an entry closer than 2 ends the
// search; 0 when no entry comes within 100000).
int NearestColor(Rgb c, const std::vector<Rgb>& table);

}  // namespace imagecodec
