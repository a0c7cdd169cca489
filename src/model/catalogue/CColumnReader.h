// Reads the catalogue's TAB-separated columns from its bytes. A column ends at the next TAB,
// wherever that is, so a line that lacks a TAB runs on into the next line; only the last
// column of a line is read up to the line end. A CR right before an LF is dropped, so CR LF
// and LF files read the same.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CColumnReader {
public:
    static constexpr size_t kMaxColumn = 4999;  // longer columns are cut, the rest skipped

    explicit CColumnReader(std::string_view data) : m_data(data) {}

    // The bytes up to the next TAB (or the end), which is passed over.
    std::string ReadColumn();
    // The same column without a copy where it lies in the data as it reads; otherwise it is
    // put into `scratch`, which the view then points into.
    std::string_view ReadColumnView(std::string& scratch);
    void SkipColumns(int count);
    // The bytes up to the next LF (or the end), which is passed over; they lie in the data.
    std::string_view ReadToLineEnd();

    bool AtEnd() const { return m_pos >= m_data.size(); }
    size_t Position() const { return m_pos; }
    void Seek(size_t pos) { m_pos = pos < m_data.size() ? pos : m_data.size(); }

private:
    // The bytes up to `stop` as they lie, passing over `stop`.
    std::string_view NextField(char stop, bool* endedAtLineEnd);
    static std::string Clean(std::string_view field);

    std::string_view m_data;
    size_t m_pos = 0;
};
