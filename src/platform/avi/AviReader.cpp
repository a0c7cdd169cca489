/*
 * Loads a whole film into memory and walks its chunk tree, copying header values and frame bytes
 * into a FilmInfo while testing the structure. Chunks splits one level at a time, first the file,
 * then the header list, the stream list and the frame list, and Find picks the wanted chunk from a
 * level. The index and the frame counts are compared last, because they need the frames. After a
 * failure the FilmInfo may be partly filled.
 */
#include "platform/avi/AviReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace avi {

namespace {

struct Bytes {
    const std::vector<unsigned char>& b;
    // Written as a subtraction because `at + n` could wrap around; the first test keeps the
    // difference from going below zero.
    bool Has(std::size_t at, std::size_t n) const { return at <= b.size() && n <= b.size() - at; }
    // Reads low byte first: 10 27 00 00 in hex is 10000. Neither this nor U16 or Id checks the
    // range, so the bytes must be known to exist. The casts come before the shifts because a byte
    // of 0x80 or more shifted by 24 would not fit an int.
    std::uint32_t U32(std::size_t at) const {
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
               std::uint32_t(b[at + 3]) << 24;
    }
    std::uint16_t U16(std::size_t at) const { return std::uint16_t(b[at] | b[at + 1] << 8); }
    std::string Id(std::size_t at) const { return std::string(reinterpret_cast<const char*>(&b[at]), 4); }
};

struct Chunk {
    std::string id;
    std::string listType;  // for 'LIST' and 'RIFF'
    std::size_t data = 0;  // first byte after the size (after the list type for lists)
    std::size_t size = 0;  // of the data, without the list type
};

// The chunks from `at` to `end`; false when one runs past the end.
bool Chunks(const Bytes& in, std::size_t at, std::size_t end, std::vector<Chunk>& out, std::string& error) {
    while (at < end) {
        if (!in.Has(at, 8) || at + 8 > end) return error = "a chunk header runs past its list", false;
        Chunk c;
        c.id = in.Id(at);
        std::size_t size = in.U32(at + 4);
        // Tests against the file and against the enclosing list, so a chunk cannot reach into its
        // list's neighbour.
        if (!in.Has(at + 8, size) || at + 8 + size > end) return error = "chunk '" + c.id + "' runs past its list", false;
        c.data = at + 8;
        c.size = size;
        if (c.id == "LIST") {
            if (size < 4) return error = "a list without a type", false;
            // A list's size includes its four type letters. With a size of 100, `data` starts 12
            // bytes after the header's start and `size` becomes 96.
            c.listType = in.Id(at + 8);
            c.data += 4;
            c.size -= 4;
        }
        out.push_back(c);
        // Chunks start at even distances, so an odd one is followed by a pad byte its size does
        // not count: 5 bytes take 8 + 5 + 1 = 14. The full `size` is used here, since c.size was
        // cut for lists.
        at += 8 + size + (size & 1);
    }
    return true;
}

// The pointer leads into `chunks`, so that vector must not change while it is in use. Plain chunks
// have an empty list type, which the default matches.
const Chunk* Find(const std::vector<Chunk>& chunks, const std::string& id, const std::string& listType = {}) {
    for (const Chunk& c : chunks)
        if (c.id == id && c.listType == listType) return &c;
    return nullptr;
}

}  // namespace

bool ReadFilm(const std::filesystem::path& path, FilmInfo& info, std::string& error) {
    info = FilmInfo();
    std::ifstream file(path, std::ios::binary);
    if (!file) return error = "cannot open " + path.string(), false;
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Bytes in{data};
    if (!in.Has(0, 12) || in.Id(0) != "RIFF" || in.Id(8) != "AVI ") return error = "not a RIFF AVI file", false;
    // The RIFF size leaves out the first 8 bytes, its own id and size field.
    if (in.U32(4) != data.size() - 8) return error = "the RIFF size does not match the file", false;

    std::vector<Chunk> top;
    if (!Chunks(in, 12, data.size(), top, error)) return false;
    const Chunk* hdrl = Find(top, "LIST", "hdrl");
    const Chunk* movi = Find(top, "LIST", "movi");
    const Chunk* idx1 = Find(top, "idx1");
    if (!hdrl || !movi || !idx1) return error = "'hdrl', 'movi' or 'idx1' is missing", false;

    std::vector<Chunk> headers;
    if (!Chunks(in, hdrl->data, hdrl->data + hdrl->size, headers, error)) return false;
    const Chunk* avih = Find(headers, "avih");
    const Chunk* strl = Find(headers, "LIST", "strl");
    // The exact size also guarantees that the fixed offsets read below lie inside the chunk.
    if (!avih || avih->size != 56 || !strl) return error = "the main header or the stream list is missing", false;
    info.microSecPerFrame = in.U32(avih->data);
    info.headerFrames = in.U32(avih->data + 16);
    std::vector<Chunk> stream;
    if (!Chunks(in, strl->data, strl->data + strl->size, stream, error)) return false;
    const Chunk* strh = Find(stream, "strh");
    const Chunk* strf = Find(stream, "strf");
    // A format may be longer than the 40 bytes read here, as extra data can follow the bitmap
    // header.
    if (!strh || strh->size != 56 || !strf || strf->size < 40) return error = "the stream header or format is missing", false;
    if (in.Id(strh->data) != "vids") return error = "the stream is no video", false;
    info.handler = in.Id(strh->data + 4);
    info.scale = in.U32(strh->data + 20);
    info.rate = in.U32(strh->data + 24);
    info.streamLength = in.U32(strh->data + 32);
    info.width = int(in.U32(strf->data + 4));
    info.height = int(in.U32(strf->data + 8));
    info.bitCount = in.U16(strf->data + 14);
    info.compression = in.U32(strf->data + 16);
    info.imageSize = in.U32(strf->data + 20);

    std::vector<Chunk> frames;
    if (!Chunks(in, movi->data, movi->data + movi->size, frames, error)) return false;
    for (const Chunk& c : frames) {
        info.chunkIds.push_back(c.id);
        // c.size leaves out the pad byte, so the copy holds just the frame's own data.
        info.frames.emplace_back(data.begin() + std::ptrdiff_t(c.data), data.begin() + std::ptrdiff_t(c.data + c.size));
    }

    if (idx1->size % 16) return error = "the index size is not a multiple of 16", false;
    info.indexEntries = idx1->size / 16;
    // Equal counts let the loop below use one subscript for both the index and `frames`.
    if (info.indexEntries != frames.size()) return error = "the index does not list every frame", false;
    // Index offsets count from the word 'movi', 4 bytes before the list's data. The first frame's
    // header therefore has offset 4, and its data begins 8 bytes after that.
    const std::size_t moviFourcc = movi->data - 4;
    for (std::size_t i = 0; i < info.indexEntries; ++i) {
        const std::size_t e = idx1->data + 16 * i;
        const std::size_t at = moviFourcc + in.U32(e + 8);
        // An entry is 16 bytes: id, flags, offset and size. The flags are not compared.
        if (at + 8 != frames[i].data || in.Id(e) != frames[i].id || in.U32(e + 12) != frames[i].size)
            return error = "index entry " + std::to_string(i) + " does not name its frame", false;
    }
    if (info.headerFrames != frames.size() || info.streamLength != frames.size())
        return error = "the headers' frame counts do not match the frames", false;
    return true;
}

}  // namespace avi
