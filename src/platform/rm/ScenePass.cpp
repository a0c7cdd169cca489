/*
 * Turns a frame tree and a viewport into a draw list. The constructor must run first: it salvages
 * the old vertex arrays, fills in the view settings and collects the lights that the walk relies
 * on. The walk then sends opaque faces straight to their batches in the list, while blended ones
 * pile up in a side array that becomes batches only after the whole tree has been seen. Scratch
 * arrays for eye-space positions and colours are shared by all groups, so their contents hold only
 * for the group being drawn.
 */
#include "platform/rm/ScenePass.h"

#include "platform/rm/Frame.h"
#include "platform/rm/Mesh.h"
#include "platform/rm/Viewport.h"

#include <algorithm>
#include <cmath>

namespace rm {

namespace {

void PutColor(DrawVertex& v, const ColorF& c) {
    v.rgba[0] = static_cast<std::uint8_t>(ToByte(c.r));
    v.rgba[1] = static_cast<std::uint8_t>(ToByte(c.g));
    v.rgba[2] = static_cast<std::uint8_t>(ToByte(c.b));
    v.rgba[3] = static_cast<std::uint8_t>(ToByte(c.a));
}

// Rows, because points are multiplied from the left: each row is the image of one local axis. Rows
// of length 2, 3 and 1 give 3, which Culled uses to scale the bounding radius.
float MaxAxisScale(const Matrix& m) {
    return std::sqrt(std::max({Dot(m.Row(0), m.Row(0)), Dot(m.Row(1), m.Row(1)), Dot(m.Row(2), m.Row(2))}));
}

}  // namespace

DrawList ScenePass::Build(const Frame& root, const Viewport& viewport) {
    DrawList list;
    Build(root, viewport, list);
    return list;
}

void ScenePass::Build(const Frame& root, const Viewport& viewport, DrawList& list, bool cutToOpaque) {
    ScenePass pass(root, viewport, list, cutToOpaque);
    // Without a camera the list still gets its view settings, but no batches. The null colour
    // frame means that meshes start out with their own colours.
    if (viewport.GetCamera()) pass.Walk(root, nullptr);
    pass.FinishBlended();
}

ScenePass::ScenePass(const Frame& root, const Viewport& viewport, DrawList& list, bool cutToOpaque)
    : m_viewport(viewport), m_list(list), m_cutToOpaque(cutToOpaque) {
    // The batches come out in the same order frame after frame, so their vertex arrays are
    // handed on in order and rarely grow again.
    for (auto* batches : {&m_list.opaque, &m_list.blended})
        for (DrawBatch& b : *batches) {
            // Clearing keeps the capacity, and the move must come before the batches themselves
            // are cleared below, or the memory would go with them.
            b.vertices.clear();
            m_spare.push_back(std::move(b.vertices));
        }
    m_list.opaque.clear();
    m_list.blended.clear();
    m_list.stats = {};
    const Device* device = viewport.GetDevice().get();
    // Without a device the pass falls back to Gouraud quality with no blending or sorting.
    m_deviceQuality = device ? device->GetQuality() : RENDER_GOURAUD;
    const unsigned mode = device ? device->GetRenderMode() : 0;
    m_blending = mode & RENDERMODE_BLENDEDTRANSPARENCY;
    m_sorting = mode & RENDERMODE_SORTEDTRANSPARENCY;
    m_list.x = viewport.GetX();
    m_list.y = viewport.GetY();
    m_list.width = viewport.GetWidth();
    m_list.height = viewport.GetHeight();
    m_list.front = viewport.GetFront();
    m_list.back = viewport.GetBack();
    m_list.right = viewport.HalfWidthAtFront();
    m_list.left = -m_list.right;
    m_list.top = viewport.HalfHeightAtFront();
    m_list.bottom = -m_list.top;
    m_list.fog = root.GetScene()->GetSceneFog();
    m_list.cull = device ? device->GetCullMode() : CullMode::CounterClockwise;
    m_list.filter = device ? device->GetTextureQuality() : TEXTURE_NEAREST;
    m_list.depthWriteForBlended = !(mode & RENDERMODE_DISABLESORTEDALPHAZWRITE);
    // Half the view's width per unit of depth: a half width of 0.5 at front 1 gives 0.5, so at
    // depth 10 the view reaches 5 to each side.
    m_tanX = m_list.right / m_list.front;
    m_tanY = m_list.top / m_list.front;
    if (viewport.GetCamera()) {
        const Matrix& camera = viewport.GetCamera()->WorldMatrix();
        m_view = camera.InverseAffine();
        m_eye = camera.Position();
    }
    m_lighting.Collect(root);
}

// colorFrame is the frame whose colour and material replace the mesh's own, or null for none. It
// is passed by value, so a change here reaches the children but not the siblings;
// MATERIAL_FROMPARENT keeps what came down.
void ScenePass::Walk(const Frame& frame, const Frame* colorFrame) {
    if (!(frame.GetTraversalOptions() & FRAME_RENDERENABLE)) return;
    switch (frame.GetMaterialMode()) {
        case MATERIAL_FROMFRAME: colorFrame = &frame; break;
        case MATERIAL_FROMMESH: colorFrame = nullptr; break;
        case MATERIAL_FROMPARENT: break;
    }
    if (!frame.GetVisuals().empty()) {
        const Matrix& world = frame.WorldMatrix();
        for (const VisualPtr& visual : frame.GetVisuals())
            if (const Mesh* mesh = visual->RenderMesh()) DrawMesh(*mesh, world, colorFrame);
    }
    for (const FramePtr& child : frame.GetChildren()) Walk(*child, colorFrame);
}

bool ScenePass::Culled(const Mesh& mesh, const Matrix& toEye) const {
    Vector centre;
    float radius;
    mesh.BoundingSphere(centre, radius);
    const Vector c = toEye.TransformPoint(centre);
    const float r = radius * MaxAxisScale(toEye);
    if (c.z + r < m_list.front || c.z - r > m_list.back) return true;
    // Side planes through the eye; their unit normals make the tests exact distances.
    const float nx = 1.0f / std::sqrt(1.0f + m_tanX * m_tanX);
    const float ny = 1.0f / std::sqrt(1.0f + m_tanY * m_tanY);
    // The absolute value tests the left and right planes at once, as the view is symmetric. With
    // m_tanX = 1, a centre at x = 5, z = 1 lies (5 - 1) * 0.707 = 2.83 outside, so a radius of 2
    // is culled and one of 3 is kept.
    if ((std::fabs(c.x) - m_tanX * c.z) * nx > r) return true;
    if ((std::fabs(c.y) - m_tanY * c.z) * ny > r) return true;
    return false;
}

// One batch per texture and wireframe setting, in order of first use; a null texture has its own.
// The index stores positions, not pointers, because adding a batch can move the others. For the
// same reason the returned reference holds only until the next opaque batch is added.
DrawBatch& ScenePass::OpaqueBatch(const TexturePtr& texture, bool wireframe) {
    auto& index = m_batchIndex[wireframe ? 1 : 0];
    auto it = index.find(texture.get());
    if (it != index.end()) return m_list.opaque[it->second];
    index.emplace(texture.get(), m_list.opaque.size());
    DrawBatch& batch = NewBatch(m_list.opaque);
    batch.texture = texture;
    batch.wireframe = wireframe;
    return batch;
}

DrawBatch& ScenePass::NewBatch(std::vector<DrawBatch>& batches) {
    DrawBatch& batch = batches.emplace_back();
    // Spares go out in the order they were collected; once they run out, a batch starts with an
    // empty array.
    if (m_nextSpare < m_spare.size()) batch.vertices = std::move(m_spare[m_nextSpare++]);
    return batch;
}

void ScenePass::DrawMesh(const Mesh& mesh, const Matrix& world, const Frame* colorFrame) {
    const Matrix toEye = world * m_view;
    if (Culled(mesh, toEye)) {
        ++m_list.stats.culled;
        return;
    }
    ++m_list.stats.visuals;
    // Lights are prepared for this mesh at most once, and only when a group turns out to be lit.
    bool prepared = false;
    for (unsigned gi = 0; gi < mesh.GetGroupCount(); ++gi) {
        const Mesh::Group& g = *mesh.GetGroup(static_cast<int>(gi));
        if (g.indices.empty()) continue;
        // The device's quality caps the group's, for fill and shading alike; lighting needs both
        // to ask for it.
        const Quality fill = std::min(g.quality & FILL_MASK, m_deviceQuality & FILL_MASK);
        const bool lit = (g.quality & LIGHT_MASK) && (m_deviceQuality & LIGHT_MASK);
        const bool smooth = std::min(g.quality & SHADE_MASK, m_deviceQuality & SHADE_MASK) != SHADE_FLAT;
        const bool wireframe = fill != FILL_SOLID;
        // A colour frame overrides everything at once: vertex colours, group colour, material and
        // texture.
        const bool vertexColors = g.colorFromVertex && !colorFrame;
        const ColorF groupColor = ToColorF(colorFrame ? colorFrame->GetColor() : g.color);
        const Material* material = colorFrame ? colorFrame->GetMaterial().get() : g.material.get();
        // A named object lets the choice below bind a reference; a temporary in its place would
        // force a copy of the shared pointer for each group.
        static const TexturePtr untextured;
        const TexturePtr& texture = colorFrame ? untextured : g.texture;
        const bool hasAmbient = material && material->HasAmbient();
        const ColorF materialAmbient = hasAmbient ? material->GetAmbient() : ColorF{};

        // Transform every vertex once; colour per vertex when shading is smooth or unlit.
        const std::size_t n = g.vertices.size();
        m_eyeVertices.resize(n);
        m_colors.resize(n);
        for (std::size_t i = 0; i < n; ++i) m_eyeVertices[i] = toEye.TransformPoint(g.vertices[i].position);
        m_list.stats.vertices += static_cast<unsigned>(n);
        if (lit && !prepared) {
            m_lighting.Prepare(world, m_eye);
            prepared = true;
        }
        auto baseColor = [&](std::size_t i) { return vertexColors ? ToColorF(g.vertices[i].color) : groupColor; };
        auto shade = [&](std::size_t i) {
            const ColorF base = baseColor(i);
            if (!lit) return base;
            // Without an ambient colour in the material, the base colour stands in for it.
            return m_lighting.Shade(g.vertices[i].position, g.vertices[i].normal, base,
                                    hasAmbient ? materialAmbient : base, material);
        };
        // A flat, lit group skips this, and m_colors then still holds leftovers from earlier
        // groups; the face loop must call shade for it instead.
        if (smooth || !lit)
            for (std::size_t i = 0; i < n; ++i) m_colors[i] = shade(i);

        const bool blendedGroup = m_blending && (vertexColors || groupColor.a < 1.0f);
        // The rasteriser alpha-tests a keyed picture of some size; a cut face stays where it
        // was in its batch, so the depth test sees the same order.
        const bool keyed = texture && texture->GetDecalTransparency() && texture->GetWidth() > 0 &&
                           texture->GetHeight() > 0;
        // Null means that faces go out whole. Wireframe is left out because the edges made by
        // cutting would be drawn as lines.
        const OpaqueRegion* opaque = m_cutToOpaque && keyed && !wireframe ? &texture->Opaque() : nullptr;
        // Fetched on first need, so a group whose faces are all blended adds no opaque batch.
        DrawBatch* batch = nullptr;
        // A keyed face waits for the next: the two halves of a quad are cut as one.
        DrawVertex held[3];
        unsigned heldIndex[3];
        bool holding = false;
        auto cutInto = [&](const DrawVertex* corners, int count) {
            if (!batch) batch = &OpaqueBatch(texture, wireframe);
            opaque->Cut(corners, count, m_list.front, batch->vertices);
        };
        const std::size_t faces = g.indices.size() / 3;
        for (std::size_t f = 0; f < faces; ++f) {
            const unsigned* idx = &g.indices[3 * f];
            const ColorF faceColor = (smooth || !lit) ? m_colors[idx[0]] : shade(idx[0]);
            DrawVertex dv[3];
            for (int k = 0; k < 3; ++k) {
                const Vector& p = m_eyeVertices[idx[k]];
                const Vertex& src = g.vertices[idx[k]];
                dv[k].x = p.x;
                dv[k].y = p.y;
                dv[k].z = p.z;
                dv[k].u = src.tu;
                dv[k].v = src.tv;
                PutColor(dv[k], smooth ? m_colors[idx[k]] : faceColor);
            }
            // The first corner's alpha byte decides for the whole face. Blended faces skip the
            // cutting and wait for FinishBlended.
            if (blendedGroup && dv[0].rgba[3] < 255) {
                BlendedFace bf;
                bf.depth = (dv[0].z + dv[1].z + dv[2].z) / 3.0f;
                // The running number settles ties in depth, so that equal faces keep the order of
                // the walk.
                bf.order = m_blendedFaces.size();
                bf.texture = texture.get();
                bf.wireframe = wireframe;
                std::copy(dv, dv + 3, bf.v);
                // The face holds a bare pointer; this entry keeps the texture alive and later
                // gives FinishBlended its owner.
                if (texture) m_blendedTextures.push_back(texture);
                m_blendedFaces.push_back(bf);
                continue;
            }
            if (opaque) {
                // If the held face and this one join, both leave as one quad and nothing is held.
                // Otherwise the held one is cut alone and this one takes its place: of faces A, B,
                // C where only B and C join, A goes out first, then the quad BC.
                if (holding) {
                    DrawVertex quad[4];
                    if (JoinQuad(held, heldIndex, dv, idx, quad)) {
                        cutInto(quad, 4);
                        holding = false;
                        continue;
                    }
                    cutInto(held, 3);
                }
                std::copy(dv, dv + 3, held);
                std::copy(idx, idx + 3, heldIndex);
                holding = true;
                continue;
            }
            if (!batch) batch = &OpaqueBatch(texture, wireframe);
            batch->vertices.insert(batch->vertices.end(), dv, dv + 3);
        }
        // The last face may still be waiting for a partner; without this it would be lost.
        if (holding) cutInto(held, 3);
        // Counts the faces as the mesh has them, before cutting and with the blended ones
        // included.
        m_list.stats.triangles += static_cast<unsigned>(faces);
    }
}

void ScenePass::FinishBlended() {
    if (m_sorting)
        std::sort(m_blendedFaces.begin(), m_blendedFaces.end(), [](const BlendedFace& a, const BlendedFace& b) {
            // Larger depth first, so far faces are drawn before near ones. Without sorting they
            // stay in walk order.
            return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
        });
    std::unordered_map<const Texture*, TexturePtr> owners;
    for (const TexturePtr& t : m_blendedTextures)
        if (t) owners.emplace(t.get(), t);
    for (const BlendedFace& f : m_blendedFaces) {
        // Only neighbours in the order share a batch, since merging across others would break the
        // sorting: textures A, A, B, A give three batches.
        if (m_list.blended.empty() || m_list.blended.back().texture.get() != f.texture ||
            m_list.blended.back().wireframe != f.wireframe) {
            DrawBatch& b = NewBatch(m_list.blended);
            b.blended = true;
            b.wireframe = f.wireframe;
            if (f.texture) b.texture = owners[f.texture];
        }
        m_list.blended.back().vertices.insert(m_list.blended.back().vertices.end(), f.v, f.v + 3);
    }
}

}  // namespace rm
