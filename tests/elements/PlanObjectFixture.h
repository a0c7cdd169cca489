// A document with a 3D scene and terrain of its own, the sample data's textures folder and
// catalogue, for the plant and model element without any window.
#pragma once

#include "../support/NewPlant.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ProjectFileVersion.h"
#include "document/ScenePointers.h"
#include "elements/CPlanObject.h"
#include "platform/rm/Root.h"
#include "resources/Folders.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/CTextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace planobject_test {

inline std::filesystem::path SampleData() { return HORTIVO_SAMPLE_DATA; }

class PlanObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_strAppFolder = wxString::FromUTF8(SampleData().string());
        g_strTexturesFolder = wxString::FromUTF8((SampleData() / "Tekstury").string());
        g_strObjectsFolder = wxString::FromUTF8((SampleData() / "Obiekty").string());
        g_strImportFolder = g_strObjectsFolder + "/import";
        g_fileVersion = 3;
        scene = root.CreateFrame(nullptr);
        g_pD3DRM = &root;
        g_pSceneFrame = scene.get();
        doc.OnNewDocument();
        doc.ResetPlan();
        // 10 pixels a metre, no margins: plan pixel (x + 25) * 10, (25 - y) * 10.
        doc.m_fPixelsPerMetre = 10.0f;
        doc.m_nPlotWidthPx = doc.m_nPlotLengthPx = 500;
        doc.m_nMarginX = doc.m_nMarginY = 0;
        terrain.Create(&root, scene, doc.m_nGridNodesX, doc.m_nGridNodesY, doc.m_fPlotWidth, doc.m_fPlotLength, &doc);
        g_pTerrainMesh = &terrain;
        CPlanElement::SetCurrentDocument(&doc);
        doc.m_undo.SetDocument(&doc);
    }

    void TearDown() override {
        doc.m_undo.RemoveAll();
        doc.m_elements.RemoveAll();
        CPlanObject::DeleteGroundCoverPrototype();
        terrain.ReleaseAll();
        g_textureCache.RemoveAll();
        g_pTerrainMesh = nullptr;
        g_pSceneFrame = nullptr;
        g_pD3DRM = nullptr;
        CPlanElement::SetCurrentDocument(nullptr);
    }

    static void LoadCatalogue() {
        static bool loaded = false;
        if (!loaded) g_plantCatalog.LoadIndex(wxString::FromUTF8(SampleData().string()));
        loaded = true;
    }
    static PlantRecord Species(int id) {
        LoadCatalogue();
        // By position, as the plant dialogs read it: with the catalogue's seasonal-pictures flag.
        PlantRecord record;
        EXPECT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(id), record)) << id;
        return record;
    }

    // A plant of the record, set up, placed and grown as the placing tools do it, in the
    // document's list.
    CPlanObject* AddPlant(const PlantRecord& record, float x, float z, int growth = 20) {
        CPlanObject* plant = testing_support::NewPlant(record, x, z, growth);
        doc.m_elements.AddTail(plant);
        return plant;
    }

    rm::Root root;
    rm::FramePtr scene;
    CVerdelDoc doc;
    CTerrainMesh terrain;
};

// The test species of the sample catalogue.
constexpr int kMaple = 10;         // crossed quads, blooms in April
constexpr int kIvy = 270;          // ground cover
constexpr int kConeflower = 360;   // a perennial with a flat picture, dies back
constexpr int kMarigold = 460;     // one picture

}  // namespace planobject_test
