// What the catalogue keeps in memory for one species: enough to list and find it, and where
// the rest of its line starts.
#pragma once

#include "platform/text/Text.h"

#include <wx/string.h>

#include <cstddef>
#include <string_view>

struct PlantCatalogEntry {
    int m_nId = 0;
    size_t m_nOffset = 0;  // byte offset of the line's fourth column
    // The names' code page 1250 bytes, held by the catalogue until its next LoadIndex: a
    // catalogue of many thousand species lists them without a text of its own for each.
    std::string_view m_latinName;
    std::string_view m_polishName;
    unsigned char m_bSeasonalPictures = 0;
    int m_bNative = 0;

    wxString LatinName() const { return text::FromCp1250(m_latinName); }
    wxString PolishName() const { return text::FromCp1250(m_polishName); }
};
