// A film file of one video stream in the RIFF AVI 1.0 layout: 'hdrl' (main header, one 'strl'
// with the stream header and a BITMAPINFOHEADER), 'movi' with one chunk per frame and 'idx1'.
// Frames go to a temporary file beside the film; only Close, when everything was written,
// puts the film in place, so a failed or abandoned film never stands under its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace avi {

enum class Codec {
    Dib,   // uncompressed 24-bit DIB rows, bottom row first
    Mjpg,  // one JPEG picture per frame
};

struct StreamFormat {
    int width = 0;
    int height = 0;
    int framesPerSecond = 20;
    Codec codec = Codec::Dib;
};

// Bytes of one uncompressed 24-bit frame: rows padded to four bytes.
std::uint32_t DibImageSize(int width, int height);

class AviWriter {
public:
    // Films stay below 2 GB, which every AVI 1.0 reader accepts.
    static constexpr std::uint64_t kMaxFileSize = 0x7FFF0000u;

    AviWriter() = default;
    // An open film that was neither closed nor discarded is discarded.
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // Starts the temporary file next to `path`.
    bool Open(const std::filesystem::path& path, const StreamFormat& format);
    // One frame's data, as a key frame.
    bool WriteFrame(const void* data, std::size_t size);
    // Headers and index completed, the film renamed to its path (replacing an older file).
    bool Close();
    // The temporary file removed; nothing is left behind.
    void Discard();

    bool IsOpen() const { return m_file != nullptr; }
    int FrameCount() const { return int(m_index.size()); }
    // Why the last call failed, in English for logs and tests.
    const std::string& Error() const { return m_error; }

private:
    struct IndexEntry {
        std::uint32_t offset;  // from the 'movi' fourcc
        std::uint32_t size;
    };
    bool Fail(const std::string& why);
    bool WriteHeaders();
    bool Put(const void* data, std::size_t size);

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::filesystem::path m_tempPath;
    StreamFormat m_format;
    std::vector<IndexEntry> m_index;
    std::uint64_t m_size = 0;        // bytes written so far
    std::uint32_t m_maxFrame = 0;    // the largest frame, the readers' buffer size
    std::string m_error;
};

}  // namespace avi
