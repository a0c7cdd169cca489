/*
 * Reads a face set by matching each line against the known field names and passing the shared
 * input to the array reader for that field. Lines that match none are tried as flags.
 */
#include "scene3d/CVrmlIndexedFaceSet.h"

#include "platform/text/Text.h"
#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

namespace {

// A repeated list starts a new record, so its numbers replace the earlier ones instead of
// following them.
void ReadIndexArray(CVrmlInput& in, std::unique_ptr<CVrmlIndexArray>& slot, const char* name) {
    VrmlReadIntArray(in, in.NewRecord(slot, name).values);
}

}  // namespace

void CVrmlIndexedFaceSet::Read(CVrmlInput& in) {
    CVrmlNodeLines lines(in);
    while (lines.Next()) {
        const std::string& line = lines.Line();
        // Whole lines are compared because names overlap: a search for "coord" would also match
        // "coordIndex".
        if (line == "{color") {
            CVrmlColor::Read(in.NewRecord(color, "color"), in);
        } else if (line == "coord" || line == "{coord") {
            CVrmlCoordinate::Read(in.NewRecord(coord, "coord"), in);
        } else if (line == "texCoord") {
            CVrmlTextureCoordinate::Read(in.NewRecord(texCoord, "texcoord"), in);
        } else if (line == "texCoordIndex") {
            ReadIndexArray(in, texCoordIndex, "texcoordindex");
        } else if (line == "coordIndex") {
            ReadIndexArray(in, coordIndex, "coordindex");
        } else if (line == "colorIndex") {
            ReadIndexArray(in, colorIndex, "colorindex");
        } else {
            ReadField(line);
        }
        if (lines.Done()) return;
    }
}

// Splits a line into its first word and the rest: "ccw FALSE" sets ccw to 0. An unknown word
// changes nothing.
void CVrmlIndexedFaceSet::ReadField(const std::string& line) {
    std::string word;
    // A line without a word has no field to set.
    if (text::Scan(line, "%s", &word) != 1) return;
    const std::string_view rest = VrmlAfter(line, word);
    if (word == "ccw") ccw = VrmlIsTrue(rest) ? 1 : 0;
    else if (word == "convex") convex = VrmlIsTrue(rest) ? 1 : 0;
    else if (word == "solid") solid = VrmlIsTrue(rest) ? 1 : 0;
    else if (word == "colorPerVertex") colorPerVertex = VrmlIsTrue(rest) ? 1 : 0;
    else if (word == "creaseAngle") VrmlScanFloats(rest, &creaseAngle, 1);
}
