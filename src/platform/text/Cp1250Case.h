// Lower-casing as the code page 1250 table does it: the letters of the code page fold (so
// Polish capitals do too), everything else stays as it is.
#pragma once

#include <wx/string.h>

namespace text {

// The lower-case byte of one code page 1250 byte.
unsigned char LowerCp1250Byte(unsigned char byte);

// `value` with each character folded through the code page's table; characters outside the
// code page are left alone.
wxString LowerCp1250(const wxString& value);

}  // namespace text
