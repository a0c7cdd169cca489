#include "catalogue/CColumnReader.h"

#include <algorithm>

std::string_view CColumnReader::NextField(char stop, bool* endedAtLineEnd) {
    size_t end = m_data.find(stop, m_pos);
    if (end == std::string_view::npos) end = m_data.size();
    const std::string_view field = m_data.substr(m_pos, end - m_pos);
    *endedAtLineEnd = end < m_data.size() && stop == '\n';
    m_pos = std::min(end + 1, m_data.size());
    return field;
}

std::string CColumnReader::ReadUntil(char stop) {
    bool endedAtLineEnd = false;
    std::string_view field = NextField(stop, &endedAtLineEnd);
    if (endedAtLineEnd && !field.empty() && field.back() == '\r') field.remove_suffix(1);
    std::string column;
    column.reserve(std::min(field.size(), kMaxColumn));
    for (size_t i = 0; i < field.size() && column.size() < kMaxColumn; ++i) {
        if (field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n') continue;
        column.push_back(field[i]);
    }
    return column;
}

std::string CColumnReader::ReadColumn() { return ReadUntil('\t'); }

void CColumnReader::SkipColumns(int count) {
    bool endedAtLineEnd = false;
    for (int i = 0; i < count; ++i) NextField('\t', &endedAtLineEnd);
}

std::string CColumnReader::ReadToLineEnd() { return ReadUntil('\n'); }
