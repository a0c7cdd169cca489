// What the document and the undo stack ask of the sky dome: its sky picture and the picture of
// the ground plane around the garden. The sky dome implements it.
#pragma once

#include <wx/string.h>

class CSkyTextures {
public:
    virtual ~CSkyTextures() = default;

    // A non-zero sky id goes onto the dome and into the document's sky id; a non-zero ground
    // id puts that picture of the resource pack onto the ground plane; 0 changes nothing.
    virtual void SetTextures(int skyId, int groundId) = 0;
    // The terrain picture of that name onto the ground plane; an empty name does nothing.
    virtual void SetGroundTexture(const wxString& name) = 0;
};
