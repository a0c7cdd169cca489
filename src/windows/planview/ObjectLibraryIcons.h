// The pictures of the object library's category buttons, drawn in code.
#pragma once

#include <wx/bitmap.h>

namespace objlib {

wxBitmap CategoryIcon(int index, int size);

}  // namespace objlib
