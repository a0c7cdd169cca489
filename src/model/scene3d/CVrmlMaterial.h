// The Material node of an appearance. A value the file does not give stays 0.
#pragma once

#include <wx/string.h>

#include <string>

class CVrmlInput;
struct CVrmlShape;

struct CVrmlMaterial {
    explicit CVrmlMaterial(CVrmlShape* owner) : pOwner(owner) {}

    // From the node's lines on to its closing brace. "DEF" names this material for a later
    // "USE", which copies the values of the material of its name, or of the one defined last
    // in the file when no material has that name.
    void Read(CVrmlInput& in);

    float ambientIntensity = 0.0f;
    float diffuseColor[3] = {};
    float emissiveColor[3] = {};
    float shininess = 0.0f;
    float specularColor[3] = {};
    float transparency = 0.0f;
    // "material"; the DEF name; or the USE name followed by "_USE".
    wxString name = "material";
    CVrmlShape* pOwner;

private:
    void CopyValues(const CVrmlMaterial& from);
    void ReadValue(const std::string& line);
};
