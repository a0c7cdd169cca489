// The ImageTexture node of an appearance. The url is kept as the file writes it (a name
// relative to the model's folder, with the file's separators); whoever loads the texture
// resolves it.
#pragma once

#include <wx/string.h>

class CVrmlInput;
struct CVrmlShape;

struct CVrmlImageTexture {
    explicit CVrmlImageTexture(CVrmlShape* owner) : pOwner(owner) {}

    // The url comes from the line after a "url" line that follows the "ImageTexture" line.
    void Read(CVrmlInput& in);

    wxString url;
    int repeatS = 1;
    int repeatT = 1;
    CVrmlShape* pOwner;
};
