#include "scene3d/SelectionBox.h"

#include <cmath>
#include <vector>

namespace selectionbox {

namespace {

rm::Vector Axis(int i, float length) {
    rm::Vector v;
    (i == 0 ? v.x : i == 1 ? v.y : v.z) = length;
    return v;
}

// A prism from `a` along axis `axis` for `length`, its cross-section a triangle of radius r
// in the plane of the two other axes.
void AddPrism(rm::MeshBuilder& builder, const rm::Vector& a, int axis, float length, float r) {
    const rm::Vector along = Axis(axis, length);
    const rm::Vector u = Axis((axis + 1) % 3, 1.0f);
    const rm::Vector v = Axis((axis + 2) % 3, 1.0f);
    rm::Vector vertices[6];
    rm::Vector normals[3];
    for (int k = 0; k < 3; ++k) {
        const float angle = k * 2.0943951f;
        const rm::Vector out = u * std::cos(angle) + v * std::sin(angle);
        vertices[k] = a + out * r;
        vertices[k + 3] = a + along + out * r;
        // The side between corner k and k + 1 faces halfway between them.
        const float middle = angle + 1.0471976f;
        normals[k] = u * std::cos(middle) + v * std::sin(middle);
    }
    std::vector<unsigned> faces;
    for (unsigned k = 0; k < 3; ++k) {
        const unsigned n = (k + 1) % 3;
        const unsigned quad[2][3] = {{k, n, n + 3}, {k, n + 3, k + 3}};
        for (const auto& tri : quad) {
            faces.push_back(3);
            for (unsigned corner : tri) {
                faces.push_back(corner);
                faces.push_back(k);
            }
        }
    }
    faces.push_back(0);
    builder.AddFaces(6, vertices, 3, normals, faces.data());
}

}  // namespace

float EdgeRadius(const rm::Box& box) { return rm::Length(box.max - box.min) / 60.0f; }

rm::MeshBuilderPtr Build(const rm::Box& box) {
    auto builder = std::make_shared<rm::MeshBuilder>();
    const float r = EdgeRadius(box);
    const rm::Vector size = box.max - box.min;
    const float lengths[3] = {size.x, size.y, size.z};
    for (int axis = 0; axis < 3; ++axis) {
        // The four edges along this axis start at the corners spanned by the other two.
        for (int corner = 0; corner < 4; ++corner) {
            rm::Vector start = box.min;
            if (corner & 1) start += Axis((axis + 1) % 3, lengths[(axis + 1) % 3]);
            if (corner & 2) start += Axis((axis + 2) % 3, lengths[(axis + 2) % 3]);
            AddPrism(*builder, start, axis, lengths[axis], r);
        }
    }
    builder->SetColorRGB(1.0f, 1.0f, 1.0f);
    auto material = std::make_shared<rm::Material>(5.0f);
    material->SetEmissive(1.0f, 0.0f, 0.0f);
    material->SetAmbient(1.0f, 0.9f, 0.0f);
    builder->SetMaterial(material);
    return builder;
}

}  // namespace selectionbox
