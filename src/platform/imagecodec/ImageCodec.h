// Picture files of six formats in and out of the packed in-memory block (see Dib.h).
// Failures are reported through LastError(), which keeps the code of the last failure.
#pragma once

#include "platform/imagecodec/Dib.h"

#include <filesystem>

namespace imagecodec {

enum FileKind : int { kUnknown = 0, kBmp = 1, kGif = 2, kPcx = 3, kTga = 4, kJpg = 5, kTif = 6 };

enum Error : int {
    kOk = 0,
    kCannotOpen = -1,    // missing or unreadable file
    kUnknownFormat = -2, // the content is none of the six formats, or the kind is out of range
    kCorrupt = -3,       // a header lies or the data ends early
    kNoMemory = -4,      // the picture would be larger than we allocate
    kCannotWrite = -5,
    kBadBlock = -6,      // the block handed to a saver is not a valid picture
};

// The format of a file by its content; kUnknown when it is none of the six (or unreadable).
FileKind FileType(const std::filesystem::path& path);
FileKind FileTypeOfBytes(std::string_view bytes);

// Loads a file of the given kind; an empty block on failure.
Block Load(FileKind kind, const std::filesystem::path& path);
// A picture file's bytes of any of the six formats or PNG, found by their content; an empty
// block on failure. Every path refuses a picture above kMaxPixels from its header.
Block Decode(std::string_view bytes);
// Writes `block` in the given format; JPEG takes `quality` (0..100).
bool Save(FileKind kind, const std::filesystem::path& path, const Block& block, int quality = 50);

int LastError();

}  // namespace imagecodec
