// Meshes, mesh builders and flat wraps.
#include "platform/rm/Root.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

rm::MeshPtr Quad(const rm::Vector corners[4]) {
    rm::Root root;
    auto mesh = root.CreateMesh();
    const unsigned faces[] = {0, 1, 2, 0, 2, 3};
    const int g = mesh->AddGroup(4, 2, 3, faces);
    rm::Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i].position = corners[i];
    mesh->SetVertices(g, 0, 4, v);
    return mesh;
}

TEST(RmWrap, FlatWrapGivesScaledAxisCoordinatesLessTheOrigin) {
    const rm::Vector corners[4] = {{2, 3, 0}, {2, 5, 7}, {-4, 5, 1}, {0, 0, 0}};
    auto mesh = Quad(corners);
    rm::Root root;
    // The sky's drift wrap: along z, up y, texture origin (offset, 0.5), scale (0.01, 0.02).
    root.CreateWrap(rm::WRAP_FLAT, nullptr, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0.1f, 0.5f, 0.01f, 0.02f)->Apply(*mesh);
    rm::Vertex v[4];
    ASSERT_TRUE(mesh->GetVertices(0, 0, 4, v));
    EXPECT_NEAR(v[0].tu, 0.02f - 0.1f, 1e-6f);
    EXPECT_NEAR(v[0].tv, 0.06f - 0.5f, 1e-6f);
    EXPECT_NEAR(v[2].tu, -0.04f - 0.1f, 1e-6f);
    EXPECT_NEAR(v[2].tv, 0.10f - 0.5f, 1e-6f);
    // A wrap facing +x has its x axis along -z; its origin is subtracted first.
    root.CreateWrap(rm::WRAP_FLAT, nullptr, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1)->Apply(*mesh);
    mesh->GetVertices(0, 0, 4, v);
    EXPECT_NEAR(v[1].tu, -6.0f, 1e-5f);
    EXPECT_NEAR(v[1].tv, 5.0f, 1e-5f);
}

TEST(RmMesh, GroupsKeepTheirOwnStateAndRefuseBadInput) {
    rm::Root root;
    auto mesh = root.CreateMesh();
    const unsigned bad[] = {0, 1, 5};
    EXPECT_EQ(mesh->AddGroup(3, 1, 3, bad), -1);
    const unsigned faces[] = {0, 1, 2};
    const int g = mesh->AddGroup(3, 1, 3, faces);
    ASSERT_EQ(g, 0);
    EXPECT_EQ(mesh->GetGroupColor(g), 0xFFFFFFFFu);  // white, not the vertices' colours
    EXPECT_EQ(mesh->GetGroupQuality(g), rm::RENDER_GOURAUD);
    rm::Vertex v[3];
    EXPECT_FALSE(mesh->SetVertices(g, 1, 3, v));
    EXPECT_FALSE(mesh->SetGroupColor(4, 0));
    v[0].position = {-1, -2, -3};
    v[1].position = {1, 2, 3};
    mesh->SetVertices(g, 0, 3, v);
    mesh->Scale(2, 1, 1);
    mesh->Translate(0, 10, 0);
    const rm::Box box = mesh->GetBox();
    EXPECT_EQ(box.min, rm::Vector(-2, 8, -3));
    EXPECT_EQ(box.max, rm::Vector(2, 12, 3));
}

TEST(RmMeshBuilder, MakesMergedGroupsAndDeepClones) {
    rm::Root root;
    auto builder = root.CreateMeshBuilder();
    const rm::Vector p[4] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    const rm::Vector n[1] = {{0, 1, 0}};
    // One quad face: a fan of two triangles sharing two corners.
    const unsigned faces[] = {4, 0, 0, 1, 0, 2, 0, 3, 0, 0};
    ASSERT_TRUE(builder->AddFaces(4, p, 1, n, faces));
    for (unsigned i = 0; i < 4; ++i) builder->SetTextureCoordinates(i, p[i].x, p[i].z);
    builder->SetColorRGB(1, 0, 0);
    auto mesh = builder->CreateMesh();
    ASSERT_EQ(mesh->GetGroupCount(), 1u);
    EXPECT_EQ(mesh->GetGroup(0)->vertices.size(), 4u);
    EXPECT_EQ(mesh->GetGroup(0)->indices.size(), 6u);
    EXPECT_EQ(mesh->GetGroupColor(0), 0xFFFF0000u);

    auto clone = builder->Clone();
    clone->Translate(5, 0, 0);
    clone->SetColorRGB(0, 0, 1);
    EXPECT_EQ(builder->GetBox().min.x, 0.0f);
    EXPECT_EQ(clone->GetBox().min.x, 5.0f);
    EXPECT_EQ(builder->CreateMesh()->GetGroupColor(0), 0xFFFF0000u);
    // A bad index adds nothing.
    const unsigned bad[] = {3, 0, 0, 1, 0, 9, 0, 0};
    EXPECT_FALSE(builder->AddFaces(4, p, 1, n, bad));
    EXPECT_EQ(builder->GetFaceCount(), 2u);
}

TEST(RmMeshBuilder, CreaseAngleDecidesWhetherNormalsAreShared) {
    // Two faces meeting at a right angle along the edge x = 0..1, z = 0.
    const rm::Vector p[6] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}};
    const unsigned faces[] = {3, 0, 1, 2, 3, 3, 4, 5, 0};
    for (float crease : {1.0f, 2.0f}) {
        rm::MeshBuilder builder;
        ASSERT_TRUE(builder.AddFaces(6, p, 0, nullptr, faces));
        builder.GenerateNormals2(crease);
        auto mesh = builder.CreateMesh();
        const auto& vertices = mesh->GetGroup(0)->vertices;
        // The shared corner at the origin of the first face.
        const rm::Vector n = vertices[mesh->GetGroup(0)->indices[0]].normal;
        if (crease < 1.5707964f) {
            EXPECT_NEAR(n.y, 1.0f, 1e-5f);  // its own face only
            EXPECT_EQ(vertices.size(), 6u);
        } else {
            EXPECT_NEAR(n.y, std::sqrt(0.5f), 1e-5f);  // averaged with the other face
            EXPECT_NEAR(n.z, -std::sqrt(0.5f), 1e-5f);
            EXPECT_EQ(vertices.size(), 4u);  // equal corners merge
        }
    }
}

TEST(RmMeshBuilder, AddedMeshesBringTheirGroupColoursAsVertexColours) {
    const rm::Vector corners[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    auto mesh = Quad(corners);
    mesh->SetGroupColor(0, 0x80102030u);
    rm::MeshBuilder builder;
    builder.AddMesh(*mesh);
    builder.SetColorSource(rm::COLOR_FROMVERTEX);
    auto made = builder.CreateMesh();
    ASSERT_EQ(made->GetGroupCount(), 1u);
    EXPECT_TRUE(made->GetGroup(0)->colorFromVertex);
    for (const rm::Vertex& v : made->GetGroup(0)->vertices) EXPECT_EQ(v.color, 0x80102030u);
    // The builder draws through the mesh it makes.
    ASSERT_NE(builder.RenderMesh(), nullptr);
    EXPECT_EQ(builder.RenderMesh()->GetGroup(0)->indices.size(), 6u);
}

TEST(RmTexture, KeepsItsOwnPixelsAndReReadsThemWhenTold) {
    std::uint32_t pixels[4] = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    rm::Image image{2, 2, pixels};
    auto tex = rm::Root().CreateTexture(image);
    EXPECT_EQ(tex->Pixels()[1], 0x00FF0000u);
    pixels[1] = 0xFF123456;
    EXPECT_EQ(tex->Pixels()[1], 0x00FF0000u);
    const unsigned before = tex->Revision();
    tex->Changed(rm::TEXTURE_CHANGED_PIXELS);
    EXPECT_EQ(tex->Pixels()[1], 0x00123456u);
    EXPECT_NE(tex->Revision(), before);
    // Decal transparency hides black by default; the key colour can change.
    EXPECT_EQ(tex->UploadBytes()[3], 255);
    tex->SetDecalTransparency(true);
    EXPECT_EQ(tex->UploadBytes()[3], 0);
    EXPECT_EQ(tex->UploadBytes()[7], 255);
    tex->SetDecalTransparentColor(0x0000FF);
    EXPECT_EQ(tex->UploadBytes()[3], 255);
    EXPECT_EQ(tex->UploadBytes()[15], 0);
    tex->DetachImage();
    tex->Changed(rm::TEXTURE_CHANGED_PIXELS);
    EXPECT_EQ(tex->Pixels()[1], 0x00123456u);
}

TEST(RmTexture, HiddenTexelsTakeTheColourOfTheVisibleOnesBesideThem) {
    // A 4 x 3 picture on the black key: a green texel and a red one at the left; texel (3, 1)
    // is next to the red one only across the picture's edge, as the texture repeats.
    constexpr std::uint32_t G = 0x00C800, R = 0xC80000;
    std::uint32_t pixels[12] = {0, 0, 0, 0,  //
                                R, G, 0, 0,  //
                                0, 0, 0, 0};
    rm::Image image{4, 3, pixels};
    auto tex = rm::Root().CreateTexture(image);
    tex->SetDecalTransparency(true);
    const std::vector<std::uint8_t> bytes = tex->UploadBytes();
    auto rgba = [&bytes](int x, int y) {
        const std::size_t i = 4 * (std::size_t(y) * 4 + x);
        return std::vector<int>{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
    };
    struct Case {
        int x, y;
        std::vector<int> expected;
    } const cases[] = {
        {0, 1, {0xC8, 0, 0, 255}},         // visible texels keep their colour
        {1, 1, {0, 0xC8, 0, 255}},
        {2, 1, {0, 0xC8, 0, 0}},           // beside the green one only
        {1, 0, {0x64, 0x64, 0, 0}},        // beside both: their mean
        {3, 1, {0xC8, 0, 0, 0}},           // beside the red one across the edge
        {0, 2, {0x64, 0x64, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(rgba(c.x, c.y), c.expected) << c.x << ", " << c.y;

    // Without decal transparency black is a colour like any other.
    tex->SetDecalTransparency(false);
    EXPECT_EQ(tex->UploadBytes()[4 * 2 + 1], 0);
    EXPECT_EQ(tex->UploadBytes()[4 * 2 + 3], 255);
}

}  // namespace
