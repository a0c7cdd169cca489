/*
 * Holds the shared folder paths and words the message for missing program data. SetAppFolderSource
 * has to run first, since MissingDataMessage picks its wording from the two values stored there.
 */
#include "resources/Folders.h"

wxString g_strAppFolder;
wxString g_strTexturesFolder;
wxString g_strPreviewsFolder;
wxString g_strObjectsFolder;
wxString g_strImportFolder;

namespace {
wxString s_strSettingsFile;
bool s_bAppFolderNamed = false;
}  // namespace

void SetAppFolderSource(const wxString& settingsFile, bool named) {
    s_strSettingsFile = settingsFile;
    s_bAppFolderNamed = named;
}

wxString MissingDataMessage(const wxString& file) {
    wxString text = wxString::FromUTF8("Nie znaleziono pliku ") + file + ".\n";
    if (s_bAppFolderNamed) {
        // The folder is read when the message is built, so it shows the current g_strAppFolder,
        // not the one at start-up.
        text += wxString::FromUTF8("Brak danych programu w folderze ") + g_strAppFolder +
                wxString::FromUTF8(", który wskazuje wartość „app path” w pliku ustawień ") + s_strSettingsFile + ".";
    } else {
        text += wxString::FromUTF8("Brak danych programu w folderze ") + g_strAppFolder +
                wxString::FromUTF8(" (folderze, z którego uruchomiono program): plik ustawień ") + s_strSettingsFile +
                wxString::FromUTF8(" nie podaje wartości „app path”.");
    }
    return text;
}
