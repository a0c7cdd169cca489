// The numbers of one index list of a face set (coordIndex, texCoordIndex, colorIndex) in file
// order, the -1 that ends each face included.
#pragma once

#include <wx/string.h>

#include <vector>

struct CVrmlIndexArray {
    explicit CVrmlIndexArray(const wxString& nodeName) : name(nodeName) {}

    wxString name;  // "coordindex", "texcoordindex" or "colorindex"
    std::vector<int> values;
};
