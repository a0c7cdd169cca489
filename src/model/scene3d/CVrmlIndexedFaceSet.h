// The geometry of a shape: points, texture points and colours with their index lists, each
// null when the file gives none, and the face set's flags.
#pragma once

#include "scene3d/CVrmlFloatArray.h"
#include "scene3d/CVrmlIndexArray.h"

#include <wx/string.h>

#include <memory>
#include <string>

class CVrmlInput;

struct CVrmlIndexedFaceSet {
    // Its fields are found by whole lines ("{color", "coord", "{coord", "texCoord", the three
    // index list names) and by the first word of a line (the flags and "creaseAngle").
    void Read(CVrmlInput& in);

    wxString name = "geometry";
    std::unique_ptr<CVrmlFloatArray> color;
    std::unique_ptr<CVrmlFloatArray> coord;
    std::unique_ptr<CVrmlFloatArray> texCoord;
    int ccw = 1;
    std::unique_ptr<CVrmlIndexArray> colorIndex;
    int colorPerVertex = 1;
    int convex = 1;
    int solid = 1;
    std::unique_ptr<CVrmlIndexArray> coordIndex;
    std::unique_ptr<CVrmlIndexArray> texCoordIndex;
    float creaseAngle = 0.0f;

private:
    void ReadField(const std::string& line);
};
