// The plant and model element's undo states and its blocks in the project file: a saved
// project with plants and models reads back and saves again byte for byte.
#include "PlanObjectFixture.h"

#include "document/CUndoRecord.h"
#include "elements/CElementState.h"
#include "platform/ui/MessageBox.h"
#include "../support/TestSupport.h"

#include <wx/image.h>
#include <wx/mstream.h>

namespace planobject_test {
namespace {

// A model file reader for the tests: a box of 2 x 1 x 4 model units with its footprint.
bool LoadTestModel(CPlanObject& element, const wxString&, const wxString&) {
    element.Create3DFrame();
    auto builder = std::make_shared<rm::MeshBuilder>();
    const rm::Vector corners[4] = {{-1, 0, -2}, {-1, 1, 2}, {1, 1, 2}, {1, 0, -2}};
    const unsigned faces[] = {4, 0, 1, 2, 3, 0};
    builder->AddFaces(4, corners, 0, nullptr, faces);
    element.GetVisualFrame()->AddVisual(builder);
    element.m_pTexturedMesh = builder;
    element.m_outline = {{-1, -2}, {-1, 2}, {1, 2}, {1, -2}};
    element.m_modelExtent[0] = 2;
    element.m_modelExtent[1] = 1;
    element.m_modelExtent[2] = 4;
    element.UpdateBoundingBox();
    return true;
}

std::string Bmp(unsigned char grey) {
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), grey, grey, grey);
    wxMemoryOutputStream stream;
    image.SaveFile(stream, wxBITMAP_TYPE_BMP);
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class PlanObjectFileTest : public PlanObjectTest {
protected:
    void SetUp() override {
        PlanObjectTest::SetUp();
        wxInitAllImageHandlers();
        // The sample pictures archives beside textures and models of the test's own.
        std::filesystem::create_directories(dir / "Tekstury");
        for (const char* archive : {"plants.dat", "plants2.dat"})
            std::filesystem::copy_file(SampleData() / "Tekstury" / archive, dir / "Tekstury" / archive);
        dir.Write("Tekstury/solids/kamien.bmp", Bmp(120));
        dir.Write("Tekstury/solids/cegla.bmp", Bmp(200));
        dir.Write("Obiekty/domy/dom.wrl", "#VRML V2.0 utf8\n");
        dir.Write("Obiekty/bryly/kula.wrl", "#VRML V2.0 utf8\n");
        dir.Write("Obiekty/lamps/lampa.wrl", "#VRML V2.0 utf8\n");
        dir.Write("Obiekty/import/Import_altana.wrl", "#VRML V2.0 utf8\n");
        g_strAppFolder = wxString::FromUTF8(dir.Path().string());
        g_strTexturesFolder = wxString::FromUTF8((dir / "Tekstury").string());
        g_strObjectsFolder = wxString::FromUTF8((dir / "Obiekty").string());
        g_strImportFolder = g_strObjectsFolder + "/import";
        CPlanObject::SetModelLoader(&LoadTestModel);
    }
    void TearDown() override {
        CPlanObject::SetModelLoader(nullptr);
        PlanObjectTest::TearDown();
    }

    CPlanObject* AddModel(int type, const char* path, float x, float z) {
        auto* model = new CPlanObject;
        model->SetType(type);
        EXPECT_TRUE(model->LoadModel(wxString(), wxString(), path));
        model->SetPosition(x, z);
        doc.m_elements.AddTail(model);
        return model;
    }

    std::string Save() {
        projectfile::ProjectArchive ar;
        ar.storing = true;
        doc.Serialize(ar);
        return ar.bytes;
    }
    bool Load(const std::string& bytes) {
        projectfile::ProjectArchive ar;
        ar.bytes = bytes;
        if (!doc.Serialize(ar)) return false;
        // The reset of a load leaves the new plan's geometry to the plan view.
        doc.m_fPixelsPerMetre = 10.0f;
        doc.ReadObjects();
        return true;
    }
    CPlanObject* At(int index) { return dynamic_cast<CPlanObject*>(doc.m_elements.GetAt(index)); }

    testing_support::TempDir dir;
};

TEST_F(PlanObjectFileTest, UndoPutsBackPlaceSizeAndTexture) {
    CPlanObject* plant = AddPlant(Species(kMaple), 2, 3, 40);
    plant->SetOrientation({1, 0, 0});
    const rm::Vector place = plant->GetPosition(), size = plant->GetSize();

    doc.m_undo.BeginRecord(kUndoMove);
    doc.m_undo.SaveObject(plant);
    plant->SetPosition(-5, 7);
    plant->SetOrientation({0, 0, 1});
    EXPECT_EQ(doc.m_undo.Undo(), kUndoMove);
    EXPECT_NEAR(plant->GetPosition().x, place.x, 1e-5);
    EXPECT_NEAR(plant->GetPosition().z, place.z, 1e-5);
    EXPECT_NEAR(plant->GetOrientation().x, 1.0f, 1e-5);

    doc.m_undo.BeginRecord(kUndoProperties);
    doc.m_undo.SaveObject(plant);
    plant->SetGrowth(100);
    plant->m_fElevation = 1.0f;
    plant->m_bAbsoluteHeight = true;
    plant->m_fAbsoluteHeight = 2.0f;
    doc.m_undo.Undo();
    EXPECT_NEAR(plant->GetSize().y, size.y, 1e-5);
    EXPECT_NEAR(plant->GetSize().x, size.x, 1e-5);
    EXPECT_EQ(plant->m_fElevation, 0.0f);
    EXPECT_FALSE(plant->m_bAbsoluteHeight);
    EXPECT_NEAR(plant->GetPosition().y, 3.0f + size.y / 2, 1e-4);

    // A deleted plant waits at (10000, 10000), inactive, and comes back.
    doc.m_undo.BeginRecord(kUndoDelete);
    doc.m_undo.SaveObject(plant);
    plant->SetActive(false);
    plant->Select(false);
    plant->SetPosition(10000, 10000);
    EXPECT_EQ(doc.m_elements.HitTest(place.x, place.z), nullptr);
    doc.m_undo.Undo();
    EXPECT_TRUE(plant->m_bActive);
    EXPECT_EQ(doc.m_elements.HitTest(place.x, place.z), plant);

    // A solid's texture, changed and undone.
    CPlanObject* solid = AddModel(kTypeSolid, "\\bryly\\kula.wrl", 0, 0);
    ASSERT_TRUE(solid->SetTexture("kamien.bmp"));
    const rm::TexturePtr stone = solid->m_pTexturedMesh->RenderMesh()->GetGroup(0)->texture;
    ASSERT_TRUE(stone);
    doc.m_undo.BeginRecord(kUndoSolidTexture);
    doc.m_undo.SaveObject(solid);
    ASSERT_TRUE(solid->SetTexture("cegla.bmp"));
    EXPECT_NE(solid->m_pTexturedMesh->RenderMesh()->GetGroup(0)->texture, stone);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoSolidTexture);
    EXPECT_EQ(solid->GetTextures(), "kamien.bmp");
    EXPECT_EQ(solid->m_pTexturedMesh->RenderMesh()->GetGroup(0)->texture->Pixels(), stone->Pixels());
    // A texture that does not load keeps its name and the mesh its texture.
    EXPECT_FALSE(solid->SetTexture("brak.bmp"));
    EXPECT_EQ(solid->GetTextures(), "brak.bmp");
    EXPECT_TRUE(solid->m_pTexturedMesh->RenderMesh()->GetGroup(0)->texture);
}

TEST_F(PlanObjectFileTest, AModelIsHitInsideItsFootprintAsItIsTurned) {
    CPlanObject* house = AddModel(kTypeModel, "\\domy\\dom.wrl", 5, 5);
    house->SetSize(4, 2, 8);  // the 2 x 4 footprint twice as large
    struct Case {
        rm::Vector direction;
        float x, y;
        bool hit;
    } const cases[] = {
        {{0, 0, 1}, 5.0f, 8.5f, true},  {{0, 0, 1}, 8.5f, 5.0f, false}, {{0, 0, 1}, 6.9f, 1.1f, true},
        {{1, 0, 0}, 8.5f, 5.0f, true},  {{1, 0, 0}, 5.0f, 8.5f, false}, {{1, 0, 0}, 5.0f, 5.0f, true},
        {{0, 0, 1}, 7.5f, 5.0f, false},
    };
    for (const Case& c : cases) {
        house->SetOrientation(c.direction);
        EXPECT_EQ(house->HitTest(c.x, c.y), c.hit) << c.direction.x << " " << c.x << ", " << c.y;
    }
    house->SetActive(false);
    EXPECT_FALSE(house->HitTest(5, 5));
    // Without a footprint nothing is hit.
    house->SetActive(true);
    house->m_outline.clear();
    EXPECT_FALSE(house->HitTest(5, 5));
}

TEST_F(PlanObjectFileTest, AProjectWithPlantsAndModelsReadsBackByteForByte) {
    ui::MessageCapture messages;  // the ground cover's missing prototype
    doc.m_nMonth = 5;
    CPlanObject* maple = AddPlant(Species(kMaple), -10.5f, 4.25f, 60);
    maple->SetOrientation({0.6f, 0, 0.8f});
    maple->m_fElevation = 0.25f;
    maple->Update3D();
    CPlanObject* raised = AddPlant(Species(kConeflower), 3, -7, 20);
    raised->m_bAbsoluteHeight = true;
    raised->m_fAbsoluteHeight = 1.5f;
    raised->Update3D();
    CPlanObject* marigold = AddPlant(Species(kMarigold), 0, 0, 100);
    marigold->m_nGroupId = 7;
    maple->m_nGroupId = 7;
    AddPlant(Species(kIvy), 12, 12, 35)->SetLocked(true);
    CPlanObject* house = AddModel(kTypeModel, "\\domy\\dom.wrl", 8, -8);
    house->SetSize(4, 2, 8);
    CPlanObject* ball = AddModel(kTypeSolid, "\\bryly\\kula.wrl", -4, -4);
    ball->SetTexture("cegla.bmp");
    CPlanObject* lamp = AddModel(kTypeLamp, "\\lamps\\lampa.wrl", 1, 1);
    lamp->m_fLampAttenuation = 0.5f;
    lamp->m_nLampColour = 0xff8000;
    AddModel(kTypeModel, "\\import\\Import_altana.wrl", 5, 5);
    ASSERT_EQ(doc.m_elements.GetCount(), 8);

    const std::string first = Save();
    const std::string block = "Object{\r\n1 1\r\n10 0 0 0.000000\r\n";
    EXPECT_NE(first.find(block), std::string::npos);
    EXPECT_NE(first.find("\r\n1 10\r\n\\bryly\\kula.wrl\r\ncegla.bmp\r\n"), std::string::npos);
    EXPECT_NE(first.find("\r\n1 11\r\n\\lamps\\lampa.wrl\r\n0.500000 ff8000\r\n"), std::string::npos);
    // An imported model is written under the program's own import folder.
    const std::string imported = text::ToCp1250(g_strAppFolder) + "\\Obiekty\\import\\Import_altana.wrl\r\n";
    EXPECT_NE(first.find(imported), std::string::npos);

    ASSERT_TRUE(Load(first));
    ASSERT_EQ(doc.m_elements.GetCount(), 8);
    EXPECT_EQ(Save(), first);

    // Without a model reader the models keep their blocks all the same.
    CPlanObject::SetModelLoader(nullptr);
    ASSERT_TRUE(Load(first));
    ASSERT_EQ(doc.m_elements.GetCount(), 8);
    EXPECT_EQ(Save(), first);
    CPlanObject::SetModelLoader(&LoadTestModel);
    ASSERT_TRUE(Load(first));

    const CPlanObject* read = At(0);
    EXPECT_EQ(read->m_nSpeciesId, kMaple);
    EXPECT_NEAR(read->GetPosition().x, -10.5f, 1e-6);
    EXPECT_NEAR(read->GetPosition().z, 4.25f, 1e-6);
    EXPECT_NEAR(read->GetOrientation().x, 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(read->m_fElevation, 0.25f);
    EXPECT_EQ(read->m_nGroupId, 7);
    EXPECT_NEAR(read->GetPosition().y, 3.0f + 0.25f + read->GetSize().y / 2, 1e-4);
    EXPECT_TRUE(At(1)->m_bAbsoluteHeight);
    EXPECT_NEAR(At(1)->GetPosition().y, 3.0f + 1.5f + At(1)->GetSize().y / 2, 1e-4);
    EXPECT_EQ(At(2)->m_nPlantKind, 3);
    EXPECT_TRUE(At(3)->IsLocked());
    EXPECT_EQ(At(4)->GetSize(), rm::Vector(4, 2, 8));
    EXPECT_EQ(At(4)->m_strModelPath, "\\domy\\dom.wrl");
    EXPECT_EQ(At(5)->GetTextures(), "cegla.bmp");
    EXPECT_TRUE(At(5)->m_pTexturedMesh->RenderMesh()->GetGroup(0)->texture);
    EXPECT_EQ(At(6)->m_nLampColour, 0xff8000u);
    EXPECT_GE(g_nNextGroupId, 8);
}

TEST_F(PlanObjectFileTest, BlocksThatCannotBeShownAreReadWithoutLosingWhatTheyHold) {
    ui::MessageCapture messages;
    LoadCatalogue();
    const std::string head = Save();  // an empty project: its element count is the last line
    const std::string elements =
        "2\r\n"
        "Object{\r\n1 8\r\n\\domy\\nie_ma.wrl\r\n1 2 3\r\n1 1 1\r\n0 0 1\r\n0\r\n0\r\n0\r\n}\r\n"
        "Object{\r\n1 1\r\n123456 0 0 0.000000\r\n2.000000 3.500000 -1.000000\r\n1.000000 2.000000 1.000000\r\n"
        "0.000000 0.000000 1.000000\r\n0.000000\r\n0\r\n0\r\n}\r\n";
    ASSERT_TRUE(Load(head.substr(0, head.size() - 3) + elements));
    // The missing model is dropped; the plant of a species the catalogue lacks keeps its place.
    ASSERT_EQ(doc.m_elements.GetCount(), 1);
    EXPECT_EQ(At(0)->m_nSpeciesId, 123456);
    EXPECT_NEAR(At(0)->GetPosition().x, 2.0f, 1e-6);
    EXPECT_EQ(At(0)->GetSize(), rm::Vector(1, 2, 1));
    const std::string again = Save();
    EXPECT_NE(again.find("Object{\r\n1 1\r\n123456 0 0 0.000000\r\n2.000000 4.000000 -1.000000\r\n"
                         "1.000000 2.000000 1.000000\r\n"),
              std::string::npos);

    // A damaged block: numbers that are no numbers leave the defaults.
    const std::string damaged =
        "1\r\nObject{\r\n1 1\r\n10 0 0 0.000000\r\nnan 1 inf\r\n0 -1 0\r\n0 0 0\r\nx\r\n0\r\n0\r\n}\r\n";
    ASSERT_TRUE(Load(head.substr(0, head.size() - 3) + damaged));
    ASSERT_EQ(doc.m_elements.GetCount(), 1);
    EXPECT_GT(At(0)->GetSize().y, 0.0f);
    EXPECT_NEAR(rm::Length(At(0)->GetOrientation()), 1.0f, 1e-5);
    EXPECT_EQ(At(0)->m_fElevation, 0.0f);
}

}  // namespace
}  // namespace planobject_test
