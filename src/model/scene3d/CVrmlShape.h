// One Shape node of a VRML file: its appearance and its geometry, each null when the file
// gives none.
#pragma once

#include "scene3d/CVrmlAppearance.h"
#include "scene3d/CVrmlIndexedFaceSet.h"

#include <wx/string.h>

#include <memory>

class CVrmlInput;

struct CVrmlShape {
    // From the line after "Shape" on to the shape's closing brace: a line with "Appearance"
    // starts the appearance, one with "IndexedFaceSet" the geometry.
    void Read(CVrmlInput& in);

    std::unique_ptr<CVrmlAppearance> appearance;
    std::unique_ptr<CVrmlIndexedFaceSet> geometry;
    wxString name = "shape";
};
