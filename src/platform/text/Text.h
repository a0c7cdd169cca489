// Text at the file boundary: code page 1250 bytes <-> wxString, CR LF lines, and numbers
// written and read in the C locale whatever the process locale is.
#pragma once

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace text {

// Every one of the 256 bytes maps to one character and back; the five bytes the code page
// leaves undefined map to private-use characters U+F781, U+F783, U+F788, U+F790, U+F798.
wxString FromCp1250(std::string_view bytes);

// Characters outside the code page become '?'; `lossless` (when given) tells whether any did.
std::string ToCp1250(const wxString& text, bool* lossless = nullptr);

// Paths and texts the program keeps as std::string inside (file names from std::filesystem,
// formatted numbers) are UTF-8 whatever the process locale; a wxString made from one without
// saying so would be decoded in the locale's encoding, and a name with Polish letters lost.
wxString FromUtf8(std::string_view bytes);

// The character one code page 1250 byte stands for, and the reverse (-1 when it has none).
wchar_t Cp1250ToUnicode(unsigned char byte);
int UnicodeToCp1250(wchar_t ch);

// Reads lines ending CR LF or LF from a byte buffer. A CR right before the LF is dropped;
// the last line may lack its end.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(std::string data) : m_data(std::move(data)) {}

    bool ReadLine(std::string& line);  // false at the end, line untouched then
    bool AtEnd() const { return m_pos >= m_data.size(); }
    size_t Position() const { return m_pos; }
    void Seek(size_t pos) { m_pos = pos < m_data.size() ? pos : m_data.size(); }
    const std::string& Data() const { return m_data; }

    // All lines at once, for readers that index them.
    static std::vector<std::string> SplitLines(std::string_view data);

private:
    std::string m_data;
    size_t m_pos = 0;
};

// Collects lines and ends each with CR LF.
class LineWriter {
public:
    void WriteLine(std::string_view line);
    const std::string& Data() const { return m_data; }
    std::string Take() { return std::move(m_data); }

private:
    std::string m_data;
};

// One argument of Format.
using FormatArg = std::variant<long long, unsigned long long, double, std::string_view>;

// printf-style formatting in the C locale. Understands %d %i %u %x %X %c %s %f %e %g and %%,
// with the flags '-', '0', '+', ' ', a width and a precision. A directive whose argument is
// missing or of the wrong kind is written as it stands.
std::string FormatV(std::string_view format, const std::vector<FormatArg>& args);

namespace detail {
inline FormatArg ToArg(int v) { return static_cast<long long>(v); }
inline FormatArg ToArg(long v) { return static_cast<long long>(v); }
inline FormatArg ToArg(long long v) { return v; }
inline FormatArg ToArg(unsigned v) { return static_cast<unsigned long long>(v); }
inline FormatArg ToArg(unsigned long v) { return static_cast<unsigned long long>(v); }
inline FormatArg ToArg(unsigned long long v) { return v; }
inline FormatArg ToArg(bool v) { return static_cast<long long>(v); }
inline FormatArg ToArg(char v) { return static_cast<long long>(static_cast<unsigned char>(v)); }
inline FormatArg ToArg(float v) { return static_cast<double>(v); }
inline FormatArg ToArg(double v) { return v; }
inline FormatArg ToArg(const char* v) { return std::string_view(v); }
inline FormatArg ToArg(const std::string& v) { return std::string_view(v); }
inline FormatArg ToArg(std::string_view v) { return v; }
}  // namespace detail

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatV(format, {detail::ToArg(args)...});
}

// One target of Scan.
using ScanTarget = std::variant<int*, unsigned*, long*, float*, double*, std::string*, char*>;

// scanf-style parsing in the C locale. Understands %d %i %u %x %f %e %g %s %c and %%, a width,
// the length letters 'l' and 'h' (ignored: the target's type decides), and '*' to skip a field.
// White space in the format matches any run of white space, other characters match themselves.
// Returns the number of targets assigned; a field that does not parse ends the scan and leaves
// its target (and all later ones) as they were. Returns -1 when the input ends before the first
// conversion, as scanf does.
int ScanV(std::string_view input, std::string_view format, const ScanTarget* targets, size_t count);

template <typename... Targets>
int Scan(std::string_view input, std::string_view format, Targets*... targets) {
    // On the stack: a project's lines are scanned by the ten thousand.
    const std::array<ScanTarget, sizeof...(Targets)> list{ScanTarget(targets)...};
    return ScanV(input, format, list.data(), list.size());
}

// A whole number or a decimal number at the start of `input` (leading white space skipped),
// as %d and %f read it. False, with `value` untouched, when no number starts there.
bool ParseInt(std::string_view input, int& value);
bool ParseDouble(std::string_view input, double& value);
bool ParseFloat(std::string_view input, float& value);

// atof/atoi: the number at the start, 0 when there is none.
double ToDouble(std::string_view input);
int ToInt(std::string_view input);

// Blanks (space, tab, CR, LF) removed at both ends.
std::string_view Trim(std::string_view s);

}  // namespace text
