// BMP files read and written by our own code, so that the block layout is exact for every
// depth and no header field from a file is trusted before it has been checked.
#pragma once

#include "platform/imagecodec/Dib.h"

#include <string_view>

namespace imagecodec {

enum class BmpResult { Ok, Corrupt, Unsupported };

// Parses a whole BMP file into a normalised block (bottom-up rows, full colour table).
// Unsupported: a sound file in a form we leave to the general decoder (run-length coding,
// unusual bit fields, the old 12-byte header).
BmpResult ReadBmp(std::string_view file, Block& block);

// The file bytes of a block, with its size fields recomputed.
std::string WriteBmp(const Block& block);

}  // namespace imagecodec
