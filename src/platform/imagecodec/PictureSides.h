// The sides a picture file claims, read from its header alone, so that a file can be refused
// before any decoder allocates for it.
#pragma once

#include "platform/imagecodec/ImageCodec.h"

#include <cstdint>
#include <string_view>

namespace imagecodec {

// Whether the bytes start as a PNG file (a format the texture loaders also take).
bool LooksLikePng(std::string_view bytes);

// The width and height of the (first) picture of a file of `kind`, or of a PNG file with
// kUnknown. For a GIF the largest of its frames and its screen, with the frames' pixels summed
// into `height` over a width of 1 when that is larger. False when the header does not tell.
bool PictureSides(FileKind kind, std::string_view bytes, int64_t& width, int64_t& height);

}  // namespace imagecodec
