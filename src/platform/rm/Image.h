// A 32-bit picture handed to a texture: width x height words 0x??RRGGBB (the top byte is ignored),
// rows in buffer order. Row 0 of the buffer is texture row 0 (v = 0); nothing is flipped.
#pragma once

#include <cstdint>

namespace rm {

struct Image {
    int width = 0;
    int height = 0;
    std::uint32_t* buffer1 = nullptr;
};

}  // namespace rm
