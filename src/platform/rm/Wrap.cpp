/*
 * Projects points onto the plane of the wrap's two axes to get texture coordinates, and writes
 * them into each vertex of a mesh or a mesh builder. Both Apply overloads go through Coordinates,
 * so they give equal results for equal positions.
 */
#include "platform/rm/Wrap.h"

#include "platform/rm/Matrix.h"
#include "platform/rm/Mesh.h"
#include "platform/rm/MeshBuilder.h"

namespace rm {

Wrap::Wrap(WrapType type, const Vector& origin, const Vector& direction, const Vector& up, float ou,
           float ov, float su, float sv)
    : m_type(type), m_origin(origin), m_ou(ou), m_ov(ov), m_su(su), m_sv(sv) {
    const Matrix axes = Matrix::Orientation(direction, up);
    m_xAxis = axes.Row(0);
    m_yAxis = axes.Row(1);
}

void Wrap::Coordinates(const Vector& p, float& u, float& v) const {
    const Vector d = p - m_origin;
    // The offset is subtracted after scaling, so it is in texture units: su = 0.5, x' = 4 and ou =
    // 1 give u = 1.
    u = m_su * Dot(d, m_xAxis) - m_ou;
    v = m_sv * Dot(d, m_yAxis) - m_ov;
}

void Wrap::Apply(Mesh& mesh) const {
    for (unsigned g = 0; g < mesh.GetGroupCount(); ++g) {
        Mesh::Group* group = mesh.GetGroup(static_cast<int>(g));
        for (Vertex& vertex : group->vertices) Coordinates(vertex.position, vertex.tu, vertex.tv);
    }
}

void Wrap::Apply(MeshBuilder& builder) const {
    for (unsigned i = 0; i < builder.GetVertexCount(); ++i) {
        float u, v;
        Coordinates(builder.GetVertex(i), u, v);
        builder.SetTextureCoordinates(i, u, v);
    }
}

}  // namespace rm
