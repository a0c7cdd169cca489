#include "platform/text/Cp1250Case.h"

#include "platform/text/Text.h"

namespace text {

unsigned char LowerCp1250Byte(unsigned char b) {
    if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 0x20);
    switch (b) {
        case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F:  // Š Ś Ť Ž Ź
            return static_cast<unsigned char>(b + 0x10);
        case 0xA3: return 0xB3;  // Ł
        case 0xA5: return 0xB9;  // Ą
        case 0xAA: return 0xBA;  // Ş
        case 0xAF: return 0xBF;  // Ż
        case 0xBC: return 0xBE;  // Ľ
        default: break;
    }
    // The accented capitals 0xC0-0xDE sit 0x20 below their small letters; 0xD7 is the
    // multiplication sign.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<unsigned char>(b + 0x20);
    return b;
}

wxString LowerCp1250(const wxString& value) {
    wxString lower;
    lower.reserve(value.length());
    for (wxUniChar ch : value) {
        const int byte = UnicodeToCp1250(static_cast<wchar_t>(ch.GetValue()));
        if (byte < 0) lower += ch;
        else lower += Cp1250ToUnicode(LowerCp1250Byte(static_cast<unsigned char>(byte)));
    }
    return lower;
}

}  // namespace text
