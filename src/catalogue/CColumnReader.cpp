/*
 * Reads tab-separated text from m_data, each call continuing at m_pos, just past the last
 * separator.
 */
#include "catalogue/CColumnReader.h"

std::string CColumnReader::ReadUntil(char stop) {
    std::string column;
    while (m_pos < m_data.size()) {
        char c = m_data[m_pos++];
        if (c == stop) break;
        if (c == '\r' && m_pos < m_data.size() && m_data[m_pos] == '\n') continue;
        // Characters beyond kMaxColumn are dropped but still consumed, so the next column starts
        // correctly.
        if (column.size() < kMaxColumn) column.push_back(c);
    }
    return column;
}

std::string CColumnReader::ReadColumn() { return ReadUntil('\t'); }

void CColumnReader::SkipColumns(int count) {
    for (int i = 0; i < count; ++i) ReadUntil('\t');
}

std::string CColumnReader::ReadToLineEnd() { return ReadUntil('\n'); }
