#include "ProjectFileFixture.h"

#include "document/CPlanLabel.h"
#include "platform/ui/MessageBox.h"

namespace projectfile_test {
namespace {

// What an older file lacks, and what the reader puts there instead.
TEST_F(ProjectFileTest, OlderVersionsReadWithTheirDefaults) {
    struct Case {
        const char* file;
        int version;
        int month;  // v1 has none: a new project's month, not the one before the load
    };
    const Case cases[] = {{"v1.vdl", 1, CVerdelDoc::kNewProjectMonth}, {"v2.vdl", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        doc.m_nMonth = 9;
        doc.m_fBackgroundScale = 0.5f;
        doc.m_strBackgroundFile = "old.bmp";
        g_bDayMode = 0;
        g_nLightLevel = 70;
        terrain.m_bWinter = true;
        terrain.m_strWinterInner = terrain.m_strWinterOuter = "lod.jpg";
        planLines[PlanLineList::Guide] = {"1 2 24", "3 4 24"};
        linesLoaded = 0;
        HeightPoint drawn;
        doc.SetLastAreaPoints({drawn, drawn, drawn});

        ASSERT_TRUE(Load(Fixture(c.file)));
        EXPECT_EQ(g_fileVersion, c.version);
        ASSERT_EQ(doc.m_labels.GetCount(), 1);
        EXPECT_EQ(doc.m_labels.GetAt(0)->m_strText, "Etykieta");
        // Nothing of the project opened before stays where the file is silent: no
        // background line, no picture and no scale.
        EXPECT_FLOAT_EQ(doc.m_fBackgroundScale, 0.0f);
        EXPECT_TRUE(doc.m_strBackgroundFile.empty());
        EXPECT_EQ(doc.m_nMonth, c.month);
        // No day mode, light level or winter flag: a new project's. Both winter textures are snow.
        EXPECT_EQ(g_bDayMode, kDefaultDayMode);
        EXPECT_EQ(g_nLightLevel, kDefaultLightLevel);
        EXPECT_FALSE(terrain.m_bWinter);
        EXPECT_EQ(terrain.m_strWinterInner, "snieg.jpg");
        EXPECT_EQ(terrain.m_strWinterOuter, "snieg.jpg");
        EXPECT_EQ(terrain.m_strSummerOuter, "ziemia.jpg");
        EXPECT_FLOAT_EQ(doc.m_fPlotWidth, 40.0f);
        EXPECT_EQ(doc.m_nSkyId, 41);
        // Five-field points on the half-resolution grid: indices doubled, shape 0.
        ASSERT_EQ(doc.m_heightPoints.size(), 2u);
        EXPECT_EQ(doc.m_heightPoints[0].nodeX, 10);
        EXPECT_EQ(doc.m_heightPoints[0].nodeY, 12);
        EXPECT_EQ(doc.m_heightPoints[1].nodeX, 14);
        EXPECT_EQ(doc.m_heightPoints[1].role, 1);
        EXPECT_EQ(doc.m_heightPoints[1].shape, 0);
        // No areas, no dimension or guide lines (the earlier project's are gone); the guide
        // lines' intersections still follow.
        EXPECT_TRUE(doc.m_heightAreas.empty());
        EXPECT_TRUE(doc.m_areaLevels.empty());
        EXPECT_TRUE(planLines[PlanLineList::Guide].empty());
        EXPECT_EQ(linesLoaded, 1);
        EXPECT_EQ(g_cameraSet.GetCurrentIndex(), 2);
        // Blocks without lock and group lines.
        ASSERT_EQ(doc.m_elements.GetCount(), 1);
        EXPECT_FALSE(Element(0)->IsLocked());
        EXPECT_EQ(Element(0)->m_nGroupId, 0);
        // A version 1 plant head has the species only.
        EXPECT_EQ(Element(0)->m_data.front(), c.version == 1 ? "101" : "101 0 1 2.500000");
    }
}

TEST_F(ProjectFileTest, OlderFilesAreWrittenBackAsVersionThree) {
    ASSERT_TRUE(Load(Fixture("v2.vdl")));
    const std::string bytes = Save();
    EXPECT_EQ(bytes.rfind("---- verdel 1.270403 save ----\r\n", 0), 0u);
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(Save(), bytes);
}

TEST_F(ProjectFileTest, UnknownHeaderIsRejectedAndChangesNothing) {
    doc.AddLabel("Zostaje", 1.0f, 1.0f);
    doc.m_strBackgroundFile = "tlo.bmp";
    doc.m_strNextTitle = wxString::FromUTF8("Następny");
    doc.SetPathName("/home/ala/ogrod.vdl");
    doc.SetTitle("ogrod.vdl");
    doc.m_nMonth = 4;
    doc.m_fPlotWidth = 70.0f;
    const std::string before = Save();
    g_fileVersion = 2;

    std::string file = Fixture("full_v3.vdl");
    file.replace(0, file.find('\r'), "---- verdel 9 save ----");
    const fsys::Path path = dir / "nowszy.vdl";
    dir.Write("nowszy.vdl", file);
    ui::MessageCapture messages;
    EXPECT_FALSE(doc.OnOpenDocument(wxString::FromUTF8(path.string())));
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Niewłaściwa wersja pliku.")));

    EXPECT_FALSE(doc.m_bObjectsPending);
    EXPECT_TRUE(doc.m_lines.empty());
    EXPECT_EQ(g_fileVersion, 2);
    EXPECT_EQ(doc.GetPathName(), "/home/ala/ogrod.vdl");
    EXPECT_EQ(doc.GetTitle(), "ogrod.vdl");
    EXPECT_EQ(doc.m_strBackgroundFile, "tlo.bmp");
    EXPECT_EQ(doc.m_strNextTitle, wxString::FromUTF8("Następny"));
    EXPECT_EQ(Save(), before);
    EXPECT_EQ(testing_support::ReadAll(path), file);
}

TEST_F(ProjectFileTest, OutOfRangeValuesKeepWhatWasThere) {
    std::string file = Fixture("default.vdl");
    const auto swap = [&](const std::string& from, const std::string& to) {
        const size_t at = file.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        file.replace(at, from.size(), to);
    };
    swap("save ----\r\n0\r\n", "save ----\r\n1\r\nnan 1e30\r\nStaw\r\n");
    swap("\r\n7\r\n1 40\r\n", "\r\n13\r\n5 900\r\n");
    swap("0.000000 10.000000 -10.000000", "inf 1e30 0");
    swap("snieg.jpg\r\n0\r\n50.00 50.00\r\n40\r\n", "snieg.jpg\r\n7\r\n5.00 1e9\r\n99\r\n");
    doc.m_nMonth = 6;
    terrain.m_bWinter = true;
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(doc.m_nMonth, 6);
    EXPECT_EQ(g_bDayMode, 1);
    EXPECT_EQ(g_nLightLevel, 40);
    EXPECT_TRUE(terrain.m_bWinter);
    EXPECT_FLOAT_EQ(doc.m_fPlotWidth, 50.0f);
    EXPECT_FLOAT_EQ(doc.m_fPlotLength, 50.0f);
    EXPECT_EQ(doc.m_nSkyId, 40);
    ASSERT_EQ(doc.m_labels.GetCount(), 1);
    EXPECT_EQ(doc.m_labels.GetAt(0)->m_fX, 0.0f);
    EXPECT_EQ(doc.m_labels.GetAt(0)->m_fY, 0.0f);
    EXPECT_EQ(g_cameraSet.GetPreset(0).position[2], -10.0f);
}

}  // namespace
}  // namespace projectfile_test
