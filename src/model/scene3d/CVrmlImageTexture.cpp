/*
 * Picks the url and the two repeat flags out of a texture node, leaving the defaults for what the
 * file does not give.
 */
#include "scene3d/CVrmlImageTexture.h"

#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

void CVrmlImageTexture::Read(CVrmlInput& in) {
    CVrmlNodeLines lines(in);
    while (lines.Next()) {
        if (VrmlContains(lines.Line(), "ImageTexture")) {
            if (!lines.Next()) return;
            if (VrmlContains(lines.Line(), "url")) {
                if (!lines.NextUncounted()) return;
                url = VrmlText(VrmlQuoted(lines.Line()));
            }
        }
        // Without a "url" line, the line after "ImageTexture" is tested here too, so a repeat flag
        // there still counts.
        const std::string& line = lines.Line();
        if (VrmlContains(line, "repeatS")) repeatS = VrmlIsTrue(VrmlAfter(line, "repeatS")) ? 1 : 0;
        else if (VrmlContains(line, "repeatT")) repeatT = VrmlIsTrue(VrmlAfter(line, "repeatT")) ? 1 : 0;
        if (lines.Done()) return;
    }
}
