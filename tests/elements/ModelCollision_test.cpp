// Collisions of plants and flat models: box footprints on the 10 cm grid (touching counts,
// turning counts), roads under a plant's centre, walls under any part of its square.
#include "PlanObjectFixture.h"

#include "../support/TestSupport.h"
#include "../support/VrmlFixture.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "scene3d/CModelLoader.h"

namespace planobject_test {
namespace {

// A road or a wall 2 m wide along x, from z = -1 to z = 1.
CPlanElement* Band(int kind) {
    const CPointFArray centre{{-10, 0}, {0, 0}, {10, 0}};
    if (kind == kKindRoad) return new CRoad(centre, 2.0f, "");
    return new CWall(kTypeWall, centre, 2.0f, 1.0f, "");
}

class ModelCollisionTest : public PlanObjectTest {
protected:
    void SetUp() override {
        PlanObjectTest::SetUp();
        CPlanObject::SetModelLoader(&CModelLoader::Load);
    }

    // A model of `width` x 1 x `depth` at (x, z), read from a file under `path`.
    CPlanObject* AddModel(const char* path, float width, float depth, float x, float z, int type = kTypeModel) {
        testing_support::VrmlBox box;
        box.max[0] = width;
        box.max[2] = depth;
        dir.Write("m.wrl", testing_support::VrmlFile({testing_support::VrmlBoxShape(box)}));
        auto* model = new CPlanObject;
        model->SetType(type);
        EXPECT_TRUE(model->LoadModel(wxString::FromUTF8(dir.Path().string()), "m.wrl", path));
        model->SetPosition(x, z);
        doc.m_elements.AddTail(model);
        return model;
    }
    CPlanObject* AddSquarePlant(float x, float z, float side) {
        CPlanObject* plant = AddPlant(Species(kMaple), x, z);
        plant->SetSize(side, side, side);
        plant->SetPosition(x, z);
        return plant;
    }

    testing_support::TempDir dir;
};

TEST_F(ModelCollisionTest, PlantsCollideWithFlatModelsByTheirBoxes) {
    CPlanObject* house = AddModel("\\houses\\dom.wrl", 4, 4, 0, 0);
    CPlanObject* bench = AddModel("\\furniture\\lawka.wrl", 4, 4, 10, 0);
    const struct {
        const char* what;
        float x, z;
        CPlanElement* expected;
    } cases[] = {
        {"overlapping a house", 2.5f, 0, house},
        {"inside a house", 0, 0, house},
        {"beside a house", 4, 0, nullptr},
        {"overlapping an ordinary model", 12.5f, 0, nullptr},
        {"in the open", -10, -10, nullptr},
    };
    for (const auto& c : cases) {
        CPlanObject* plant = AddSquarePlant(c.x, c.z, 2);
        EXPECT_EQ(plant->FindCollision(), c.expected) << c.what;
        doc.m_elements.RemoveById(plant->GetId());
    }
    // A house collides with the plant it covers, not with the ordinary model beside it.
    CPlanObject* plant = AddSquarePlant(1, 1, 2);
    EXPECT_EQ(house->FindCollision(), plant);
    EXPECT_EQ(bench->FindCollision(), nullptr);
    // A deleted house is out of the way; so is everything without a document.
    house->m_bActive = false;
    EXPECT_EQ(plant->FindCollision(), nullptr);
    house->m_bActive = true;
    CPlanElement::SetCurrentDocument(nullptr);
    EXPECT_EQ(plant->FindCollision(), nullptr);
}

TEST_F(ModelCollisionTest, FlatModelsTouchingOrTurnedIntoEachOther) {
    // A house 4 m along x and 1 m deep at the origin; a shed 1 m square beside it.
    CPlanObject* house = AddModel("\\houses\\dom.wrl", 4, 1, 0, 0);
    const struct {
        const char* what;
        float shedX, shedZ;
        rm::Vector houseDirection;
        bool collides;
    } cases[] = {
        {"edges touching", 2.5f, 0, {0, 0, 1}, true},
        {"5 cm apart, one grid cell", 2.55f, 0, {0, 0, 1}, true},
        {"20 cm apart", 2.7f, 0, {0, 0, 1}, false},
        {"in front of the long side", 0, 1.5f, {0, 0, 1}, false},
        {"house turned onto it", 0, 1.5f, {1, 0, 0}, true},
        {"house turned by 45 degrees", 0, 1.5f, {1, 0, 1}, true},
        {"beside the turned house", 2.5f, 0, {1, 0, 0}, false},
    };
    for (const auto& c : cases) {
        house->SetOrientation(c.houseDirection);
        CPlanObject* shed = AddModel("\\ghouses\\szopa.wrl", 1, 1, c.shedX, c.shedZ);
        EXPECT_EQ(shed->FindCollision(), c.collides ? house : nullptr) << c.what;
        EXPECT_EQ(house->FindCollision(), c.collides ? shed : nullptr) << c.what;
        doc.m_elements.RemoveById(shed->GetId());
    }
}

TEST_F(ModelCollisionTest, SolidsLampsAndOrdinaryModelsAreNeverTested) {
    AddModel("\\houses\\dom.wrl", 4, 4, 0, 0);
    AddSquarePlant(0, 0, 2);
    for (int type : {kTypeSolid, kTypeLamp, kTypeLandscape, kTypePhoto}) {
        CPlanObject* model = AddModel("\\lamps\\lampa.wrl", 1, 1, 0, 0, type);
        EXPECT_EQ(model->FindCollision(), nullptr) << type;
    }
    EXPECT_EQ(AddModel("\\furniture\\lawka.wrl", 1, 1, 0, 0)->FindCollision(), nullptr);
}

TEST_F(ModelCollisionTest, RoadsCollideUnderThePlantsCentreWallsUnderAnyPartOfIt) {
    // A road or a wall 2 m wide along x, from z = -1 to z = 1; plants 2 m square.
    const struct {
        const char* what;
        float z;
        bool onRoad, onWall;
    } cases[] = {
        {"centre on the band", 0.5f, true, true},
        {"square overlapping the edge", 1.5f, false, true},
        {"square just short of the edge", 2.05f, false, false},
        {"far away", 6, false, false},
    };
    for (const auto& c : cases) {
        for (int kind : {kKindRoad, kKindWall}) {
            doc.m_elements.AddTail(Band(kind));
            CPlanObject* plant = AddSquarePlant(0, c.z, 2);
            const CPlanElement* found = plant->FindCollision();
            EXPECT_EQ(found != nullptr, kind == kKindRoad ? c.onRoad : c.onWall) << c.what << " kind " << kind;
            // The square the test used is the plant's pixel rectangle: 10 pixels each way.
            EXPECT_EQ(plant->m_rcPixel.right - plant->m_rcPixel.left, 20);
            doc.m_elements.RemoveAll();
        }
    }
}

}  // namespace
}  // namespace planobject_test
