// Something a frame can show: a mesh, or a mesh builder (drawn through the mesh it makes).
#pragma once

#include "platform/rm/Box.h"
#include "platform/rm/Object.h"

#include <memory>

namespace rm {

class Mesh;

class Visual : public Object {
public:
    // The mesh to draw and pick; null when there is nothing to show.
    virtual const Mesh* RenderMesh() const = 0;
    virtual Box GetBox() const = 0;
    // A deep copy.
    virtual std::shared_ptr<Visual> CloneVisual() const = 0;
};

using VisualPtr = std::shared_ptr<Visual>;

}  // namespace rm
