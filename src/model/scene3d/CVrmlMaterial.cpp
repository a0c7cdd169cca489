/*
 * Fills a material from the lines of its node. Read takes the lines in turn, lets a DEF or USE
 * header set the name and the shared table of definitions, and passes lines to ReadValue, which
 * finds a value by its word.
 */
#include "scene3d/CVrmlMaterial.h"

#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

#include <algorithm>

void CVrmlMaterial::Read(CVrmlInput& in) {
    CVrmlNodeLines lines(in);
    while (lines.Next()) {
        wxString header;
        switch (VrmlParseNodeHeader(lines.Line(), header)) {
        case kVrmlDefinition:
            name = header;
            in.Defined().material.Define(header, this);
            // The header line itself is not searched for values; reading goes on with the line
            // after it.
            if (!lines.Next()) return;
            break;
        case kVrmlUse:
            // Without a definition earlier in the file the values stay as they are.
            if (const CVrmlMaterial* used = in.Defined().material.Use(header)) CopyValues(*used);
            name = header + "_USE";
            break;
        case kVrmlNoHeader:
            break;
        }
        ReadValue(lines.Line());
        if (lines.Done()) return;
    }
}

void CVrmlMaterial::CopyValues(const CVrmlMaterial& from) {
    // Only the six values are taken over; the name and the owner stay this material's own.
    ambientIntensity = from.ambientIntensity;
    std::copy(std::begin(from.diffuseColor), std::end(from.diffuseColor), diffuseColor);
    std::copy(std::begin(from.emissiveColor), std::end(from.emissiveColor), emissiveColor);
    shininess = from.shininess;
    std::copy(std::begin(from.specularColor), std::end(from.specularColor), specularColor);
    transparency = from.transparency;
}

void CVrmlMaterial::ReadValue(const std::string& line) {
    struct Field {
        const char* word;
        float* values;
        int count;
    };
    const Field fields[] = {
        {"ambientIntensity", &ambientIntensity, 1}, {"diffuseColor", diffuseColor, 3},
        {"emissiveColor", emissiveColor, 3},        {"shininess", &shininess, 1},
        {"specularColor", specularColor, 3},        {"transparency", &transparency, 1},
    };
    for (const Field& field : fields) {
        // The first word of the table found on the line wins and ends the search, so "shininess
        // 0.2 transparency 0.5" sets shininess alone.
        if (!VrmlContains(line, field.word)) continue;
        VrmlScanFloats(VrmlAfter(line, field.word), field.values, field.count);
        return;
    }
}
