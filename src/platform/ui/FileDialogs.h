// What a file dialog was closed with.
#pragma once

#include <wx/string.h>

class wxFileDialog;

namespace ui {

// The chosen file as its folder and name. GTK's dialog gives those whether the user chose or
// a test answered it (wxTEST_DIALOG); its GetPath stays empty in the second case.
wxString ChosenFile(const wxFileDialog& dialog);

}  // namespace ui
