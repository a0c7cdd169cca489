/*
 * Maps a category's index to its folder, file pattern and fallback thumbnail. The index is the row
 * in kCategories; kImportedCategory is the exception tested for, with the import folder in place
 * of one below the objects folder.
 */
#include "planview/ObjectLibraryCategories.h"

#include "resources/Folders.h"

namespace objlib {

namespace {

// The row order is the index, so inserting a row means adjusting kImportedCategory and
// kCategoryCount with it.
const Category kCategories[kCategoryCount] = {
    {1022, "Domy", "houses", true},
    {1023, "Szklarnie i altany", "ghouses", true},
    {1024, "Meble ogrodowe", "furniture", false},
    {1025, "Zabawki ogrodowe", "funstuff", false},
    {1026, "Ludzie i zwierzęta", "creatures", false},
    {1027, "Pojazdy", "vehicles", false},
    {1028, "Elementy aranżacyjne", "elements", false},
    {1029, "Obiekty ogrodowe", "other", false},
    {1162, "Obiekty wodne", "water", true},
    {1163, "Bryły", "solids", false},
    {1164, "Lampy", "lamps", false},
    {1165, "Zdjęcia", "photos", false},
    {1166, "Obiekty zaimportowane", "", true},
};

// A single slash stays, so a root folder does not become an empty path.
wxString WithoutTrailingSlash(wxString folder) {
    while (folder.length() > 1 && (folder.EndsWith("/") || folder.EndsWith("\\"))) folder.RemoveLast();
    return folder;
}

}  // namespace

const Category& CategoryAt(int index) {
    // An index out of range gets the first row, so the reference is valid for any int.
    return kCategories[index >= 0 && index < kCategoryCount ? index : 0];
}

wxString CategoryFolder(int index) {
    if (index == kImportedCategory) return WithoutTrailingSlash(g_strImportFolder);
    return WithoutTrailingSlash(g_strObjectsFolder) + "/" + CategoryAt(index).folder;
}

wxString CategoryWildcard(int index) { return index == kImportedCategory ? "*.wrl" : "*.wrc"; }

wxString ThumbnailPath(const wxString& modelPath) {
    // length() is unsigned, so subtracting 3 from a shorter path would wrap round.
    if (modelPath.length() < 3) return "bmp";
    return modelPath.Left(modelPath.length() - 3) + "bmp";
}

wxString FallbackThumbnailPath(int index) {
    return WithoutTrailingSlash(g_strObjectsFolder) + (index == kImportedCategory ? "/vrml.bmp" : "/null.bmp");
}

// With count 5, item 0 is file 4 and item 4 is file 0; the same sum turns a file index back into
// its item.
int FileIndexOfItem(int count, int item) { return count - item - 1; }

}  // namespace objlib
