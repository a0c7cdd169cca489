/*
 * Passes each line that names an appearance or a face set to a new node, which reads on from the
 * same input.
 */
#include "scene3d/CVrmlShape.h"

#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

void CVrmlShape::Read(CVrmlInput& in) {
    CVrmlNodeLines lines(in);
    while (lines.Next()) {
        if (VrmlContains(lines.Line(), "Appearance"))
            in.NewRecord(appearance, this).Read(in);
        else if (VrmlContains(lines.Line(), "IndexedFaceSet"))
            in.NewRecord(geometry).Read(in);
        if (lines.Done()) return;
    }
}
