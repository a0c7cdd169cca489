// What the plants' collision test needs of a road, wall or hedge: its two edge lines, one
// point per centre point, in metres from the plot centre. The road and the wall implement it
// beside CPlanElement.
#pragma once

#include "elements/CPointF.h"

class CBandEdges {
public:
    virtual ~CBandEdges() = default;

    virtual const CPointFArray& GetLeftEdge() const = 0;
    virtual const CPointFArray& GetRightEdge() const = 0;
};
