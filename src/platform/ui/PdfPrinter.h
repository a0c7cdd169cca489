// Prints a wxPrintout into a PDF file, the way a printer would run it: prepared, its pages
// asked for, begun, each page drawn, ended. The printout sees a printer of `dpi` dots per inch
// on the paper of `data` (A4 when it names none); its drawing context is a vector context, so
// lines and text stay sharp at any magnification. False, with no file left, when the file
// cannot be written or the printout refuses to begin.
#pragma once

#include <wx/string.h>

class wxPrintData;
class wxPrintout;

namespace ui {

bool PrintToPdf(wxPrintout& printout, const wxPrintData& data, const wxString& path, int dpi = 300);

}  // namespace ui
