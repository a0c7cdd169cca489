// A document with a terrain mesh stand-in, the plan lines kept as the plan view would, and a
// test element class that keeps its block's lines as they stand, so the project file can be
// read and written end to end without the element classes and the windows.
#pragma once

#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ElementReaders.h"
#include "document/PlanLineSections.h"
#include "document/ProjectFileVersion.h"
#include "document/ScenePointers.h"
#include "elements/CPlanElement.h"
#include "resources/Folders.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/DisplayOptions.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace projectfile_test {

inline std::string Fixture(const std::string& name) {
    return testing_support::ReadAll(std::string(HORTIVO_TEST_DATA) + "/document/" + name);
}

// Keeps the data lines of its block and writes them back, with the lock and group lines.
class CRawBlockElement : public CPlanElement {
public:
    void Load(const std::vector<std::string>& lines, size_t& pos) override {
        const size_t keep = g_fileVersion >= 3 && lines.size() >= 2 ? lines.size() - 2 : lines.size();
        while (pos < keep) m_data.push_back(lines[pos++]);
    }
    void Save(std::vector<std::string>& lines) override {
        lines.emplace_back("Object{");
        projectfile::AddLine(lines, "%d %d", m_nKind, m_nType);
        lines.insert(lines.end(), m_data.begin(), m_data.end());
        SaveLockAndGroup(*this, lines);
        lines.emplace_back("}");
    }
    std::vector<std::string> m_data;
};

inline void ReadRawBlock(ElementBlock& block) {
    auto* element = new CRawBlockElement;
    element->m_nKind = block.kind;
    element->SetType(block.type);
    element->Load(block.lines, block.pos);
    ReadLockAndGroup(*element, block.lines, block.pos);
    block.doc.m_elements.AddTail(element);
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_pTerrainMesh = &terrain;
        g_cameraSet.SetDefaults();
        g_bDayMode = 1;
        g_nLightLevel = 40;
        g_fileVersion = 3;
        g_strTexturesFolder = wxString::FromUTF8((dir / "Tekstury").string());
        g_strObjectsFolder = wxString::FromUTF8((dir / "Obiekty").string());
        g_strImportFolder = g_strObjectsFolder + "/import";
        for (int kind = 1; kind <= 5; ++kind) RegisterElementReader(kind, &ReadRawBlock);
        PlanLineSections sections;
        sections.save = [this](PlanLineList list, projectfile::Lines& lines) {
            const std::vector<std::string>& kept = planLines[list];
            projectfile::AddLine(lines, "%d", static_cast<int>(kept.size() / 2));
            lines.insert(lines.end(), kept.begin(), kept.end());
        };
        sections.load = [this](PlanLineList list, const projectfile::Lines& lines, size_t& pos) {
            std::vector<std::string>& kept = planLines[list];
            kept.clear();
            const int count = projectfile::TakeCount(lines, pos, 2);
            for (int i = 0; i < 2 * count; ++i) kept.push_back(lines[pos++]);
        };
        sections.loaded = [this] { ++linesLoaded; };
        SetPlanLineSections(std::move(sections));
        doc.OnNewDocument();
        doc.ResetPlan();
    }

    void TearDown() override {
        for (int kind = 1; kind <= 5; ++kind) RegisterElementReader(kind, nullptr);
        SetPlanLineSections({});
        g_pTerrainMesh = nullptr;
    }

    // Both phases, as opening a file and building its scene do.
    bool Load(const std::string& bytes) {
        projectfile::ProjectArchive ar;
        ar.bytes = bytes;
        if (!doc.Serialize(ar)) return false;
        doc.ReadObjects();
        return true;
    }

    std::string Save() {
        projectfile::ProjectArchive ar;
        ar.storing = true;
        doc.Serialize(ar);
        return ar.bytes;
    }

    CRawBlockElement* Element(int index) { return dynamic_cast<CRawBlockElement*>(doc.m_elements.GetAt(index)); }

    testing_support::TempDir dir;
    CTerrainTextures terrain;
    std::map<PlanLineList, std::vector<std::string>> planLines;
    int linesLoaded = 0;
    CVerdelDoc doc;
};

}  // namespace projectfile_test
