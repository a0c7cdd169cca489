/*
 * Works out the folder paths without storing anything: each missing setting gets a default, listed
 * in profileWrites for the caller to write.
 */
#include "app/FolderDerivation.h"

wxString SubFolder(const wxString& folder, const wxString& name) {
    // Avoids a doubled slash.
    if (folder.EndsWith("/")) return folder + name;
    return folder + "/" + name;
}

FolderLayout DeriveFolders(const std::function<wxString(const wxString&)>& pathSetting,
                           const wxString& currentDirectory) {
    FolderLayout f;
    f.app = pathSetting("app path");
    f.appFromSettings = !f.app.empty();
    if (!f.appFromSettings) {
        f.app = currentDirectory;
        f.profileWrites.emplace_back("app path", f.app);
    }
    auto derive = [&](const wxString& name, const wxString& base, const wxString& sub) {
        wxString value = pathSetting(name);
        if (value.empty()) {
            value = SubFolder(base, sub);
            f.profileWrites.emplace_back(name, value);
        }
        return value;
    };
    f.textures = derive("textures", f.app, "Tekstury");
    f.previews = derive("previews", f.app, "Obrazki");
    f.objects = derive("objects", f.app, "Obiekty");
    // Needs the objects folder first: with only "app path" set to "/opt/h", import becomes
    // "/opt/h/Obiekty/import".
    f.import = derive("import", f.objects, "import");
    return f;
}
