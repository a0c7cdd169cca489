#include "scene3d/CVrmlInput.h"

#include <algorithm>

#include <sys/stat.h>

namespace {

constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

CVrmlInput::~CVrmlInput() { Close(); }

bool CVrmlInput::Open(const fsys::Path& path) {
    Close();
    m_nBufferPos = m_nBufferEnd = 0;
    m_nPosition = m_nSize = m_nFetched = 0;
    m_nSpent = 0;
    m_bReadError = m_bOverLimit = false;
    m_defined = Definitions{};

    m_pFile = std::fopen(path.c_str(), "rb");
    if (!m_pFile) return false;
    // A folder opens too, and a device or pipe would never end.
    struct stat info {};
    if (fstat(fileno(m_pFile), &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    m_nSize = static_cast<long long>(info.st_size);
    m_buffer.resize(kBufferSize);
    return true;
}

void CVrmlInput::Close() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    // They point into records that go with the reader's shapes.
    m_defined = Definitions{};
    m_replaced.clear();
}

bool CVrmlInput::Fill() {
    m_nBufferPos = m_nBufferEnd = 0;
    if (!m_pFile || Failed() || m_nFetched >= m_nSize) return false;
    const size_t wanted = static_cast<size_t>(std::min<long long>(static_cast<long long>(m_buffer.size()), m_nSize - m_nFetched));
    const size_t got = std::fread(m_buffer.data(), 1, wanted, m_pFile);
    if (got == 0) {
        // A file that shrank since it was opened simply ends.
        if (std::ferror(m_pFile)) m_bReadError = true;
        m_nFetched = m_nSize;
        return false;
    }
    m_nFetched += static_cast<long long>(got);
    m_nBufferEnd = got;
    return true;
}

bool CVrmlInput::AtEnd() { return m_nBufferPos == m_nBufferEnd && !Fill(); }

bool CVrmlInput::ReadLine(std::string& line) {
    line.clear();
    if (m_bOverLimit || AtEnd()) return false;
    while (!AtEnd()) {
        const char c = m_buffer[m_nBufferPos++];
        ++m_nPosition;
        if (c == '\n') break;
        line.push_back(c);
        if (line.size() == kMaxLine) {
            // A line end right after a full line belongs to it, not to an empty line of its own.
            if (!AtEnd() && m_buffer[m_nBufferPos] == '\n') {
                ++m_nBufferPos;
                ++m_nPosition;
            }
            break;
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool CVrmlInput::Spend(size_t cells) {
    if (m_bOverLimit || cells > kMaxCells - m_nSpent) {
        m_bOverLimit = true;
        return false;
    }
    m_nSpent += cells;
    return true;
}
