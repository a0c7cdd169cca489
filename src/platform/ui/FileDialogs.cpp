/*
 * Rebuilds the chosen path from folder and file name, falling back to GetPath when the name is
 * empty.
 */
#include "platform/ui/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace ui {

wxString ChosenFile(const wxFileDialog& dialog) {
    const wxString name = dialog.GetFilename();
    if (name.empty()) return dialog.GetPath();
    return wxFileName(dialog.GetDirectory(), name).GetFullPath();
}

}  // namespace ui
