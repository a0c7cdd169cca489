// What the catalogue keeps in memory for one species: enough to list and find it, and where
// the rest of its line starts.
#pragma once

#include <wx/string.h>

#include <cstddef>

struct PlantCatalogEntry {
    int m_nId = 0;
    size_t m_nOffset = 0;  // byte offset of the line's fourth column
    wxString m_strLatinName;
    wxString m_strPolishName;
    unsigned char m_bSeasonalPictures = 0;
    int m_bNative = 0;
};
