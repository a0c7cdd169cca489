/*
 * Writes a film of one video stream: a header block of fixed size, a chunk for each frame, then an
 * index. Open creates a temporary file beside the target and writes a header with empty totals;
 * WriteFrame appends a chunk and notes its offset and size; Close appends the index, rewrites the
 * header with the real totals and renames the file to its final name. Until then the target path
 * is untouched, and Discard, which the destructor calls too, removes the temporary file. m_size
 * counts the bytes appended and is the source of the offsets.
 */
#include "platform/avi/AviWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace avi {

namespace {

// Where the fixed part of the file ends: RIFF, 'hdrl' with 'avih' and one 'strl', the
// 'movi' list's header.
constexpr std::size_t kAvihData = 32;
// Each offset follows from the one before: 'avih' data 32 + 56 bytes = 88, a list header of 12 and
// a chunk header of 8 give 108. Then 108 + 56 + 8 = 172, 172 + 40 = 212, and the 'movi' list's id,
// size and type end at 224.
constexpr std::size_t kStrhData = 108;
constexpr std::size_t kStrfData = 172;
constexpr std::size_t kMoviList = 212;
constexpr std::size_t kMoviFourcc = 220;
constexpr std::size_t kHeaderSize = 224;

constexpr std::uint32_t kHasIndex = 0x10;      // main header: an 'idx1' follows 'movi'
constexpr std::uint32_t kKeyFrame = 0x10;      // index entry: the frame stands on its own

// Stores the low byte first whatever the machine's own byte order. The vector must already reach
// `at` + 3.
void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(std::vector<unsigned char>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}
void PutFourcc(std::vector<unsigned char>& b, std::size_t at, const char* fourcc) { std::memcpy(&b[at], fourcc, 4); }

// The digits are the stream's number; 'db' marks an uncompressed picture and 'dc' a compressed
// one.
const char* ChunkId(Codec codec) { return codec == Codec::Dib ? "00db" : "00dc"; }

struct Totals {
    std::uint32_t frames = 0;
    std::uint32_t moviBytes = 0;  // frame chunks, padding included
    std::uint32_t fileBytes = 0;
    std::uint32_t maxFrame = 0;
};

// Called with empty totals by Open and with the real ones by Close. The block has the same length
// both times, so the second overwrites the first in place. Fields not set here stay 0.
std::vector<unsigned char> BuildHeader(const StreamFormat& f, const Totals& t) {
    std::vector<unsigned char> b(kHeaderSize, 0);
    const std::uint32_t imageSize = DibImageSize(f.width, f.height);
    // Before any frame is known the size of an uncompressed picture serves as the buffer size.
    const std::uint32_t buffer = t.maxFrame ? t.maxFrame : imageSize;
    PutFourcc(b, 0, "RIFF");
    Put32(b, 4, t.fileBytes ? t.fileBytes - 8 : 0);
    PutFourcc(b, 8, "AVI ");
    PutFourcc(b, 12, "LIST");
    // A list's size counts from just after the size field, here from byte 20 up to the 'movi'
    // list: 212 - 20 = 192.
    Put32(b, 16, kMoviList - 20);
    PutFourcc(b, 20, "hdrl");
    PutFourcc(b, 24, "avih");
    Put32(b, 28, 56);
    // Truncated: 25 frames per second give 40000, 30 give 33333. The stream header keeps the exact
    // rate as rate over scale.
    Put32(b, kAvihData + 0, std::uint32_t(1000000 / f.framesPerSecond));
    Put32(b, kAvihData + 4, buffer * std::uint32_t(f.framesPerSecond));
    Put32(b, kAvihData + 12, kHasIndex);
    Put32(b, kAvihData + 16, t.frames);
    Put32(b, kAvihData + 24, 1);
    Put32(b, kAvihData + 28, buffer);
    Put32(b, kAvihData + 32, std::uint32_t(f.width));
    Put32(b, kAvihData + 36, std::uint32_t(f.height));
    PutFourcc(b, 88, "LIST");
    Put32(b, 92, kMoviList - 96);
    PutFourcc(b, 96, "strl");
    PutFourcc(b, 100, "strh");
    Put32(b, 104, 56);
    PutFourcc(b, kStrhData + 0, "vids");
    PutFourcc(b, kStrhData + 4, f.codec == Codec::Dib ? "DIB " : "MJPG");
    Put32(b, kStrhData + 20, 1);  // scale
    Put32(b, kStrhData + 24, std::uint32_t(f.framesPerSecond));
    Put32(b, kStrhData + 32, t.frames);
    Put32(b, kStrhData + 36, buffer);
    Put32(b, kStrhData + 40, 0xFFFFFFFFu);  // default quality
    // The right and bottom edges of the picture's rectangle, 16 bits each; Open's limit of 0x7FFF
    // keeps them in range.
    Put16(b, kStrhData + 52, std::uint16_t(f.width));
    Put16(b, kStrhData + 54, std::uint16_t(f.height));
    PutFourcc(b, 164, "strf");
    Put32(b, 168, 40);
    Put32(b, kStrfData + 0, 40);
    Put32(b, kStrfData + 4, std::uint32_t(f.width));
    Put32(b, kStrfData + 8, std::uint32_t(f.height));  // positive: bottom row first
    Put16(b, kStrfData + 12, 1);
    Put16(b, kStrfData + 14, 24);
    if (f.codec == Codec::Mjpg) PutFourcc(b, kStrfData + 16, "MJPG");
    Put32(b, kStrfData + 20, imageSize);
    PutFourcc(b, kMoviList, "LIST");
    // The 4 bytes are the word 'movi', which belongs to the list's contents.
    Put32(b, kMoviList + 4, 4 + t.moviBytes);
    PutFourcc(b, kMoviFourcc, "movi");
    return b;
}

// A name beside the film that nobody else uses: made with O_EXCL, so an existing file is never
// taken over.
std::FILE* CreateTemporary(const std::filesystem::path& film, std::filesystem::path& made, int& error) {
    // Shared by all writers, so two films written at once by this process try different names; the
    // process id separates other processes.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = film;
        candidate += ".part" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            error = errno;
            // Only a name already taken is worth another number; any other error would most likely
            // come again.
            if (error == EEXIST) continue;
            return nullptr;
        }
        std::FILE* file = ::fdopen(fd, "wb");
        if (!file) {
            // errno is saved first, because close and unlink may change it.
            error = errno;
            ::close(fd);
            ::unlink(candidate.c_str());
            return nullptr;
        }
        made = candidate;
        return file;
    }
    return nullptr;
}

}  // namespace

std::uint32_t DibImageSize(int width, int height) {
    // Rows are padded to a multiple of 4 bytes. A width of 5 has 120 bits: (120 + 31) / 32 * 4 =
    // 16 bytes for 15 bytes of pixels.
    return std::uint32_t((width * 24 + 31) / 32 * 4) * std::uint32_t(height);
}

AviWriter::~AviWriter() { Discard(); }

bool AviWriter::Fail(const std::string& why) {
    m_error = why;
    return false;
}

bool AviWriter::Put(const void* data, std::size_t size) {
    if (size && std::fwrite(data, 1, size, m_file) != size) return Fail("cannot write: " + std::string(std::strerror(errno)));
    // Rises only after a complete write. Offsets and totals are taken from it, so whatever is
    // appended must go through Put.
    m_size += size;
    return true;
}

bool AviWriter::Open(const std::filesystem::path& path, const StreamFormat& format) {
    // A film still being written is dropped before the new one starts, even if the new format is
    // then refused.
    Discard();
    m_error.clear();
    if (format.width <= 0 || format.height <= 0 || format.width > 0x7FFF || format.height > 0x7FFF ||
        format.framesPerSecond <= 0)
        return Fail("bad frame size or rate");
    int error = 0;
    m_file = CreateTemporary(path, m_tempPath, error);
    if (!m_file) return Fail("cannot create a file beside " + path.string() + ": " + std::strerror(error));
    m_path = path;
    m_format = format;
    m_index.clear();
    m_size = 0;
    m_maxFrame = 0;
    const std::vector<unsigned char> header = BuildHeader(m_format, {});
    if (!Put(header.data(), header.size())) {
        const std::string why = m_error;
        Discard();
        return Fail(why);
    }
    return true;
}

bool AviWriter::WriteFrame(const void* data, std::size_t size) {
    if (!m_file) return Fail("the film is not open");
    const std::uint64_t padded = size + (size & 1);
    // Room for the index with this frame's entry included, 8 + 16 = 24 bytes for the first frame,
    // so that Close can still add the index under the limit.
    const std::uint64_t indexBytes = 8 + 16 * (m_index.size() + 1);
    // Nothing has been written at this point, so the film can still be closed with the frames it
    // has.
    if (m_size + 8 + padded + indexBytes > kMaxFileSize) return Fail("the film would grow beyond 2 GB");
    std::vector<unsigned char> chunk(8, 0);
    PutFourcc(chunk, 0, ChunkId(m_format.codec));
    Put32(chunk, 4, std::uint32_t(size));
    // Must be taken before Put raises m_size. The first frame gets 224 - 220 = 4, its distance
    // from the word 'movi'.
    const std::uint32_t offset = std::uint32_t(m_size - kMoviFourcc);
    static const unsigned char pad = 0;
    if (!Put(chunk.data(), chunk.size()) || !Put(data, size) || ((size & 1) && !Put(&pad, 1))) return false;
    // The entry keeps the size without the pad byte, as the chunk header does.
    m_index.push_back({offset, std::uint32_t(size)});
    if (size > m_maxFrame) m_maxFrame = std::uint32_t(size);
    return true;
}

bool AviWriter::Close() {
    if (!m_file) return Fail("the film is not open");
    // Must be computed before the index is appended, because Put would add the index to m_size.
    const std::uint32_t moviBytes = std::uint32_t(m_size - kHeaderSize);
    std::vector<unsigned char> index(8 + 16 * m_index.size(), 0);
    PutFourcc(index, 0, "idx1");
    Put32(index, 4, std::uint32_t(16 * m_index.size()));
    for (std::size_t i = 0; i < m_index.size(); ++i) {
        PutFourcc(index, 8 + 16 * i, ChunkId(m_format.codec));
        // Every frame is marked as a key frame.
        Put32(index, 12 + 16 * i, kKeyFrame);
        Put32(index, 16 + 16 * i, m_index[i].offset);
        Put32(index, 20 + 16 * i, m_index[i].size);
    }
    bool ok = Put(index.data(), index.size());
    if (ok) {
        Totals totals{std::uint32_t(m_index.size()), moviBytes, std::uint32_t(m_size), m_maxFrame};
        const std::vector<unsigned char> header = BuildHeader(m_format, totals);
        // Written with fwrite and not through Put, since these bytes replace old ones and must not
        // count towards m_size.
        ok = std::fseek(m_file, 0, SEEK_SET) == 0 && std::fwrite(header.data(), 1, header.size(), m_file) == header.size();
        if (!ok) Fail("cannot complete the headers: " + std::string(std::strerror(errno)));
    }
    // fflush passes the buffered bytes to the system and fsync waits for the disk. Both come
    // before the rename, so the final name is not given to unfinished data.
    if (ok && (std::fflush(m_file) != 0 || ::fsync(::fileno(m_file)) != 0))
        ok = Fail("cannot write: " + std::string(std::strerror(errno)));
    // The file is closed after a failure too, and m_file is cleared so that Discard does not close
    // it again.
    const int closed = std::fclose(m_file);
    m_file = nullptr;
    if (ok && closed != 0) ok = Fail("cannot close: " + std::string(std::strerror(errno)));
    if (ok) {
        std::error_code ec;
        // The temporary file lies in the target's own folder, so the rename needs no copying; it
        // replaces an older film of that name.
        std::filesystem::rename(m_tempPath, m_path, ec);
        if (ec) ok = Fail("cannot put the film in place: " + ec.message());
    }
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(m_tempPath, ec);
    }
    // Cleared on success as well, so the destructor's Discard finds nothing to remove.
    m_tempPath.clear();
    return ok;
}

// Does nothing when no film is open, and leaves m_error alone so that the reason for a failure can
// still be read.
void AviWriter::Discard() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_tempPath.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_tempPath, ec);
        m_tempPath.clear();
    }
}

}  // namespace avi
