// The numbers of a Color, Coordinate or TextureCoordinate node in file order: r g b per
// colour, x y z per point, s t per texture point. The three nodes share this record and
// differ only in how their reader finds the array.
#pragma once

#include <wx/string.h>

#include <vector>

class CVrmlInput;

struct CVrmlFloatArray {
    explicit CVrmlFloatArray(const wxString& nodeName) : name(nodeName) {}

    // "color", "coord" or "texcoord"; the DEF name; or the USE name followed by "_USE".
    wxString name;
    std::vector<float> values;
};

// The array follows a line that is exactly "{color".
struct CVrmlColor {
    static void Read(CVrmlFloatArray& node, CVrmlInput& in);
};

// The array follows a line that contains "{point".
struct CVrmlCoordinate {
    static void Read(CVrmlFloatArray& node, CVrmlInput& in);
};

// As a coordinate, but its first line is taken for the node's header: it reads on until the
// node's closing brace even when that line is not one.
struct CVrmlTextureCoordinate {
    static void Read(CVrmlFloatArray& node, CVrmlInput& in);
};
