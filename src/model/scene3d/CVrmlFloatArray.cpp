/*
 * Fills a number list for colours, points or texture points through one shared loop. A DEF header
 * registers the node for later use, a USE header appends a copy of an earlier node's values, and a
 * matching line starts the array itself.
 */
#include "scene3d/CVrmlFloatArray.h"

#include "scene3d/CVrmlInput.h"
#include "scene3d/VrmlSyntax.h"

namespace {

// The test for the line before the numbers: the whole line must equal "{color", while "{point" may
// stand anywhere in it.
enum class ArrayStart { ExactColor, ContainsPoint };

// `defined` holds the input's definitions of this kind of node.
// `texturePoints` starts the depth at 1 and lowers it after a header.
void ReadFloatNode(CVrmlFloatArray& node, CVrmlInput& in, CVrmlInput::DefinedNodes<CVrmlFloatArray>& defined,
                   ArrayStart start,
                   bool texturePoints) {
    CVrmlNodeLines lines(in, texturePoints ? 1 : 0);
    while (lines.Next()) {
        wxString header;
        switch (VrmlParseNodeHeader(lines.Line(), header)) {
        case kVrmlDefinition:
            node.name = header;
            // Registered by pointer before its values are read, so a later USE sees the finished
            // list.
            defined.Define(header, &node);
            if (texturePoints) lines.Lower();
            // The header line is used up, so the array test below looks at the line after it.
            if (!lines.Next()) return;
            break;
        case kVrmlUse:
            // Without a definition earlier in the file there is nothing to copy.
            if (const CVrmlFloatArray* used = defined.Use(header)) VrmlAppendCopy(in, used->values, node.values);
            // A USE of "p" leaves the name "p_USE"; the name is set even when nothing could be
            // copied.
            node.name = header + "_USE";
            if (texturePoints) lines.Lower();
            break;
        case kVrmlNoHeader:
            break;
        }
        const std::string& line = lines.Line();
        if (start == ArrayStart::ExactColor ? line == "{color" : VrmlContains(line, "{point"))
            VrmlReadFloatArray(in, node.values);
        if (lines.Done()) return;
    }
}

}  // namespace

void CVrmlColor::Read(CVrmlFloatArray& node, CVrmlInput& in) {
    ReadFloatNode(node, in, in.Defined().color, ArrayStart::ExactColor, false);
}

void CVrmlCoordinate::Read(CVrmlFloatArray& node, CVrmlInput& in) {
    ReadFloatNode(node, in, in.Defined().coord, ArrayStart::ContainsPoint, false);
}

void CVrmlTextureCoordinate::Read(CVrmlFloatArray& node, CVrmlInput& in) {
    ReadFloatNode(node, in, in.Defined().texCoord, ArrayStart::ContainsPoint, true);
}
