// The compression a film is written with, and one picture turned into the bytes of one frame.
#pragma once

#include "platform/avi/AviWriter.h"

#include <vector>

class wxImage;

namespace avi {

struct Compression {
    Codec codec = Codec::Mjpg;
    int quality = 85;  // JPEG quality, 1 .. 100
};

// An uncompressed frame: 24-bit rows, bottom row first, blue green red, padded to four bytes.
// A JPEG frame: the picture in the JPEG format (the codecs must be registered). False when
// the picture is empty or does not encode.
bool EncodeFrame(const wxImage& picture, const Compression& compression, std::vector<unsigned char>& out);

}  // namespace avi
