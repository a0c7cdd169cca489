// The resource library of the 3D scenery: its mesh format and the sample library's contents.
#include "platform/resources/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ResourceLibrary, MeshFormatReadsBackAndRefusesDamage) {
    resources::MeshData mesh;
    mesh.positions = {{0, 0, 1}, {1.5f, -2, 0}, {0, 1, 0.25f}};
    mesh.faces = {{0, 1, 2}};
    const std::string text = resources::FormatMesh(mesh);
    resources::MeshData back;
    ASSERT_TRUE(resources::ParseMesh(text, back));
    EXPECT_EQ(back.positions, mesh.positions);
    EXPECT_EQ(back.faces, mesh.faces);

    // Each text breaks a different rule: nothing at all, a 2 in the header, one position line
    // where two are announced, a face naming vertex 1 when only vertex 0 exists, and a huge count
    // with no data behind it.
    for (const char* bad : {"", "hortivo-mesh 2\r\n", "hortivo-mesh 1\r\nvertices 2\r\n0 0 0\r\n",
                            "hortivo-mesh 1\r\nvertices 1\r\n0 0 0\r\nfaces 1\r\n0 0 1\r\n",
                            "hortivo-mesh 1\r\nvertices 99999999\r\n"}) {
        EXPECT_FALSE(resources::ParseMesh(bad, back)) << bad;
        // On the first pass back still holds the three positions read above, so this shows that a
        // refused text also empties the output.
        EXPECT_TRUE(back.positions.empty());
    }
}

TEST(ResourceLibrary, SampleLibraryHoldsTheDomeAndNineteenSkies) {
    resources::ResourceLibrary library;
    ASSERT_TRUE(library.Open(std::filesystem::path(HORTIVO_SAMPLE_DATA) / resources::ResourceLibrary::kFileName));
    resources::MeshData dome;
    ASSERT_TRUE(library.LoadMesh("MESHDLL", 4, dome));
    EXPECT_GT(dome.faces.size(), 100u);
    // Each start value is the far end of the expected range, so a dome lacking a vertex near
    // height 0 or height 1 fails below.
    float zmin = 1, zmax = 0;
    for (const auto& p : dome.positions) zmin = std::min(zmin, p[2]), zmax = std::max(zmax, p[2]);
    EXPECT_NEAR(zmin, 0, 1e-5);
    EXPECT_NEAR(zmax, 1, 1e-5);
    EXPECT_FALSE(library.LoadMesh("MESHDLL", 5, dome));

    // Ids 40 to 58 make 19 pictures. Two with equal pixels would collapse into one entry and leave
    // the set smaller than 19.
    std::set<std::vector<unsigned char>> distinct;
    for (int id = 40; id <= 58; ++id) {
        wxImage image;
        ASSERT_TRUE(library.LoadBitmap(id, image)) << id;
        EXPECT_EQ(image.GetWidth(), 256);
        distinct.insert(std::vector<unsigned char>(image.GetData(), image.GetData() + 256 * 256 * 3));
    }
    EXPECT_EQ(distinct.size(), 19u);
    wxImage none;
    EXPECT_FALSE(library.LoadBitmap(59, none));
}

}  // namespace
