/*
 * Fills an appearance from its node's lines. A line with "material" or "texture" starts a child
 * that reads on from the same input; a repeated one replaces the earlier child.
 */
#include "scene3d/CVrmlAppearance.h"

#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

void CVrmlAppearance::Read(CVrmlInput& in) {
    CVrmlNodeLines lines(in);
    while (lines.Next()) {
        if (VrmlContains(lines.Line(), "material")) {
            in.SpendRecord();
            material = std::make_unique<CVrmlMaterial>(pOwner);
            material->Read(in);
        } else if (VrmlContains(lines.Line(), "texture")) {
            in.SpendRecord();
            texture = std::make_unique<CVrmlImageTexture>(pOwner);
            texture->Read(in);
        }
        if (lines.Done()) return;
    }
}
