// Texture-coordinate wrap. Only the flat kind exists: in the mesh's own coordinates,
// u = su * x' - ou and v = sv * y' - ov, where x' and y' are the point's coordinates along the
// wrap's x and y axes (x = up x dir, y = up made perpendicular to dir) from its origin.
#pragma once

#include "platform/rm/Object.h"
#include "platform/rm/Types.h"
#include "platform/rm/Vector.h"

#include <memory>

namespace rm {

class Mesh;
class MeshBuilder;

class Wrap : public Object {
public:
    Wrap(WrapType type, const Vector& origin, const Vector& direction, const Vector& up, float ou,
         float ov, float su, float sv);

    void Apply(Mesh& mesh) const;
    void Apply(MeshBuilder& builder) const;
    // The coordinates the wrap gives a point.
    void Coordinates(const Vector& p, float& u, float& v) const;

private:
    WrapType m_type;
    Vector m_origin;
    Vector m_xAxis;
    Vector m_yAxis;
    float m_ou, m_ov, m_su, m_sv;
};

using WrapPtr = std::shared_ptr<Wrap>;

}  // namespace rm
