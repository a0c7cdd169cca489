// A document with a 3D scene and terrain of its own, as the 3D window gives an opened
// project, and the bytes and file of a saved project of sample plants.
#pragma once

#include "resources/Folders.h"
#include "catalogue/CPlantCatalog.h"
#include "document/CVerdelDoc.h"
#include "document/ProjectFileVersion.h"
#include "document/ScenePointers.h"
#include "elements/CPlanObject.h"
#include "platform/fs/Paths.h"
#include "platform/rm/Root.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/CTextureCache.h"

#include "SamplePlants.h"

#include <filesystem>
#include <map>
#include <string>

namespace bench {

// Points the program's folders at the sample data and reads its catalogue once.
inline void UseSampleData() {
    const std::filesystem::path data = HORTIVO_SAMPLE_DATA;
    g_strAppFolder = wxString::FromUTF8(data.string());
    g_strTexturesFolder = wxString::FromUTF8((data / "Tekstury").string());
    g_strObjectsFolder = wxString::FromUTF8((data / "Obiekty").string());
    g_strImportFolder = g_strObjectsFolder + "/import";
    g_fileVersion = 3;
    if (g_plantCatalog.m_nCount == 0) g_plantCatalog.LoadIndex(g_strAppFolder);
}

class SceneDocument {
public:
    SceneDocument() {
        UseSampleData();
        scene = root.CreateFrame(nullptr);
        g_pD3DRM = &root;
        g_pSceneFrame = scene.get();
        doc.OnNewDocument();
        doc.ResetPlan();
        doc.m_fPixelsPerMetre = 10.0f;
        terrain.Create(&root, scene, doc.m_nGridNodesX, doc.m_nGridNodesY, doc.m_fPlotWidth, doc.m_fPlotLength, &doc);
        g_pTerrainMesh = &terrain;
        CPlanElement::SetCurrentDocument(&doc);
        doc.m_undo.SetDocument(&doc);
    }
    ~SceneDocument() {
        Clear();
        terrain.ReleaseAll();
        g_pTerrainMesh = nullptr;
        g_pSceneFrame = nullptr;
        g_pD3DRM = nullptr;
        CPlanElement::SetCurrentDocument(nullptr);
    }
    // What a plan reset leaves: no elements, no textures.
    void Clear() {
        doc.m_undo.RemoveAll();
        doc.m_elements.RemoveAll();
        CPlanObject::DeleteGroundCoverPrototype();
        g_textureCache.RemoveAll();
    }

    rm::Root root;
    rm::FramePtr scene;
    CVerdelDoc doc;
    CTerrainMesh terrain;
};

// A saved project holding `plants` plants of every sample species in turn, spread over a
// square of 48 m around the plot's centre: its bytes, and a temporary file of them.
inline const std::string& SampleProjectBytes(int plants) {
    static std::map<int, std::string> made;
    auto [it, added] = made.try_emplace(plants);
    if (added) {
        SceneDocument scene;
        AddSamplePlants(scene.doc.m_elements, plants, 24.0f, 7);
        projectfile::ProjectArchive ar;
        ar.storing = true;
        scene.doc.Serialize(ar);
        it->second = ar.bytes;
    }
    return it->second;
}

inline std::filesystem::path SampleProjectFile(int plants) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("hortivo-bench-" + std::to_string(plants) + "-plants.vdl");
    static std::map<int, bool> written;
    // Replaced whole: the benchmarks running beside this one read the same file meanwhile.
    if (!written[plants]) fsys::WriteFileAtomic(path, SampleProjectBytes(plants));
    written[plants] = true;
    return path;
}

}  // namespace bench
