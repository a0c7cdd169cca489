/*
 * Converts text between code page 1250 and Unicode, splits and joins lines, and formats and scans
 * numbers in the manner of printf and scanf, but on typed arguments. FormatV parses each
 * conversion into a Spec, builds the digits, and leaves width and fill to Pad. ScanV and the Parse
 * functions share the same number readers, so they agree on what a number looks like; those
 * readers expect leading white space to be gone already. Because std::from_chars and std::to_chars
 * do the conversion, the decimal point is a dot whatever the locale.
 */
#include "platform/text/Text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace text {

namespace {

// Characters of the bytes 0x80 to 0xFF; the undefined bytes map to U+F700 + byte.
constexpr char16_t kHighHalf[128] = {
    0x20AC, 0xF781, 0x201A, 0xF783, 0x201E, 0x2026, 0x2020, 0x2021,
    0xF788, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xF790, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xF798, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Built at the first call and kept for the life of the program. It holds the high half only;
// UnicodeToCp1250 answers ASCII before coming here. The undefined bytes survive a round trip: 0x81
// becomes U+F781 and turns back into 0x81.
const std::unordered_map<wchar_t, unsigned char>& ReverseTable() {
    static const std::unordered_map<wchar_t, unsigned char> table = [] {
        std::unordered_map<wchar_t, unsigned char> t;
        for (int i = 0; i < 128; ++i) t.emplace(static_cast<wchar_t>(kHighHalf[i]), static_cast<unsigned char>(0x80 + i));
        return t;
    }();
    return table;
}

// A fixed ASCII set, independent of the locale and well defined for negative char values, which
// std::isspace is not.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipSpace(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    return s.substr(i);
}

// The result -1 doubles as the end-of-number mark in ConvertInteger, which also compares the value
// with the base, so 'a' ends a decimal number.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the decimal number (strtod's syntax without inf, nan and hex) at the start of s.
size_t DecimalLength(std::string_view s) {
    // "5." and ".5" both count as numbers of length 2, while "." and "+" have no digit and give 0.
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is tried with a second index, and `i` moves only when a digit follows. So
        // "1.5e+" has length 3, and the "e+" is left for whoever reads next.
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Text after the number is ignored, and `value` is left untouched on failure.
bool ConvertDecimal(std::string_view s, double& value) {
    const size_t len = DecimalLength(s);
    if (len == 0) return false;
    std::string_view num = s.substr(0, len);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    if (num.front() == '+' || num.front() == '-') {
        negative = num.front() == '-';
        num.remove_prefix(1);
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
    // 1e-400 becomes 0 and 1e400 becomes HUGE_VAL, which the callers then refuse as not finite.
    // Reading the character after the 'e' stays in bounds, since DecimalLength keeps an exponent
    // only when a digit follows it.
    if (ec == std::errc::result_out_of_range) {
        // Keep strtod's answer for numbers beyond the range: the largest value or zero.
        v = (num.find_first_of("eE") != std::string_view::npos && num[num.find_first_of("eE") + 1] == '-')
                ? 0.0 : HUGE_VAL;
    } else if (ec != std::errc()) {
        return false;
    }
    (void)ptr;
    value = negative ? -v : v;
    return true;
}

// Reads an integer in `base` (0: detect as %i does) from s; returns characters used, 0 if none.
size_t ConvertInteger(std::string_view s, int base, long long& value) {
    // The returned count includes the sign and the prefix, so a caller can advance by it directly.
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (base == 0) {
        // The prefix is taken only when a hex digit follows. With base 0, "0xg" therefore falls
        // through to octal and reads as 0, using one character.
        if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') && i + 2 < s.size() && HexValue(s[i + 2]) >= 0) {
            base = 16;
            i += 2;
        } else if (i < s.size() && s[i] == '0') {
            // The leading zero is not skipped: it has to count as a digit, or a lone "0" would
            // look like no number at all.
            base = 8;
        } else {
            base = 10;
        }
    } else if (base == 16 && i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
               i + 2 < s.size() && HexValue(s[i + 2]) >= 0) {
        i += 2;
    }
    const size_t start = i;
    unsigned long long v = 0;
    bool overflow = false;
    while (i < s.size()) {
        const int d = HexValue(s[i]);
        if (d < 0 || d >= base) break;
        unsigned long long next = 0;
        // After an overflow the loop goes on consuming digits, so the whole number is used up and
        // its tail is not read as the next field.
        if (__builtin_mul_overflow(v, static_cast<unsigned>(base), &next) || __builtin_add_overflow(next, static_cast<unsigned>(d), &next))
            overflow = true;
        else
            v = next;
        ++i;
    }
    // A sign without digits is no number, so nothing counts as used.
    if (i == start) return 0;
    // Clamping before the sign is applied keeps the negation in range; the lowest result is
    // -LLONG_MAX.
    if (overflow || v > static_cast<unsigned long long>(LLONG_MAX)) v = static_cast<unsigned long long>(LLONG_MAX);
    value = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    return i;
}

// One parsed printf conversion. A width or precision of -1 means it was not given, which for
// precision differs from 0: "%f" prints six decimals, "%.0f" none.
struct Spec {
    bool left = false, zero = false, plus = false, space = false, alt = false;
    int width = -1;
    int precision = -1;
    char conv = 0;
};

void Pad(std::string& out, std::string_view body, const Spec& spec, bool numeric) {
    const int len = static_cast<int>(body.size());
    // A missing width (-1) also ends here. Width only widens; a longer body is never cut.
    if (spec.width <= len) {
        out.append(body);
        return;
    }
    const size_t fill = static_cast<size_t>(spec.width - len);
    // Tested before the zero flag, so '-' wins when both are given, as in printf.
    if (spec.left) {
        out.append(body);
        out.append(fill, ' ');
    } else if (spec.zero && numeric) {
        // Zeros go between the sign or 0x prefix and the digits: "-42" at width 6 becomes
        // "-00042", and "0x1f" at width 8 becomes "0x00001f".
        size_t signLen = (!body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' ')) ? 1 : 0;
        if (body.size() >= signLen + 2 && body[signLen] == '0' && (body[signLen + 1] == 'x' || body[signLen + 1] == 'X'))
            signLen += 2;
        out.append(body.substr(0, signLen));
        out.append(fill, '0');
        out.append(body.substr(signLen));
    } else {
        out.append(fill, ' ');
        out.append(body);
    }
}

// A plus flag outranks a space flag, as in printf.
std::string SignPrefix(bool negative, const Spec& spec) {
    if (negative) return "-";
    if (spec.plus) return "+";
    if (spec.space) return " ";
    return "";
}

// Works on an unsigned magnitude and a separate sign, so one digit path serves the signed and
// unsigned conversions. The argument's own type decides how it is read, not the length letters of
// the format.
void FormatInteger(std::string& out, const Spec& spec, const FormatArg& arg) {
    unsigned long long magnitude = 0;
    bool negative = false;
    const bool isSigned = spec.conv == 'd' || spec.conv == 'i';
    if (auto p = std::get_if<long long>(&arg)) {
        if (isSigned) {
            negative = *p < 0;
            // Subtracting in unsigned arithmetic gives the right magnitude even for LLONG_MIN,
            // whose negation does not fit a long long.
            magnitude = negative ? 0ULL - static_cast<unsigned long long>(*p) : static_cast<unsigned long long>(*p);
        } else {
            // As printf reads an int argument under %u or %x: its 32-bit pattern.
            magnitude = (*p >= INT_MIN && *p <= static_cast<long long>(UINT_MAX))
                            ? static_cast<unsigned long long>(static_cast<unsigned>(*p))
                            : static_cast<unsigned long long>(*p);
        }
    } else if (auto u = std::get_if<unsigned long long>(&arg)) {
        magnitude = *u;
    } else if (auto d = std::get_if<double>(&arg)) {
        // A floating argument is cut toward zero, so 2.9 under "%d" prints 2; infinity and NaN
        // print as 0.
        const long long v = std::isfinite(*d) ? static_cast<long long>(*d) : 0;
        negative = isSigned && v < 0;
        magnitude = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    }
    const int base = (spec.conv == 'x' || spec.conv == 'X') ? 16 : 10;
    // The largest 64-bit value has 20 decimal digits, so to_chars cannot run out of room and its
    // error code needs no check.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    std::string digits(buf, res.ptr);
    if (spec.conv == 'X')
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Precision is the least number of digits: "%.3d" prints 7 as "007", and "%.0d" prints zero as
    // nothing.
    if (spec.precision >= 0) {
        if (spec.precision == 0 && magnitude == 0) digits.clear();
        else if (static_cast<int>(digits.size()) < spec.precision) digits.insert(0, spec.precision - digits.size(), '0');
    }
    std::string body = isSigned ? SignPrefix(negative, spec) : std::string();
    // Zero gets no prefix, as in printf.
    if (spec.alt && base == 16 && magnitude != 0) body += spec.conv == 'X' ? "0X" : "0x";
    body += digits;
    Spec padSpec = spec;
    // A given precision switches zero filling off, so "%08.3d" prints 7 as five spaces and "007".
    if (spec.precision >= 0) padSpec.zero = false;
    Pad(out, body, padSpec, true);
}

void FormatFloating(std::string& out, const Spec& spec, double v) {
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    // signbit also sees the sign of negative zero, so -0.0 prints as "-0.000000"; a comparison
    // with 0 would lose it.
    const bool negative = std::signbit(v);
    const double mag = std::fabs(v);
    std::string digits;
    if (std::isnan(v)) {
        digits = "nan";
    } else if (std::isinf(v)) {
        digits = "inf";
    } else {
        // The result has to fit these 512 characters, otherwise "0" is written. The largest double
        // has 309 digits before the point, so at the default precision it needs 316.
        char buf[512];
        std::chars_format fmt = std::chars_format::fixed;
        if (spec.conv == 'e' || spec.conv == 'E') fmt = std::chars_format::scientific;
        if (spec.conv == 'g' || spec.conv == 'G') fmt = std::chars_format::general;
        int prec = precision;
        // Under %g the precision counts significant digits, and 0 is taken as 1, as in C.
        if (fmt == std::chars_format::general && prec == 0) prec = 1;
        auto res = std::to_chars(buf, buf + sizeof buf, mag, fmt, prec);
        if (res.ec != std::errc()) {
            digits = "0";
        } else {
            digits.assign(buf, res.ptr);
        }
        if (spec.alt && fmt != std::chars_format::general && precision == 0) digits += '.';
    }
    if (spec.conv == 'E' || spec.conv == 'G')
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // NaN never shows a minus, though a plus or space flag still applies to it.
    std::string body = SignPrefix(negative && !std::isnan(v), spec) + digits;
    Spec padSpec = spec;
    // Infinity and NaN are filled with spaces, since zeros in front of a word would not read as a
    // number.
    if (!std::isfinite(v)) padSpec.zero = false;
    Pad(out, body, padSpec, true);
}

}  // namespace

wchar_t Cp1250ToUnicode(unsigned char byte) {
    return byte < 0x80 ? static_cast<wchar_t>(byte) : static_cast<wchar_t>(kHighHalf[byte - 0x80]);
}

// Returns -1 when the code page has no byte for the character: U+20AC gives 0x80, while U+4E00
// gives -1.
int UnicodeToCp1250(wchar_t ch) {
    if (ch < 0x80) return static_cast<int>(ch);
    const auto& table = ReverseTable();
    auto it = table.find(ch);
    return it == table.end() ? -1 : it->second;
}

// wxWidgets gives an empty string when the bytes are not valid UTF-8.
wxString FromUtf8(std::string_view bytes) { return wxString::FromUTF8(bytes.data(), bytes.size()); }

wxString FromCp1250(std::string_view bytes) {
    // Short texts (names, columns) go through a buffer on the stack: one allocation each.
    wchar_t local[256];
    std::wstring heap;
    wchar_t* wide = local;
    // Exactly 256 bytes still fit the stack buffer because no terminator is written; the length is
    // passed along instead, so zero bytes in the text are kept too.
    if (bytes.size() > std::size(local)) {
        heap.resize(bytes.size());
        wide = heap.data();
    }
    for (size_t i = 0; i < bytes.size(); ++i) wide[i] = Cp1250ToUnicode(static_cast<unsigned char>(bytes[i]));
    return wxString(wide, bytes.size());
}

// Writes one byte for each character, with '?' standing in for those outside the code page. A
// genuine '?' looks the same in the result, so only `lossless`, which may be null, tells them
// apart.
std::string ToCp1250(const wxString& value, bool* lossless) {
    std::string out;
    out.reserve(value.length());
    bool ok = true;
    for (wxUniChar ch : value) {
        const int b = UnicodeToCp1250(static_cast<wchar_t>(ch.GetValue()));
        if (b < 0) {
            out.push_back('?');
            ok = false;
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    if (lossless) *lossless = ok;
    return out;
}

// Accepts LF and CRLF endings. "a\r\nb" gives "a" and "b", so a last line without an ending still
// counts, while "a\n" gives just "a" with no empty line after it.
bool LineReader::ReadLine(std::string& line) {
    if (m_pos >= m_data.size()) return false;
    const size_t eol = m_data.find('\n', m_pos);
    size_t end = eol == std::string::npos ? m_data.size() : eol;
    const size_t next = eol == std::string::npos ? m_data.size() : eol + 1;
    // The check against m_pos keeps an empty line from looking at the character before its own
    // start.
    if (end > m_pos && m_data[end - 1] == '\r') --end;
    line.assign(m_data, m_pos, end - m_pos);
    m_pos = next;
    return true;
}

// The reader gets its own copy of the data, so the returned lines do not depend on the caller's
// buffer.
std::vector<std::string> LineReader::SplitLines(std::string_view data) {
    LineReader reader{std::string(data)};
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

void LineWriter::WriteLine(std::string_view line) {
    m_data.append(line);
    // Written with CRLF, which ReadLine strips again.
    m_data.append("\r\n");
}

// A conversion that cannot be carried out is copied to the output as it stands, so a bad format
// shows up in the text instead of failing. `next` is the argument to be used by the following
// conversion.
std::string FormatV(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        const size_t start = i;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        Spec spec;
        size_t j = i + 1;
        for (; j < format.size(); ++j) {
            const char f = format[j];
            if (f == '-') spec.left = true;
            else if (f == '0') spec.zero = true;
            else if (f == '+') spec.plus = true;
            else if (f == ' ') spec.space = true;
            else if (f == '#') spec.alt = true;
            else break;
        }
        if (j < format.size() && IsDigit(format[j])) {
            spec.width = 0;
            while (j < format.size() && IsDigit(format[j])) spec.width = spec.width * 10 + (format[j++] - '0');
        }
        if (j < format.size() && format[j] == '.') {
            ++j;
            // A point without digits means precision 0, as in printf.
            spec.precision = 0;
            while (j < format.size() && IsDigit(format[j])) spec.precision = spec.precision * 10 + (format[j++] - '0');
        }
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h')) ++j;
        // Length letters were skipped above because the argument carries its own type. A format
        // that ends inside a conversion is copied from its '%' on.
        if (j >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        spec.conv = format[j];
        i = j;
        // With the arguments used up, the conversion stays in the text: "%d %d" with the single
        // argument 5 gives "5 %d".
        if (next >= args.size()) {
            out.append(format.substr(start, j - start + 1));
            continue;
        }
        const FormatArg& arg = args[next++];
        switch (spec.conv) {
        case 'd': case 'i': case 'u': case 'x': case 'X':
            // A string under an integer conversion leaves the conversion text in place, yet the
            // argument counts as used, so later ones stay aligned.
            if (std::holds_alternative<std::string_view>(arg)) out.append(format.substr(start, j - start + 1));
            else FormatInteger(out, spec, arg);
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': {
            double v = 0;
            if (auto d = std::get_if<double>(&arg)) v = *d;
            else if (auto l = std::get_if<long long>(&arg)) v = static_cast<double>(*l);
            else if (auto u = std::get_if<unsigned long long>(&arg)) v = static_cast<double>(*u);
            else {
                out.append(format.substr(start, j - start + 1));
                break;
            }
            // Safe to merge because digits look the same in both; infinity and NaN thus come out
            // in small letters under %F.
            if (spec.conv == 'F') spec.conv = 'f';
            FormatFloating(out, spec, v);
            break;
        }
        case 'c': {
            // Shown when the argument is not an integer.
            char ch = '?';
            if (auto l = std::get_if<long long>(&arg)) ch = static_cast<char>(*l);
            else if (auto u = std::get_if<unsigned long long>(&arg)) ch = static_cast<char>(*u);
            Pad(out, std::string_view(&ch, 1), spec, false);
            break;
        }
        case 's': {
            std::string_view s;
            // A number under %s leaves `s` empty, so only the width padding is written.
            if (auto p = std::get_if<std::string_view>(&arg)) s = *p;
            // Precision limits the length in bytes: "%.2s" prints "abc" as "ab".
            if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < s.size()) s = s.substr(0, spec.precision);
            Pad(out, s, spec, false);
            break;
        }
        default:
            out.append(format.substr(start, j - start + 1));
            // An unknown conversion gives its argument back, so "%y %d" with the argument 5 gives
            // "%y 5".
            --next;
            break;
        }
    }
    return out;
}

// Returns the number of stored values, or -1 when the input ends before the first conversion could
// begin. Values stored before a mismatch stay in their targets.
int ScanV(std::string_view input, std::string_view format, const ScanTarget* targets, size_t count) {
    size_t in = 0;
    size_t next = 0;
    int assigned = 0;
    bool converted = false;  // whether any conversion was attempted on available input
    for (size_t f = 0; f < format.size(); ++f) {
        const char fc = format[f];
        // White space in the format matches any amount in the input, including none.
        if (IsSpace(fc)) {
            while (in < input.size() && IsSpace(input[in])) ++in;
            continue;
        }
        if (fc != '%' || (f + 1 < format.size() && format[f + 1] == '%')) {
            if (fc == '%') ++f;
            while (fc == '%' && in < input.size() && IsSpace(input[in])) ++in;
            // "%%" skips white space before this test, as scanf does; an ordinary character has to
            // match at once.
            if (in >= input.size()) return converted || assigned ? assigned : -1;
            if (input[in] != format[f]) return assigned;
            ++in;
            continue;
        }
        size_t j = f + 1;
        // A starred conversion reads its field but uses no target and is not counted.
        bool skip = false;
        if (j < format.size() && format[j] == '*') {
            skip = true;
            ++j;
        }
        int width = -1;
        if (j < format.size() && IsDigit(format[j])) {
            width = 0;
            while (j < format.size() && IsDigit(format[j])) width = width * 10 + (format[j++] - '0');
        }
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h')) ++j;
        if (j >= format.size()) return assigned;
        const char conv = format[j];
        f = j;
        // %c takes the very next character, even a blank.
        if (conv != 'c')
            while (in < input.size() && IsSpace(input[in])) ++in;
        if (in >= input.size()) return converted || assigned ? assigned : -1;
        // Set before the field is examined and for starred conversions too: "%*d %d" on "5"
        // returns 0, not -1.
        converted = true;
        std::string_view field = input.substr(in);
        // Cutting the field first makes the width hold for the number readers as well: "%2d%d" on
        // "1234" reads 12 and 34.
        if (width > 0 && static_cast<size_t>(width) < field.size()) field = field.substr(0, width);

        const ScanTarget* target = nullptr;
        if (!skip) {
            // Running out of targets ends the scan with what has been stored so far.
            if (next >= count) return assigned;
            target = &targets[next];
        }
        switch (conv) {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': {
            long long v = 0;
            // Base 0 lets %i detect the base from the prefix: "0x1F" gives 31 and "010" gives 8,
            // whereas %d reads "010" as 10.
            const int base = conv == 'd' || conv == 'u' ? 10 : conv == 'i' ? 0 : conv == 'o' ? 8 : 16;
            const size_t used = ConvertInteger(field, base, v);
            if (used == 0) return assigned;
            in += used;
            if (target) {
                // Integers may also go into floating targets. A string or char target ends the
                // scan with nothing stored.
                if (auto p = std::get_if<int*>(target)) **p = static_cast<int>(v);
                else if (auto pu = std::get_if<unsigned*>(target)) **pu = static_cast<unsigned>(v);
                else if (auto pl = std::get_if<long*>(target)) **pl = static_cast<long>(v);
                else if (auto pf = std::get_if<float*>(target)) **pf = static_cast<float>(v);
                else if (auto pd = std::get_if<double*>(target)) **pd = static_cast<double>(v);
                else return assigned;
                ++next;
                ++assigned;
            }
            break;
        }
        case 'f': case 'e': case 'g': case 'E': case 'G': case 'F': {
            double v = 0;
            const size_t used = DecimalLength(field);
            if (used == 0 || !ConvertDecimal(field.substr(0, used), v)) return assigned;
            in += used;
            if (target) {
                // A value the target cannot hold does not parse: it would be no number there.
                if (auto pf = std::get_if<float*>(target)) {
                    // 1e39 is refused for a float target but accepted for a double.
                    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return assigned;
                    **pf = static_cast<float>(v);
                } else if (auto pd = std::get_if<double*>(target)) {
                    if (!std::isfinite(v)) return assigned;
                    **pd = v;
                } else if (auto p = std::get_if<int*>(target)) {
                    // The bounds are one wider than int because the cast drops the fraction:
                    // 2147483647.5 still fits and is stored as 2147483647.
                    if (!(v > double(INT_MIN) - 1.0 && v < double(INT_MAX) + 1.0)) return assigned;
                    **p = static_cast<int>(v);
                } else {
                    return assigned;
                }
                ++next;
                ++assigned;
            }
            break;
        }
        case 's': {
            size_t used = 0;
            while (used < field.size() && !IsSpace(field[used])) ++used;
            if (used == 0) return assigned;
            if (target) {
                if (auto ps = std::get_if<std::string*>(target)) (*ps)->assign(field.substr(0, used));
                else return assigned;
                ++next;
                ++assigned;
            }
            in += used;
            break;
        }
        case 'c': {
            // Takes a single character whatever width was given.
            if (target) {
                if (auto pc = std::get_if<char*>(target)) **pc = field[0];
                else if (auto ps = std::get_if<std::string*>(target)) (*ps)->assign(1, field[0]);
                else return assigned;
                ++next;
                ++assigned;
            }
            ++in;
            break;
        }
        // Bracket sets and other conversions not handled above end the scan here.
        default:
            return assigned;
        }
    }
    return assigned;
}

// These read what Scan reads with "%d" and "%f", without its general machinery: catalogues
// and documents parse numbers by the hundred thousand.
bool ParseInt(std::string_view input, int& value) {
    long long v = 0;
    // Decimal only, with trailing text ignored: " 12abc" gives 12 and "010" gives 10. `value` is
    // not touched on failure.
    if (ConvertInteger(SkipSpace(input), 10, v) == 0) return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseDouble(std::string_view input, double& value) {
    double v = 0;
    // The finite check turns away numbers beyond the range, such as 1e400, and `value` keeps what
    // it held.
    if (!ConvertDecimal(SkipSpace(input), v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseFloat(std::string_view input, float& value) {
    double v = 0;
    // The limit is tested while the number is still a double, before the narrowing cast.
    if (!ConvertDecimal(SkipSpace(input), v) || !(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
    value = static_cast<float>(v);
    return true;
}

// Text that is no number gives 0, because ParseDouble leaves `v` alone when it fails; a caller who
// must tell that from a real 0 needs ParseDouble.
double ToDouble(std::string_view input) {
    double v = 0;
    ParseDouble(input, v);
    return v;
}

// Gives 0 on failure in the same way, through ParseInt.
int ToInt(std::string_view input) {
    int v = 0;
    ParseInt(input, v);
    return v;
}

// Returns a view into the caller's characters, so it is valid only as long as they are. Unlike
// IsSpace, it does not strip vertical tabs and form feeds.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

}  // namespace text
