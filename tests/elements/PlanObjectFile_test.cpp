// The plant and model element's undo states and its blocks in the project file: a saved
// project with plants and models reads back and saves again byte for byte.
#include "PlanObjectFixture.h"

#include "document/CUndoRecord.h"
#include "document/ElementReaders.h"
#include "elements/CElementState.h"
#include "platform/ui/MessageBox.h"
#include "../support/TestSupport.h"

#include <wx/image.h>
#include <wx/mstream.h>

namespace planobject_test {
namespace {

// A model file reader for the tests: a box of 2 x 1 x 4 model units with its footprint. A file
// whose name begins with "zly" is refused, as a file the model reader cannot read.
bool LoadTestModel(CPlanObject& element, const wxString&, const wxString& fileName) {
    if (fileName.Lower().StartsWith("zly")) return false;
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
    // An imported model lies below the objects folder like any other: relative to it.
    EXPECT_NE(first.find("\r\n1 8\r\n\\import\\Import_altana.wrl\r\n"), std::string::npos);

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
    // The missing model is kept as its lines; the plant of a species the catalogue lacks keeps
    // its place.
    ASSERT_EQ(doc.m_elements.GetCount(), 2);
    EXPECT_EQ(doc.CountKeptBlocks(), 1);
    ASSERT_NE(At(1), nullptr);
    EXPECT_EQ(At(1)->m_nSpeciesId, 123456);
    EXPECT_NEAR(At(1)->GetPosition().x, 2.0f, 1e-6);
    EXPECT_EQ(At(1)->GetSize(), rm::Vector(1, 2, 1));
    const std::string again = Save();
    EXPECT_NE(again.find("2\r\nObject{\r\n1 8\r\n\\domy\\nie_ma.wrl\r\n1 2 3\r\n"), std::string::npos);
    EXPECT_NE(again.find("Object{\r\n1 1\r\n123456 0 0 0.000000\r\n2.000000 4.000000 -1.000000\r\n"
                         "1.000000 2.000000 1.000000\r\n"),
              std::string::npos);

    // A damaged block: numbers that are no numbers leave the defaults.
    const std::string damaged =
        "1\r\nObject{\r\n1 1\r\n10 0 0 0.000000\r\nnan 1 inf\r\n0 -1 0\r\n0 0 0\r\nx\r\n0\r\n0\r\n}\r\n";
    ASSERT_TRUE(Load(head.substr(0, head.size() - 3) + damaged));
    ASSERT_EQ(doc.m_elements.GetCount(), 1);
    ASSERT_NE(At(0), nullptr);
    EXPECT_GT(At(0)->GetSize().y, 0.0f);
    EXPECT_NEAR(rm::Length(At(0)->GetOrientation()), 1.0f, 1e-5);
    EXPECT_EQ(At(0)->m_fElevation, 0.0f);
}

// A load works each species out once: plants of one species, read with and without seasonal
// pictures and among others, are each set up as that plant read alone is, and so is a species
// the catalogue lacks.
TEST_F(PlanObjectFileTest, PlantsOfOneSpeciesAreReadAlikeAloneOrAmongOthers) {
    ui::MessageCapture messages;  // the ground cover's missing prototype
    LoadCatalogue();
    doc.m_nMonth = 4;
    std::string head = Save();
    head.erase(head.size() - 3);  // the count "0"
    auto block = [](int species, int kind, float x) {
        return text::Format("Object{\r\n1 1\r\n%d %d 0 0.000000\r\n%f 0 0\r\n1 2 1\r\n0 0 1\r\n0\r\n0\r\n0\r\n}\r\n",
                            species, kind, x);
    };
    const std::string blocks[] = {block(kMaple, 0, 1), block(kMaple, 3, 2), block(123456, 0, 3),
                                  block(kConeflower, 2, 4), block(kMaple, 0, 5), block(123456, 3, 6),
                                  block(kIvy, 1, 7), block(kMaple, 3, 8)};
    struct Plant {
        int species, kind, bloomFrom, bloomTo;
        std::vector<wxString> names;
        rm::Vector size;
        bool pictured;
        bool operator==(const Plant&) const = default;
    };
    auto seen = [](const CPlanObject& p) {
        const bool pictured = p.m_pBillboard && p.m_pBillboard->GetGroupTexture(p.m_nQuadGroup);
        return Plant{p.m_nSpeciesId, p.m_nPlantKind, p.m_nBloomFrom, p.m_nBloomTo, p.m_textureNames, p.GetSize(), pictured};
    };
    std::vector<Plant> alone;
    std::string all = std::to_string(std::size(blocks)) + "\r\n";
    for (const std::string& b : blocks) {
        ASSERT_TRUE(Load(head + "1\r\n" + b));
        ASSERT_EQ(doc.m_elements.GetCount(), 1);
        alone.push_back(seen(*At(0)));
        all += b;
    }
    EXPECT_NE(alone[0].kind, alone[1].kind);
    EXPECT_TRUE(alone[0].pictured);
    ASSERT_TRUE(Load(head + all));
    ASSERT_EQ(doc.m_elements.GetCount(), static_cast<int>(std::size(blocks)));
    for (int i = 0; i < doc.m_elements.GetCount(); ++i) EXPECT_TRUE(seen(*At(i)) == alone[i]) << i;
}

// Every block of a project survives a save: the elements this program makes, and in their
// places the blocks of kinds it has no class for and the models it cannot load.
TEST_F(PlanObjectFileTest, EveryBlockOfAProjectSavesBackByteForByte) {
    ui::MessageCapture messages;
    dir.Write("Obiekty/domy/zly_dom.wrl", "#VRML V2.0 utf8\n");
    ElementReader others[4];
    for (int kind = kKindFlowerBed; kind <= kKindWall; ++kind) others[kind - 2] = RegisterElementReader(kind, nullptr);

    AddPlant(Species(kMaple), -10.5f, 4.25f, 60);
    AddModel(kTypeModel, "\\domy\\dom.wrl", 8, -8);
    const std::string made = Save();
    const size_t firstBlock = made.find("Object{");
    const size_t secondBlock = made.find("Object{", firstBlock + 1);
    ASSERT_NE(secondBlock, std::string::npos);
    std::string head = made.substr(0, firstBlock);
    head.erase(head.size() - 3);  // the count "2"
    const std::string plant = made.substr(firstBlock, secondBlock - firstBlock);
    const std::string house = made.substr(secondBlock);

    const std::string bed =
        "Object{\r\n2 4\r\nziemia.jpg\r\nsnieg.jpg\r\n1 101 1\r\n28\r\n3\r\n0.000000 0.000000\r\n"
        "2.000000 0.000000\r\n2.000000 2.000000\r\n0.300000 0.000000\r\n20\r\n0\r\n3\r\n}\r\n";
    const std::string fence =
        "Object{\r\n3 6\r\nplot.jpg\r\n2\r\n-5.000000 -5.000000\r\n5.000000 -5.000000\r\n1.200000\r\n"
        "0 0.000000\r\n1\r\n0\r\n}\r\n";
    const std::string road =
        "Object{\r\n4 5\r\nkostka.jpg\r\n2\r\n0.000000 -9.000000\r\n0.000000 9.000000\r\n1.500000\r\n0\r\n0\r\n}\r\n";
    const std::string wall =
        "Object{\r\n5 7\r\ncegla.jpg\r\n2\r\n1.000000 1.000000\r\n4.000000 1.000000\r\n2.000000\r\n"
        "0.250000\r\n0 0.000000\r\n0\r\n0\r\n}\r\n";
    const std::string hedge =
        "Object{\r\n5 9\r\nzywoplot.jpg\r\n2\r\n1.000000 3.000000\r\n4.000000 3.000000\r\n1.500000\r\n"
        "0.600000\r\n0 0.000000\r\n0\r\n3\r\n}\r\n";
    const std::string tail = "0.000000 0.000000 0.000000\r\n1.000000 1.000000 1.000000\r\n0.000000 0.000000 1.000000\r\n"
                             "0.000000\r\n0\r\n0\r\n}\r\n";
    const std::string missingModel = "Object{\r\n1 8\r\n\\domy\\nie_ma.wrl\r\n" + tail;
    const std::string missingPacked = "Object{\r\n1 10\r\n\\bryly\\nie_ma.wrc\r\nkamien.bmp\r\n" + tail;
    const std::string missingLamp = "Object{\r\n1 11\r\n\\lamps\\nie_ma.wrl\r\n0.500000 ff8000\r\n" + tail;
    const std::string refused = "Object{\r\n1 8\r\n\\domy\\zly_dom.wrl\r\n" + tail;
    const std::string unknownType = "Object{\r\n1 5\r\n" + tail;
    const std::string unknownKind = "Object{\r\n7 1\r\nco\x9c nowego\r\n}\r\n";

    const std::string blocks[] = {bed, plant, fence, missingModel, road, house, wall, hedge,
                                  missingPacked, missingLamp, refused, unknownType, unknownKind};
    std::string file = head + std::to_string(std::size(blocks)) + "\r\n";
    for (const std::string& block : blocks) file += block;

    ASSERT_TRUE(Load(file));
    EXPECT_EQ(doc.m_elements.GetCount(), static_cast<int>(std::size(blocks)));
    EXPECT_EQ(doc.CountKeptBlocks(), static_cast<int>(std::size(blocks)) - 2);
    ASSERT_NE(At(1), nullptr);
    EXPECT_EQ(At(1)->m_nSpeciesId, kMaple);
    ASSERT_NE(At(5), nullptr);
    EXPECT_EQ(At(5)->m_strModelPath, "\\domy\\dom.wrl");
    EXPECT_FALSE(doc.NeedsNewName());
    EXPECT_EQ(Save(), file);
    // The hedge's group stays taken for the day the hedge is read as an element.
    EXPECT_GE(g_nNextGroupId, 4);

    for (int kind = kKindFlowerBed; kind <= kKindWall; ++kind) RegisterElementReader(kind, others[kind - 2]);
}

// A lamp's light line goes by the element type (11) alone: a lamp outside "\lamps\" has it,
// a plain model inside "\lamps\" has none.
TEST_F(PlanObjectFileTest, TheLightLineGoesByTheTypeNotByThePath) {
    ui::MessageCapture messages;
    dir.Write("Obiekty/ogrod/latarnia.wrl", "#VRML V2.0 utf8\n");
    struct Case {
        int type;
        const char* path;
        bool lightLine;
    } const cases[] = {
        {kTypeLamp, "\\ogrod\\latarnia.wrl", true},
        {kTypeModel, "\\lamps\\lampa.wrl", false},
        {kTypeLamp, "\\lamps\\lampa.wrl", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        doc.m_elements.RemoveAll();
        CPlanObject* model = AddModel(c.type, c.path, 1, 1);
        model->m_fLampAttenuation = 0.5f;
        const std::string saved = Save();
        const std::string head = "\r\n1 " + std::to_string(c.type) + "\r\n" + c.path + "\r\n";
        const size_t at = saved.find(head);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(saved.compare(at + head.size(), 9, "0.500000 ") == 0, c.lightLine);
        ASSERT_TRUE(Load(saved));
        ASSERT_NE(At(0), nullptr);
        EXPECT_EQ(At(0)->m_nType, c.type);
        if (c.lightLine) EXPECT_FLOAT_EQ(At(0)->m_fLampAttenuation, 0.5f);
        // The place is read from its own line whether or not a light line came before it.
        EXPECT_NEAR(At(0)->GetPosition().x, 1.0f, 1e-6);
        EXPECT_NEAR(At(0)->GetPosition().z, 1.0f, 1e-6);
    }
}

// A model's path is written relative to the objects folder when the model lies below it,
// whatever the case of the folder names on the way and whatever the name holds; any other
// model with its full path. Each reads back to the same file.
TEST_F(PlanObjectFileTest, ModelPathsAreWrittenRelativeToTheObjectsFolder) {
    ui::MessageCapture messages;
    dir.Write("Obiekty/meble/ImportBench.wrl", "#VRML V2.0 utf8\n");
    const testing_support::TempDir elsewhere;
    const std::string outside = elsewhere.Write("Moje/altana.wrl", "#VRML V2.0 utf8\n").string();
    const std::string objects = (dir / "Obiekty").string();
    std::string mixedCase = objects;
    mixedCase.replace(mixedCase.size() - 7, 7, "OBIEKTY");
    struct Case {
        std::string path;    // as the element holds it
        std::string line;    // as the block stores it
        std::string reread;  // as the element read from that line holds it: the disk's own case
    };
    const Case cases[] = {
        {"\\meble\\ImportBench.wrl", "\\meble\\ImportBench.wrl", "\\meble\\ImportBench.wrl"},
        {objects + "/meble/ImportBench.wrl", "\\meble\\ImportBench.wrl", "\\meble\\ImportBench.wrl"},
        {mixedCase + "/MEBLE/importbench.WRL", "\\MEBLE\\importbench.WRL", "\\meble\\ImportBench.wrl"},
        {"\\import\\Import_altana.wrl", "\\import\\Import_altana.wrl", "\\import\\Import_altana.wrl"},
        {objects + "/import/Import_altana.wrl", "\\import\\Import_altana.wrl", "\\import\\Import_altana.wrl"},
        {outside, outside, outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        doc.m_elements.RemoveAll();
        AddModel(kTypeModel, c.path.c_str(), 1, 1);
        EXPECT_NE(Save().find("\r\n1 8\r\n" + c.line + "\r\n"), std::string::npos);
        ASSERT_TRUE(Load(Save()));
        ASSERT_NE(At(0), nullptr);
        EXPECT_EQ(doc.CountKeptBlocks(), 0);
        EXPECT_EQ(At(0)->m_strModelPath, wxString::FromUTF8(c.reread));
    }
}

}  // namespace
}  // namespace planobject_test
