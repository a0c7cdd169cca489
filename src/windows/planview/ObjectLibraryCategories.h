// The object library's thirteen categories: the folder each lists, its files, and whether a
// model dropped from it lies flat on the plot for the collision tests; and the rules of its
// thumbnails and of the drag.
#pragma once

#include <wx/string.h>

namespace objlib {

constexpr int kCategoryCount = 13;
constexpr int kImportedCategory = 12;
constexpr int kThumbnailSize = 64;

struct Category {
    int buttonId;
    const char* tooltip;   // UTF-8
    const char* folder;    // below the objects folder; empty for the import folder
    bool flatDrop;
};

const Category& CategoryAt(int index);
// The folder a category lists, with '/' separators and no trailing one.
wxString CategoryFolder(int index);
wxString CategoryWildcard(int index);
// The model's own thumbnail: the path with its last three letters made "bmp".
wxString ThumbnailPath(const wxString& modelPath);
// The picture shown when the model has none of its own.
wxString FallbackThumbnailPath(int index);
// The list shows the last file first: item `item` of `count` is file count - item - 1.
int FileIndexOfItem(int count, int item);

}  // namespace objlib
