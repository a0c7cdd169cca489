/*
 * Looks each codec up before adding it, with JPEG standing for the whole set.
 */
#include "platform/resources/ImageHandlers.h"

#include <wx/image.h>

namespace resources {

void EnsureImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP)) wxImage::AddHandler(new wxBMPHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
}

}  // namespace resources
