// Reads back a film of one video stream as AviWriter lays it out, checking the structure on
// the way: chunk sizes against the file, the index against the frames it names, the headers'
// frame counts against both. For tests, benchmarks and tools that look at a written film.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace avi {

struct FilmInfo {
    std::uint32_t microSecPerFrame = 0;
    std::uint32_t headerFrames = 0;   // 'avih'
    std::uint32_t streamLength = 0;   // 'strh'
    std::uint32_t rate = 0, scale = 0;
    std::string handler;              // 'strh', "DIB " or "MJPG"
    std::uint32_t compression = 0;    // 'strf': 0 or the fourcc "MJPG"
    int width = 0, height = 0, bitCount = 0;
    std::uint32_t imageSize = 0;
    std::vector<std::string> chunkIds;           // of the frames, in 'movi' order
    std::vector<std::vector<unsigned char>> frames;
    std::size_t indexEntries = 0;
};

// False with `error` set when the file is missing or its structure does not hold.
bool ReadFilm(const std::filesystem::path& path, FilmInfo& info, std::string& error);

}  // namespace avi
