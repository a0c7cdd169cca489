// An element block of a project file that this program cannot make into an element: a kind
// or type it has no class for, or a model whose file is missing or does not load. The block's
// lines, from "Object{" to its "}", are kept and written back as they were, in the block's
// place in the element order, so that saving the project loses nothing of it. It is not drawn,
// hit, selected or shown in 3D, and its element kind stays 0, so code that picks a class by
// the kind never takes it for one.
#pragma once

#include "elements/CPlanElement.h"

#include <string>
#include <vector>

class CKeptBlock : public CPlanElement {
public:
    // `lines` runs from "Object{" to the block's "}" line; `kind` and `type` are what the
    // block's second line says.
    CKeptBlock(std::vector<std::string> lines, int kind, int type);

    void Save(std::vector<std::string>& lines) override;

    int GetBlockKind() const { return m_nBlockKind; }
    int GetBlockType() const { return m_nBlockType; }
    const std::vector<std::string>& GetLines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    int m_nBlockKind;
    int m_nBlockType;
};
