/*
 * Fills a shape from its node's lines, handing the input to a new appearance or face set when a
 * line names one. A second one of either kind replaces the first.
 */
#include "scene3d/CVrmlShape.h"

#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

void CVrmlShape::Read(CVrmlInput& in) {
    CVrmlNodeLines lines(in);
    while (lines.Next()) {
        if (VrmlContains(lines.Line(), "Appearance")) {
            in.SpendRecord();
            appearance = std::make_unique<CVrmlAppearance>(this);
            appearance->Read(in);
        } else if (VrmlContains(lines.Line(), "IndexedFaceSet")) {
            in.SpendRecord();
            geometry = std::make_unique<CVrmlIndexedFaceSet>();
            geometry->Read(in);
        }
        if (lines.Done()) return;
    }
}
