// The model file reader: a box read from its file is centred on its frame with its footprint,
// colours and pictures come through, lamps get their light, faces of any corner count are
// fanned and a bad one left out, and models without a face left or with pictures outside the
// model's folder are refused whole.
#include "../support/TestSupport.h"
#include "../support/VrmlFixture.h"
#include "document/ScenePointers.h"
#include "elements/CPlanObject.h"
#include "platform/rm/Root.h"
#include "scene3d/CModelLoader.h"
#include "scene3d/CTextureCache.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <algorithm>

namespace {

using testing_support::TempDir;
using testing_support::VrmlBox;
using testing_support::VrmlBoxShape;
using testing_support::VrmlFile;

// Makes a box from two opposite corners. They are stored as given, so each first coordinate should
// be the smaller one.
VrmlBox Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    VrmlBox box;
    box.min[0] = x0, box.min[1] = y0, box.min[2] = z0;
    box.max[0] = x1, box.max[1] = y1, box.max[2] = z1;
    return box;
}

// Returns the bytes of an 8 x 8 one-colour bitmap. The image is saved under a name, so it goes
// through a temporary file that is read back and deleted; the tests then write the bytes wherever
// a case needs a picture.
std::string Bmp() {
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), 90, 60, 30);
    const std::string path = (std::filesystem::temp_directory_path() / "hortivo_model_test.bmp").string();
    image.SaveFile(path, wxBITMAP_TYPE_BMP);
    std::string bytes = testing_support::ReadAll(path);
    std::filesystem::remove(path);
    return bytes;
}

// Gives each test a scene without a device, a temporary folder for the model and one plan object
// to load it into.
class ModelLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { wxInitAllImageHandlers(); }
    void SetUp() override {
        scene = root.CreateFrame(nullptr);
        // The loader's surroundings are globals that point into this fixture. They have to be set
        // before a model is loaded and cleared before the fixture goes.
        g_pD3DRM = &root;
        g_pSceneFrame = scene.get();
        CPlanObject::SetModelLoader(&CModelLoader::Load);
        element.SetType(kTypeModel);
    }
    void TearDown() override {
        // The element drops its frames while the scene and root pointers are still valid; the
        // cache and the pointers follow.
        element.Remove3D();
        g_textureCache.RemoveAll();
        g_pSceneFrame = nullptr;
        g_pD3DRM = nullptr;
    }

    // The file is written as model.wrl and asked for as MODEL.WRL, so each load also relies on a
    // lookup that ignores case. modelPath is passed on separately and names no file on disk; its
    // folder decides whether the model is flat or a lamp.
    bool Load(const std::string& contents, const wxString& modelPath = "\\domy\\model.wrl") {
        dir.Write("model/model.wrl", contents);
        return element.LoadModel(Folder(), "MODEL.WRL", modelPath);
    }
    wxString Folder() const { return wxString::FromUTF8((dir / "model").string()); }
    // Needs a loaded model: the mesh pointer is followed without a check.
    const rm::Mesh& RenderMesh() const { return *element.m_pTexturedMesh->RenderMesh(); }

    // Members are destroyed in reverse order, so the element goes first and the root, which made
    // the scene frame, last.
    rm::Root root;
    rm::FramePtr scene;
    TempDir dir;
    CPlanObject element;
};

TEST_F(ModelLoaderTest, AnOffsetBoxIsCentredOnItsFrameAndSoIsItsFootprint) {
    // 2 x 1 x 4 model units, far from the file's origin.
    ASSERT_TRUE(Load(VrmlFile({VrmlBoxShape(Box(10, 5, -24, 12, 6, -20))})));
    ASSERT_TRUE(element.m_pFrame);
    EXPECT_EQ(element.m_pFrame->GetParent().get(), scene.get());
    const rm::FramePtr visual = element.GetVisualFrame();
    ASSERT_TRUE(visual);
    EXPECT_EQ(visual->GetAppData(), static_cast<std::uint32_t>(element.GetId()));
    ASSERT_EQ(visual->GetVisuals().size(), 1u);
    EXPECT_EQ(visual->GetVisuals().front(), element.m_pTexturedMesh);

    // The file's box has its centre at 11, 5.5, -22. Taking that away leaves -1 to 1, -0.5 to 0.5
    // and -2 to 2.
    const rm::Box box = element.m_pTexturedMesh->GetBox();
    EXPECT_NEAR(box.min.x, -1.0f, 1e-5);
    EXPECT_NEAR(box.max.y, 0.5f, 1e-5);
    EXPECT_NEAR(box.min.z, -2.0f, 1e-5);
    EXPECT_NEAR(box.max.z, 2.0f, 1e-5);
    EXPECT_EQ(element.GetSize(), rm::Vector(2, 1, 4));
    EXPECT_FLOAT_EQ(element.m_modelExtent[0], 2.0f);
    EXPECT_FLOAT_EQ(element.m_modelExtent[2], 4.0f);
    EXPECT_FALSE(element.m_bFlat);
    // Six sides of two triangles each.
    EXPECT_EQ(element.m_pTexturedMesh->GetFaceCount(), 12u);

    // The outline is the box's rectangle, within the raster's 1 % on each axis.
    ASSERT_GE(element.m_outline.size(), 4u);
    ASSERT_LE(element.m_outline.size(), 6u);
    // The limits start the wrong way round, so the first outline point replaces all four.
    float x0 = 9, x1 = -9, y0 = 9, y1 = -9;
    for (const CPointF& p : element.m_outline) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    EXPECT_NEAR(x0, -1.0f, 0.03f);
    EXPECT_NEAR(x1, 1.0f, 0.03f);
    // The outline's y is the model's z, hence -2 to 2. One per cent of 4 is 0.04, so the tolerance
    // is wider here than for the width of 2.
    EXPECT_NEAR(y0, -2.0f, 0.05f);
    EXPECT_NEAR(y1, 2.0f, 0.05f);

    // The material's colour, opaque, on every vertex.
    const rm::Mesh& mesh = RenderMesh();
    ASSERT_EQ(mesh.GetGroupCount(), 1u);
    EXPECT_EQ(mesh.GetGroup(0)->vertices.front().color, 0xFFCC9933u);
    EXPECT_FALSE(mesh.GetGroup(0)->texture);
}

TEST_F(ModelLoaderTest, TwoSeparateBoxesGetTheOutlineOfTheFirstOnly) {
    ASSERT_TRUE(Load(VrmlFile({VrmlBoxShape(Box(0, 0, -1, 1, 1, 0)), VrmlBoxShape(Box(3, 0, -1, 4, 1, 0))})));
    // The size spans both boxes, from 0 to 4, even though the outline follows just the first.
    EXPECT_EQ(element.GetSize().x, 4.0f);
    ASSERT_FALSE(element.m_outline.empty());
    // Centred on x = 2: the first box spans -2 to -1.
    for (const CPointF& p : element.m_outline) EXPECT_LE(p.x, -0.95f) << p.x;
}

TEST_F(ModelLoaderTest, ColoursOfAColourArrayMakeOneGroupEach) {
    // Three triangles of the box, one for each entry of the colour index below.
    std::string shape = VrmlBoxShape(Box(0, 0, 0, 1, 1, 1), {0, 3, 2, -1, 4, 5, 6, -1, 0, 1, 5, -1});
    const std::string colours = "{color\nColor\n{color\n[\n1 0 0, 0 0 1\n]\n}\ncolorIndex\n[\n1 0 7 -1\n]\n";
    // The colour block is spliced in just ahead of the coordinates, since the box helper is not
    // given one.
    shape.insert(shape.find("{coord"), colours);
    ASSERT_TRUE(Load(VrmlFile({shape})));
    const rm::Mesh& mesh = RenderMesh();
    // The vertices of all groups go into one list, so the counts hold however the faces are
    // grouped. Each triangle brings three vertices: 3 blue, and 2 x 3 = 6 red.
    std::vector<rm::Color> seen;
    for (unsigned g = 0; g < mesh.GetGroupCount(); ++g)
        for (const rm::Vertex& v : mesh.GetGroup(static_cast<int>(g))->vertices) seen.push_back(v.color);
    // Face 0 blue, faces 1 and 2 red (index 7 is no colour: the first).
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0xFF0000FFu), 3);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0xFFFF0000u), 6);
}

TEST_F(ModelLoaderTest, APictureIsFoundIgnoringCaseInTheModelsFolderAndReleasedWithIt) {
    // The file on disk and the name in the model differ in case and in the separator, and still
    // have to meet.
    dir.Write("model/Bilder/kora.BMP", Bmp());
    VrmlBox box = Box(0, 0, 0, 1, 1, 1);
    box.url = "bilder\\KORA.bmp";
    ASSERT_TRUE(Load(VrmlFile({VrmlBoxShape(box)})));
    ASSERT_EQ(element.m_textureNames.size(), 1u);
    // The name is kept as the model spells it, not as the file is called on disk.
    EXPECT_EQ(element.m_textureNames[0], "bilder\\KORA.bmp");
    EXPECT_EQ(g_textureCache.Count(), 1u);
    EXPECT_TRUE(RenderMesh().GetGroup(0)->texture);
    element.Remove3D();
    // The element held the one use of the picture, so removing it must empty the cache.
    EXPECT_EQ(g_textureCache.Count(), 0u);
}

TEST_F(ModelLoaderTest, ALampIsFlatAndCarriesItsSpotlightInASecondFrame) {
    // The light hangs at 0.65 of the lamp's height above its foot, on the lamp as it stands
    // centred on its frame, wherever the file put the lamp.
    const struct {
        float foot, top;
    } cases[] = {{0, 2}, {5, 7}, {-4, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foot);
        // The same element is loaded again for each case, so what the last one left is removed
        // first.
        element.Remove3D();
        ASSERT_TRUE(Load(VrmlFile({VrmlBoxShape(Box(-0.2f, c.foot, -0.2f, 0.2f, c.top, 0.2f))}), "\\lamps\\lampa.wrl"));
        EXPECT_TRUE(element.m_bFlat);
        ASSERT_EQ(element.m_pFrame->GetChildren().size(), 2u);
        // The first child belongs to the model itself; the light has the second to itself.
        const rm::FramePtr lampFrame = element.m_pFrame->GetChildren()[1];
        ASSERT_EQ(lampFrame->GetLights().size(), 1u);
        const rm::Light& light = *lampFrame->GetLights().front();
        EXPECT_EQ(light.GetType(), rm::LIGHT_SPOT);
        EXPECT_EQ(light.GetColor(), 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(light.GetUmbra(), 2.0f);
        EXPECT_FLOAT_EQ(light.GetPenumbra(), 3.0f);
        const float height = c.top - c.foot;
        const rm::Box box = element.GetVisualFrame()->GetVisuals().front()->GetBox();
        EXPECT_NEAR(box.min.y, -height / 2, 1e-5);
        // For a lamp from 5 to 7 the height is 2 and the centred foot is at -1, so the light hangs
        // at -1 + 1.3 = 0.3. The same 0.3 comes out for 0 to 2, and 0.15 for the lamp of height 1.
        EXPECT_NEAR(lampFrame->GetPosition(element.m_pFrame).y, -height / 2 + 0.65f * height, 1e-5);
        EXPECT_LT(lampFrame->GetPosition(element.m_pFrame).y, box.max.y);
        rm::Vector direction, up;
        lampFrame->GetOrientation(element.m_pFrame, direction, up);
        // The spotlight's frame looks straight down.
        EXPECT_NEAR(direction.y, -1.0f, 1e-5);
    }
}

TEST_F(ModelLoaderTest, FacesOfAnyCornerCountAreFannedAndABadFaceIsLeftOut) {
    // Corners of the box's front face (z = 0): 0 (0,0), 1 (1,0), 2 (1,1), 3 (0,1); 4 .. 7 lie
    // behind them at z = 1.
    const struct {
        const char* what;
        std::vector<int> coordIndex;
        // A fan over n corners has n - 2 triangles: 2 for a quad, 3 for a pentagon. A face with a
        // bad index or fewer than three corners adds none, while its neighbours still count.
        unsigned triangles;
        float depth;  // the model's extent along z
    } cases[] = {
        {"a quad", {0, 3, 2, 1, -1}, 2, 0},
        {"a quad and a triangle", {0, 3, 2, 1, -1, 4, 5, 6, -1}, 3, 1},
        {"a pentagon", {0, 3, 7, 2, 1, -1}, 3, 1},
        {"the last face without its -1", {0, 3, 2, -1, 4, 5, 6, 7}, 3, 1},
        {"a face beyond the points", {0, 3, 2, -1, 4, 5, 99, -1, 0, 2, 1, -1}, 2, 0},
        {"a face with a negative index", {4, -7, 6, -1, 0, 3, 2, 1, -1}, 2, 0},
        {"a face of two corners and empty ones", {0, 4, -1, -1, 0, 3, 2, -1}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        element.Remove3D();
        ASSERT_TRUE(Load(VrmlFile({VrmlBoxShape(Box(0, 0, 0, 1, 1, 1), c.coordIndex)})));
        EXPECT_EQ(element.m_pTexturedMesh->GetFaceCount(), c.triangles);
        EXPECT_NEAR(element.GetSize().x, 1.0f, 1e-5);
        // The depth shows which corners were used. In the case with index 99 the bad face also
        // names 4 and 5 at z = 1, yet the depth stays 0, so none of its corners enter the size.
        EXPECT_NEAR(element.GetSize().z, c.depth, 1e-5);
    }
}

TEST_F(ModelLoaderTest, HousesGreenhousesAndWaterAreFlat) {
    const struct {
        const char* path;
        // The folder in the path alone decides, as the same box is loaded each time. The
        // comparison minds case: "\\Houses" is not flat.
        bool flat;
    } cases[] = {{"\\houses\\dom.wrc", true}, {"\\ghouses\\szklarnia.wrc", true}, {"\\water\\staw.wrl", true},
                 {"\\furniture\\lawka.wrl", false}, {"\\Houses\\dom.wrc", false}};
    for (const auto& c : cases) {
        CPlanObject model;
        model.SetType(kTypeModel);
        dir.Write("model/model.wrl", VrmlFile({VrmlBoxShape(Box(0, 0, 0, 1, 1, 1))}));
        ASSERT_TRUE(model.LoadModel(Folder(), "model.wrl", c.path));
        EXPECT_EQ(model.m_bFlat, c.flat) << c.path;
        // TearDown looks after the fixture's element, so this local one has to be removed here
        // while the scene is in place.
        model.Remove3D();
    }
}

TEST_F(ModelLoaderTest, DamagedModelsAndPicturesOutsideTheFolderAreRefusedWhole) {
    // Both pictures exist, one a level above the model's folder and one in it, unlike nie_ma.bmp,
    // which is never written.
    dir.Write("secret.bmp", Bmp());
    dir.Write("model/inside.bmp", Bmp());
    auto textured = [](const std::string& url) {
        VrmlBox box = Box(0, 0, 0, 1, 1, 1);
        box.url = url;
        return VrmlBoxShape(box);
    };
    // A sound shape stands ahead of the one with the missing picture, so that case shows that a
    // single bad picture refuses the whole model.
    const std::string good = VrmlBoxShape(Box(0, 0, 0, 1, 1, 1));
    const struct {
        const char* what;
        std::string contents;
    } cases[] = {
        {"garbage", "this is not a model\n{[ ] }\n"},
        {"no triangles", "#VRML V2.0 utf8\nShape\n{\n}\n"},
        {"point index beyond the points", VrmlFile({VrmlBoxShape(Box(0, 0, 0, 1, 1, 1), {0, 1, 99, -1})})},
        {"negative point index", VrmlFile({VrmlBoxShape(Box(0, 0, 0, 1, 1, 1), {0, -7, 2, -1})})},
        {"missing picture", VrmlFile({good, textured("nie_ma.bmp")})},
        {"picture above the folder", VrmlFile({textured("..\\secret.bmp")})},
        {"picture by an absolute path", VrmlFile({textured((dir / "secret.bmp").string())})},
        {"picture through a folder and back", VrmlFile({textured("sub/../inside.bmp")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // After a refusal nothing may be left behind: no frame, mesh, outline, picture name or
        // cached picture. The next case loads into the same element.
        ASSERT_FALSE(Load(c.contents));
        EXPECT_FALSE(element.m_pFrame);
        EXPECT_FALSE(element.m_pTexturedMesh);
        EXPECT_TRUE(element.m_outline.empty());
        EXPECT_TRUE(element.m_textureNames.empty());
        EXPECT_EQ(g_textureCache.Count(), 0u);
    }
    // A model file that is not there is refused in the same way.
    EXPECT_FALSE(element.LoadModel(Folder(), "nie_ma.wrl", "\\domy\\nie_ma.wrl"));
    EXPECT_FALSE(element.m_pFrame);

    // Points far beyond the plan still load; their footprint saturates instead of overflowing.
    ASSERT_TRUE(Load(VrmlFile({VrmlBoxShape(Box(-3e30f, 0, -1, 3e30f, 1, 1e30f))})));
    EXPECT_FALSE(element.m_outline.empty());
}

}  // namespace
