// The appearance of a shape: its material and its image texture, each null when the file
// gives none.
#pragma once

#include "scene3d/CVrmlImageTexture.h"
#include "scene3d/CVrmlMaterial.h"

#include <wx/string.h>

#include <memory>

class CVrmlInput;
struct CVrmlShape;

struct CVrmlAppearance {
    explicit CVrmlAppearance(CVrmlShape* owner) : pOwner(owner) {}

    void Read(CVrmlInput& in);

    std::unique_ptr<CVrmlMaterial> material;
    std::unique_ptr<CVrmlImageTexture> texture;
    wxString name = "Appearance";
    CVrmlShape* pOwner;
};
