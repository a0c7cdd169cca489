/*
 * Packs nine loose floats into three vectors, in argument order, and hands them to a new shared
 * wrap.
 */
#include "platform/rm/Root.h"

namespace rm {

WrapPtr Root::CreateWrap(WrapType type, const FramePtr&, float ox, float oy, float oz, float dx, float dy,
                         float dz, float ux, float uy, float uz, float ou, float ov, float su, float sv) const {
    return std::make_shared<Wrap>(type, Vector(ox, oy, oz), Vector(dx, dy, dz), Vector(ux, uy, uz), ou, ov, su, sv);
}

}  // namespace rm
