#include "catalogue/CColumnReader.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// Bit i set where p[i] is `c`, for the 64 bytes from p.
std::uint64_t BytesEqual(const char* p, char c) {
    const __m128i wanted = _mm_set1_epi8(c);
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        bits |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))} << (16 * i);
    }
    return bits;
}

// How many of the 64 bytes from p are `c`.
int CountBytes(const char* p, char c) {
    const __m128i wanted = _mm_set1_epi8(c);
    __m128i counts = _mm_setzero_si128();  // per byte lane: a match compares as -1
    for (int i = 0; i < 4; ++i)
        counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i)), wanted));
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
}
#endif

// The position after the `count`-th TAB from `pos`, or the end when there are fewer. A line
// holds some thirty short columns to pass over, so where the processor can, the TABs of 64
// bytes are found at once.
size_t PastTabs(std::string_view data, size_t pos, int count) {
#if defined(__SSE2__)
    for (; count > 0 && pos + 64 <= data.size(); pos += 64) {
        const int found = CountBytes(data.data() + pos, '\t');
        if (found < count) {
            count -= found;
            continue;
        }
        std::uint64_t tabs = BytesEqual(data.data() + pos, '\t');
        while (--count > 0) tabs &= tabs - 1;  // the TABs before the one looked for
        return pos + static_cast<size_t>(__builtin_ctzll(tabs)) + 1;
    }
#endif
    for (; count > 0 && pos < data.size(); ++pos)
        if (data[pos] == '\t' && --count == 0) return pos + 1;
    return count > 0 ? data.size() : pos;
}

}  // namespace

std::string_view CColumnReader::NextField(char stop, bool* endedAtLineEnd) {
    size_t end = m_data.find(stop, m_pos);
    if (end == std::string_view::npos) end = m_data.size();
    const std::string_view field = m_data.substr(m_pos, end - m_pos);
    *endedAtLineEnd = end < m_data.size() && stop == '\n';
    m_pos = std::min(end + 1, m_data.size());
    return field;
}

std::string_view CColumnReader::ReadColumnView(std::string& scratch) {
#if defined(__SSE2__)
    // Most columns are short: their TAB, and whether a CR comes before it, show in one look.
    if (m_pos + 64 <= m_data.size()) {
        const char* column = m_data.data() + m_pos;
        if (const std::uint64_t tabs = BytesEqual(column, '\t')) {
            const size_t length = static_cast<size_t>(__builtin_ctzll(tabs));
            if ((BytesEqual(column, '\r') & ((std::uint64_t{1} << length) - 1)) == 0) {
                m_pos += length + 1;
                return std::string_view(column, length);
            }
        }
    }
#endif
    bool endedAtLineEnd = false;
    const std::string_view field = NextField('\t', &endedAtLineEnd);
    if (field.size() <= kMaxColumn && field.find('\r') == std::string_view::npos) return field;
    scratch = Clean(field);
    return scratch;
}

std::string CColumnReader::Clean(std::string_view field) {
    std::string column;
    column.reserve(std::min(field.size(), kMaxColumn));
    for (size_t i = 0; i < field.size() && column.size() < kMaxColumn; ++i) {
        if (field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n') continue;
        column.push_back(field[i]);
    }
    return column;
}

std::string CColumnReader::ReadColumn() {
    bool endedAtLineEnd = false;
    return Clean(NextField('\t', &endedAtLineEnd));
}

void CColumnReader::SkipColumns(int count) { m_pos = PastTabs(m_data, m_pos, count); }

std::string_view CColumnReader::ReadToLineEnd() {
    bool endedAtLineEnd = false;
    std::string_view field = NextField('\n', &endedAtLineEnd);
    if (endedAtLineEnd && !field.empty() && field.back() == '\r') field.remove_suffix(1);
    // No LF lies inside, so cleaning would only cut it.
    return field.substr(0, kMaxColumn);
}
