// Reads a VRML 2.0 model (".wrl", also the one unpacked from a ".wrc") into its list of
// shapes. Not a general VRML parser: it reads the files the program's models come as, line
// by line, finds nodes by the words on a line and follows nesting only by braces in the first
// column; lines it does not understand are passed over. While it reads, the load progress (a
// bar, when one is shown) follows its place in the file.
#pragma once

#include "scene3d/CVrmlInput.h"
#include "scene3d/CVrmlShape.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class CVrmlReader {
public:
    using ShapeList = std::vector<std::unique_ptr<CVrmlShape>>;

    CVrmlReader() = default;
    ~CVrmlReader();
    CVrmlReader(const CVrmlReader&) = delete;
    CVrmlReader& operator=(const CVrmlReader&) = delete;

    // Every shape of the file, in file order, in place of the shapes held before. False, with
    // no shapes, when the file cannot be opened or read to its end, or when it holds more
    // than a model may (CVrmlInput::kMaxCells).
    bool ReadFile(const wxString& path);
    // Deletes every shape with all its nodes.
    void DeleteShapes();

    const ShapeList& Shapes() const { return m_shapes; }

private:
    void ReadNextShape();

    CVrmlInput m_input;
    ShapeList m_shapes;
};
