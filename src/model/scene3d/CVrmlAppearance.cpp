/*
 * Reads an appearance line by line, handing the shared input to a material or texture reader when
 * a line contains that word; "material" wins if both occur.
 */
#include "scene3d/CVrmlAppearance.h"

#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

void CVrmlAppearance::Read(CVrmlInput& in) {
    CVrmlNodeLines lines(in);
    while (lines.Next()) {
        if (VrmlContains(lines.Line(), "material"))
            in.NewRecord(material, pOwner).Read(in);
        else if (VrmlContains(lines.Line(), "texture"))
            in.NewRecord(texture, pOwner).Read(in);
        if (lines.Done()) return;
    }
}
