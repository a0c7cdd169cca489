// Models of an opened project read from their files, plain and zip-packed with their
// pictures; the ground-cover prototype read from its packed model, or its message when the
// model is damaged.
#include "PlanObjectFixture.h"

#include "../support/TestSupport.h"
#include "../support/VrmlFixture.h"
#include "platform/ui/MessageBox.h"
#include "platform/zip/ArchiveWriter.h"
#include "scene3d/CModelLoader.h"
#include "scene3d/UnpackFolder.h"

#include <wx/image.h>
#include <wx/mstream.h>

namespace planobject_test {
namespace {

// One plain colour is enough, since the tests look at whether a texture is attached and not at its
// pixels. The string gets the stream's full length first because CopyTo fills a buffer that
// already exists.
std::string Bmp() {
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), 40, 140, 40);
    wxMemoryOutputStream stream;
    image.SaveFile(stream, wxBITMAP_TYPE_BMP);
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The box comes out 4 x 1 x 4, the size ReadModelBlock passes by default, so a model read with the
// defaults is not rescaled. `url` is the name of the picture as the model file spells it.
std::string BoxModel(const std::string& url = {}) {
    testing_support::VrmlBox box;
    box.max[0] = 4;
    box.max[2] = 4;
    box.url = url;
    return testing_support::VrmlFile({testing_support::VrmlBoxShape(box)});
}

// Points the program's global folders at a temporary directory and installs the real loader, so
// reading a block goes through the file system. GoogleTest builds a new fixture for each test, so
// no test sees another's files.
class ModelFilesTest : public PlanObjectTest {
protected:
    static void SetUpTestSuite() { wxInitAllImageHandlers(); }
    void SetUp() override {
        PlanObjectTest::SetUp();
        g_strObjectsFolder = wxString::FromUTF8(objects.Path().string());
        g_strImportFolder = g_strObjectsFolder + "/import";
        CPlanObject::SetModelLoader(&CModelLoader::Load);
    }

    // Reads one model block naming `path`; the element it appended, or null.
    CPlanObject* ReadModelBlock(const std::string& path, int type = kTypeModel,
                                const std::string& size = "4.000000 1.000000 4.000000") {
        // The order of the lines is the file format: path, position, size, then the rest. The
        // position 1, 0, 2 puts the model at x = 1, z = 2, which later checks rely on.
        const projectfile::Lines lines = {path, "1.000000 0.000000 2.000000", size,
                                          "0.000000 0.000000 1.000000", "0.000000", "0", "0"};
        size_t pos = 0;
        // The count before the read is also the index an appended element will get: with the bench
        // already at 0, the house is found at 1. An unchanged count means the block was dropped.
        const int before = doc.m_elements.GetCount();
        ElementBlock block{doc, lines, pos, kKindObject, type};
        CPlanObject::ReadBlock(block);
        if (doc.m_elements.GetCount() == before) return nullptr;
        return dynamic_cast<CPlanObject*>(doc.m_elements.GetAt(before));
    }
    // An archive such as houses/Dom.wrc needs its subfolder made first. A failed ASSERT here
    // leaves only Pack, not the test that called it.
    void Pack(const char* archive, const std::vector<zip::NewEntry>& entries) {
        std::filesystem::create_directories((objects / archive).parent_path());
        ASSERT_TRUE(zip::WriteArchive(objects / archive, entries));
    }

    testing_support::TempDir objects;
};

TEST_F(ModelFilesTest, AnOpenedProjectsModelsLoadFromPlainAndPackedFiles) {
    ui::MessageCapture messages;
    objects.Write("furniture/lawka.wrl", BoxModel());
    // The spellings differ on purpose: the block asks for dom.wrc, the disk has Dom.wrc, and the
    // model names Dach.bmp where the archive holds DACH.BMP. Matching ignores case, and the
    // element keeps the spelling found on disk.
    Pack("houses/Dom.wrc", {{"dom.wrl", BoxModel("Dach.bmp")}, {"DACH.BMP", Bmp()}});

    const CPlanObject* bench = ReadModelBlock("\\furniture\\lawka.wrl");
    ASSERT_TRUE(bench);
    // Six sides of two triangles each.
    EXPECT_EQ(bench->m_pTexturedMesh->GetFaceCount(), 12u);
    EXPECT_FALSE(bench->m_bFlat);
    EXPECT_NEAR(bench->GetPosition().x, 1.0f, 1e-6);

    const CPlanObject* house = ReadModelBlock("\\houses\\dom.wrc");
    ASSERT_TRUE(house);
    EXPECT_TRUE(house->m_bFlat);
    EXPECT_EQ(house->m_strModelPath, "\\houses\\Dom.wrc");
    EXPECT_TRUE(house->m_pTexturedMesh->RenderMesh()->GetGroup(0)->texture);
    EXPECT_EQ(house->GetSize(), rm::Vector(4, 1, 4));
    // The unpacked files are gone again; the picture stays in the cache for the house.
    EXPECT_FALSE(std::filesystem::exists(unpack::Folder() / "dom.wrl"));
    EXPECT_EQ(g_textureCache.Count(), 1u);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(ModelFilesTest, AModelThatCannotBeReadIsDroppedAndTheNextStillLoads) {
    ui::MessageCapture messages;
    objects.Write("furniture/zepsuty.wrl", "#VRML V2.0 utf8\nShape\n{geometry\nIndexedFaceSet\n{\n}\n}\n");
    // The picture named here does exist, one folder above the model, so the null result comes from
    // the path leading out of the folder and not from a missing file.
    objects.Write("furniture/poza.wrl", BoxModel("..\\sekret.bmp"));
    objects.Write("sekret.bmp", Bmp());
    // The archive is sound but its entry is not named after it, as dom.wrl is in Dom.wrc, so no
    // model is found.
    Pack("houses/pusty.wrc", {{"inny.wrl", BoxModel()}});
    objects.Write("furniture/lawka.wrl", BoxModel());

    for (const char* path : {"\\furniture\\zepsuty.wrl", "\\furniture\\poza.wrl", "\\houses\\pusty.wrc", "\\nie\\ma.wrl"})
        EXPECT_EQ(ReadModelBlock(path), nullptr) << path;
    EXPECT_NE(ReadModelBlock("\\furniture\\lawka.wrl"), nullptr);
    EXPECT_EQ(doc.m_elements.GetCount(), 1);
    EXPECT_EQ(g_textureCache.Count(), 0u);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(ModelFilesTest, GroundCoverPlantsCloneThePackedPrototype) {
    ui::MessageCapture messages;
    // Packed before the ivy is planted, because the plant takes its mesh and outline from the
    // prototype.
    Pack("GRZADKA_opt.wrc", {{"GRZADKA_opt.wrl", BoxModel()}});
    CPlanObject* ivy = AddPlant(Species(kIvy), 3, 3);
    const CPlanObject* prototype = CPlanObject::GetGroundCoverPrototype();
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(messages.Calls().empty());
    ASSERT_TRUE(ivy->m_pTexturedMesh);
    EXPECT_EQ(ivy->m_pTexturedMesh->GetFaceCount(), 12u);
    EXPECT_EQ(ivy->m_outline, prototype->m_outline);
    EXPECT_FALSE(ivy->m_outline.empty());
}

TEST_F(ModelFilesTest, ThePrototypesModelTextureGoesBackToTheCache) {
    Pack("GRZADKA_opt.wrc", {{"GRZADKA_opt.wrl", BoxModel("Ziemia.bmp")}, {"ziemia.bmp", Bmp()}});
    CPlanObject* ivy = AddPlant(Species(kIvy), 3, 3);
    ASSERT_NE(CPlanObject::GetGroundCoverPrototype(), nullptr);
    ASSERT_EQ(CPlanObject::GetGroundCoverPrototype()->m_textureNames.size(), 1u);
    EXPECT_GE(g_textureCache.Count(), 2u);  // the model's texture and the ivy's picture
    // Both holders have to go before the cache can be empty: the ivy with its picture, then the
    // prototype with the model's texture.
    doc.m_elements.RemoveById(ivy->GetId());
    CPlanObject::DeleteGroundCoverPrototype();
    EXPECT_EQ(g_textureCache.Count(), 0u);
}

TEST_F(ModelFilesTest, APlaneWithoutDepthCanBeHitAndKeepsItsSize) {
    // A picture standing upright: 2 m wide, 2 m high, no depth.
    testing_support::VrmlBox plane;
    plane.max[0] = plane.max[1] = 2;
    plane.max[2] = 0;
    objects.Write("photos/zdjecie.wrl", testing_support::VrmlFile({testing_support::VrmlBoxShape(plane)}));
    // The scale and the plot's pixel size change together to keep 50 m: 5000 / 100. At 100 pixels
    // a metre, the 4 cm offset tested below is 4 pixels.
    doc.m_fPixelsPerMetre = 100.0f;
    doc.m_nPlotWidthPx = doc.m_nPlotLengthPx = 5000;
    // Scaled to 4 m wide, still without depth, at (1, 2).
    CPlanObject* photo = ReadModelBlock("\\photos\\zdjecie.wrl", kTypeModel, "4.000000 2.000000 0.000000");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->m_modelExtent[2], 0.0f);
    EXPECT_EQ(photo->GetSize(), rm::Vector(4, 2, 0));
    // Centred on x = 1 and 4 m wide, the plane runs from -1 to 3, so 2.8 and -0.8 hit and 3.5
    // misses. Across it, 4 cm off still hits while 50 cm does not.
    struct Case {
        float x, y;
        bool hit;
    } const cases[] = {
        {1.0f, 2.0f, true}, {2.8f, 2.0f, true}, {-0.8f, 2.04f, true},  // along the plane, 4 m
        {3.5f, 2.0f, false}, {1.0f, 2.5f, false}, {1.0f, 1.5f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(photo->HitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;

    // A depth is no size for a model that has depth.
    objects.Write("furniture/lawka.wrl", BoxModel());
    CPlanObject* bench = ReadModelBlock("\\furniture\\lawka.wrl");
    ASSERT_TRUE(bench);
    // The whole call is refused, not just the depth: width and height stay 4 and 1 as well.
    bench->SetSize(2, 2, 0);
    EXPECT_EQ(bench->GetSize(), rm::Vector(4, 1, 4));
}

// A six-digit colour gets full alpha in front, ff8000 becoming ffff8000; eight digits are kept as
// they are.
TEST_F(ModelFilesTest, ALampsColourIsWrittenAsTheLightsThirtyTwoBitValue) {
    objects.Write("lamps/lampa.wrl", BoxModel());
    const struct {
        const char* read;
        const char* written;
        unsigned light;
    } cases[] = {
        {"0.500000 ff8000", "0.500000 ffff8000", 0xFFFF8000u},    // as older files have it
        {"0.250000 ffffffff", "0.250000 ffffffff", 0xFFFFFFFFu},  // as the design writes it
        {"1.000000 ff0000ff", "1.000000 ff0000ff", 0xFF0000FFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        // A lamp's block has one line more than other models', directly after the path.
        const projectfile::Lines lines = {"\\lamps\\lampa.wrl", c.read, "1.000000 0.000000 2.000000",
                                          "4.000000 1.000000 4.000000", "0.000000 0.000000 1.000000", "0.000000",
                                          "0", "0"};
        size_t pos = 0;
        ElementBlock block{doc, lines, pos, kKindObject, kTypeLamp};
        CPlanObject::ReadBlock(block);
        ASSERT_EQ(doc.m_elements.GetCount(), 1);
        auto* lamp = dynamic_cast<CPlanObject*>(doc.m_elements.GetAt(0));
        ASSERT_TRUE(lamp);
        ASSERT_GE(lamp->m_pFrame->GetChildren().size(), 2u);
        // The light hangs on the frame's second child, hence the check for two children above.
        EXPECT_EQ(lamp->m_pFrame->GetChildren()[1]->GetLights().front()->GetColor(), c.light);
        std::vector<std::string> saved;
        lamp->Save(saved);
        ASSERT_GE(saved.size(), 4u);
        // The line read at index 1 is saved at index 3, as Save puts two more lines ahead of it.
        EXPECT_EQ(saved[3], c.written);
        // Emptied so that the next case again finds its lamp alone at index 0.
        doc.m_elements.RemoveAll();
    }
}

TEST_F(ModelFilesTest, ADamagedGroundCoverModelSaysSo) {
    ui::MessageCapture messages;
    // The archive and its entry are found, but the entry has no shape. Unlike a project's model,
    // which is dropped silently, this gives one message, and the ivy is still shown by its
    // billboard.
    Pack("GRZADKA_opt.wrc", {{"GRZADKA_opt.wrl", "#VRML V2.0 utf8\nno shapes at all\n"}});
    CPlanObject* ivy = AddPlant(Species(kIvy), 3, 3);
    EXPECT_EQ(CPlanObject::GetGroundCoverPrototype(), nullptr);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Nie odnaleziono obiektu \"Bodendecker\".")));
    EXPECT_TRUE(ivy->m_pBillboard);
}

}  // namespace
}  // namespace planobject_test
