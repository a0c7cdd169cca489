// BMP files read and written by our own code, so that the block layout is exact for every
// depth and no header field from a file is trusted before it has been checked.
#pragma once

#include "platform/imagecodec/Dib.h"

#include <string_view>

namespace imagecodec {

enum class BmpResult { Ok, Corrupt, Unsupported, TooLarge };

// Parses a whole BMP file into a normalised block (bottom-up rows, full colour table): every
// depth, run-length coded 4- and 8-bit pictures, the old 12-byte header, and bit fields with
// any masks (those other than the standard 5-5-5 and 8-8-8 come out as 24-bit colour, each
// channel widened to 0..255). Unsupported: a BMP that wraps a JPEG or PNG picture, or another
// coding. TooLarge: more than kMaxPixels, known from the header alone.
BmpResult ReadBmp(std::string_view file, Block& block);

// The file bytes of a block, with its size fields recomputed.
std::string WriteBmp(const Block& block);

}  // namespace imagecodec
