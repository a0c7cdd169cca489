// Asks which compression a new film gets: full uncompressed frames or Motion JPEG at a
// quality. The answer starts from `compression` and is written back on OK.
#pragma once

#include "platform/avi/FrameEncoder.h"

class wxWindow;

namespace avi {

// False when the user cancels.
bool ChooseCompression(wxWindow* parent, Compression& compression);

}  // namespace avi
