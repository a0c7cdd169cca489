/*
 * Checks that loading and saving a project undo each other, byte for byte where the file is
 * canonical and by value where a test edits it. A test loads a fixture or a file it has built,
 * looks at the document, the globals and the plan lines kept by the fixture, and may save again to
 * compare the bytes. Load runs both phases, so the elements are there when it returns. Several
 * tests first set other values, which tells a value read from one left standing.
 */
#include "ProjectFileFixture.h"

#include "document/CBackgroundPictures.h"
#include "document/CPlanLabel.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <clocale>
#include <filesystem>

namespace projectfile_test {
namespace {

TEST_F(ProjectFileTest, DefaultProjectIsWrittenByteForByte) {
    // A fresh project, never loaded, writes the canonical default file...
    EXPECT_EQ(Save(), Fixture("default.vdl"));
    // ...and reading it and writing it again changes no byte.
    ASSERT_TRUE(Load(Fixture("default.vdl")));
    EXPECT_EQ(Save(), Fixture("default.vdl"));
}

TEST_F(ProjectFileTest, EverySectionComesBackByteForByte) {
    const std::string file = Fixture("full_v3.vdl");
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(Save(), file);

    // What the sections put where.
    ASSERT_EQ(doc.m_labels.GetCount(), 2);
    EXPECT_EQ(doc.m_labels.GetAt(1)->m_strText, wxString::FromUTF8("Róże i łubin"));
    EXPECT_FLOAT_EQ(doc.m_labels.GetAt(0)->m_fX, -3.25f);
    EXPECT_EQ(doc.m_strBackgroundFile, wxString::FromUTF8("mój ogród.bmp"));
    EXPECT_FLOAT_EQ(doc.m_fBackgroundScale, 0.75f);
    EXPECT_EQ(doc.m_nMonth, 5);
    // SetUp gave 1 and 40 here, so 0 and 25 can only come from the file.
    EXPECT_EQ(g_bDayMode, 0);
    EXPECT_EQ(g_nLightLevel, 25);
    EXPECT_EQ(terrain.m_strWinterOuter, "snieg3.jpg");
    EXPECT_TRUE(terrain.m_bWinter);
    EXPECT_FLOAT_EQ(doc.m_fPlotLength, 45.5f);
    EXPECT_EQ(doc.m_nGridNodesX, 128);
    EXPECT_EQ(doc.m_nSkyId, 44);
    ASSERT_EQ(doc.m_heightPoints.size(), 4u);
    EXPECT_EQ(doc.m_heightPoints[3].role, 3);
    EXPECT_EQ(doc.m_heightPoints[3].shape, 1);
    // Only finished areas are read; the plan's set-up adds the one being drawn.
    ASSERT_EQ(doc.m_heightAreas.size(), 2u);
    EXPECT_EQ(doc.m_heightAreas[1].size(), 4u);
    EXPECT_FLOAT_EQ(doc.m_areaLevels[1], -80.0f);
    // Each plan line takes two lines of the file, so this is one dimension and two guides.
    EXPECT_EQ(planLines[PlanLineList::Dimension].size(), 2u);
    EXPECT_EQ(planLines[PlanLineList::Guide].size(), 4u);
    EXPECT_EQ(linesLoaded, 1);
    EXPECT_EQ(g_cameraSet.GetCurrentIndex(), 2);
    EXPECT_FLOAT_EQ(g_cameraSet.GetCurrent()->position[1], 4.8f);
    ASSERT_EQ(doc.m_elements.GetCount(), 3);
    EXPECT_EQ(Element(1)->m_nType, kTypeModel);
    EXPECT_EQ(Element(1)->m_data.front(), "\\houses\\dom.wrc");
    EXPECT_TRUE(Element(0)->IsLocked());
    EXPECT_EQ(Element(2)->m_nGroupId, 3);
    EXPECT_FALSE(doc.m_bObjectsPending);
    EXPECT_TRUE(doc.m_lines.empty());
}

// A height point or area corner is read only when it stands on a node of the plot's grid
// (128 x 128 after the reader's reset): one off it would be drawn and raised nowhere.
TEST_F(ProjectFileTest, HeightPointsOffTheGridAreNotRead) {
    struct Case {
        const char* point;  // node X, node Y as the file gives them
        bool read;
    } const cases[] = {
        {"10 20", true}, {"0 0", true}, {"127 127", true}, {"128 0", false}, {"0 128", false}, {"-1 5", false}, {"5 -1", false},
    };
    std::vector<std::string> lines = text::LineReader::SplitLines(Fixture("default.vdl"));
    ASSERT_EQ(lines[12], "0");  // the height point count
    ASSERT_EQ(lines[13], "0");  // the area count
    std::vector<std::string> points, area;
    size_t expected = 0;
    // The same positions serve as height points and as area corners. Three of the seven lie within
    // 0 to 127 on both axes, so expected ends at 3.
    for (const Case& c : cases) {
        points.push_back(std::string(c.point) + " 50.000000 0.000000 0 0");
        area.push_back(std::string(c.point) + " 20.000000 0.000000 1 0");
        expected += c.read ? 1 : 0;
    }
    // The first 12 lines stay, the counts at 12 and 13 give way to the new sections, and the rest
    // follows from 14. The new counts include the entries to be refused, as each still takes up
    // its line in the file.
    std::vector<std::string> file(lines.begin(), lines.begin() + 12);
    file.push_back(std::to_string(points.size()));
    file.insert(file.end(), points.begin(), points.end());
    file.push_back("1");
    file.push_back(std::to_string(area.size()) + " 20.000000");
    file.insert(file.end(), area.begin(), area.end());
    file.insert(file.end(), lines.begin() + 14, lines.end());
    std::string bytes;
    for (const std::string& line : file) bytes += line + "\r\n";
    ASSERT_TRUE(Load(bytes));
    ASSERT_EQ(doc.m_heightPoints.size(), expected);
    ASSERT_EQ(doc.m_heightAreas.size(), 1u);
    ASSERT_EQ(doc.m_heightAreas[0].size(), expected);
    size_t i = 0;
    for (const Case& c : cases) {
        if (!c.read) continue;
        int x = 0, y = 0;
        ASSERT_EQ(text::Scan(c.point, "%d %d", &x, &y), 2);
        EXPECT_EQ(doc.m_heightPoints[i].nodeX, x) << c.point;
        EXPECT_EQ(doc.m_heightPoints[i].nodeY, y) << c.point;
        EXPECT_EQ(doc.m_heightAreas[0][i].nodeX, x) << c.point;
        ++i;
    }
}

TEST_F(ProjectFileTest, GroupIdsReadKeepTheCounterAboveThem) {
    g_nNextGroupId = 1;
    ASSERT_TRUE(Load(Fixture("full_v3.vdl")));
    // One above the highest group id in the file: the counter goes from 1 past 5 to 6.
    EXPECT_EQ(g_nNextGroupId, 6);
}

TEST_F(ProjectFileTest, AnAreaBeingDrawnIsNotWritten) {
    HeightPoint p;
    p.nodeX = 3;
    p.nodeY = 4;
    // Three corners make a finished area, and the document then holds a new open one at the back,
    // which gets a single corner. Only the first may come back, with its one level.
    doc.SetLastAreaPoints({p, p, p});
    doc.m_heightAreas.back().push_back(p);  // the next one, still being drawn
    const std::string bytes = Save();
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(doc.m_heightAreas.size(), 1u);
    EXPECT_EQ(doc.m_areaLevels.size(), 1u);
}

TEST_F(ProjectFileTest, SavingEndsTheUndoHistory) {
    doc.AddLabel("Altana", 1.0f, 2.0f);
    ASSERT_FALSE(doc.m_undo.IsEmpty());
    Save();
    EXPECT_TRUE(doc.m_undo.IsEmpty());
}

TEST_F(ProjectFileTest, TextsWithLineBreaksStayOneLine) {
    // The format gives a text one line, so a break written out would shift every line after it. It
    // becomes a space.
    doc.AddLabel("dwie\nlinie", 0.0f, 0.0f);
    ASSERT_TRUE(Load(Save()));
    ASSERT_EQ(doc.m_labels.GetCount(), 1);
    EXPECT_EQ(doc.m_labels.GetAt(0)->m_strText, "dwie linie");
}

TEST_F(ProjectFileTest, PolishNumericLocaleStillWritesAndReadsPoints) {
    // This locale has a decimal comma, which printf and scanf follow, so 12.5 could come out as
    // 12,50. The file must keep the point here too.
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.utf8"), nullptr) << "pl_PL.utf8 is not installed";
    doc.m_fPlotWidth = 12.5f;
    const std::string bytes = Save();
    EXPECT_NE(bytes.find("\r\n1.000000 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n12.50 50.00\r\n"), std::string::npos);
    doc.m_fPlotWidth = 50.0f;
    ASSERT_TRUE(Load(bytes));
    EXPECT_FLOAT_EQ(doc.m_fPlotWidth, 12.5f);
    std::setlocale(LC_ALL, "C");
}

TEST_F(ProjectFileTest, BackgroundNameIsTheRestOfItsLine) {
    struct Case {
        const char* line;
        float scale;
        const char* name;
    };
    // The name starts after the spaces that follow the scale and may hold spaces itself. When the
    // scale does not parse, the old scale 0.25 stays but the name is emptied.
    const Case cases[] = {
        {"1.000000 ", 1.0f, ""},
        {"1.000000", 1.0f, ""},
        {"0.500000 plan działki.bmp", 0.5f, "plan działki.bmp"},
        {"2.000000   szkic.png", 2.0f, "szkic.png"},
        {"garbage name.bmp", 0.25f, ""},
    };
    std::string file = Fixture("default.vdl");
    const size_t at = file.find("1.000000 \r\n");
    for (const Case& c : cases) {
        doc.m_fBackgroundScale = 0.25f;
        doc.m_strBackgroundFile = "old.bmp";
        std::string edited = file;
        // 9 is the length of the scale with its trailing space, so the line end stays. The edited
        // line goes in as code page 1250, the encoding of the file's texts.
        edited.replace(at, 9, text::ToCp1250(wxString::FromUTF8(c.line)));
        ASSERT_TRUE(Load(edited)) << c.line;
        EXPECT_FLOAT_EQ(doc.m_fBackgroundScale, c.scale) << c.line;
        EXPECT_EQ(doc.m_strBackgroundFile, wxString::FromUTF8(c.name)) << c.line;
    }
}

}  // namespace
}  // namespace projectfile_test

namespace projectfile_test {
namespace {

// Records the paths asked for and reports failure when the file is not there, so the load can be
// tested without decoding a picture.
class FakeBackground : public CBackgroundPictures {
public:
    bool LoadBackgroundPicture(const wxString& path) override {
        loaded.push_back(path);
        return std::filesystem::exists(path.utf8_string());
    }
    void ClearBackgroundPictures() override {}
    std::vector<wxString> loaded;
};

TEST_F(ProjectFileTest, BackgroundPictureIsLoadedFromTheOwnPicturesFolder) {
    FakeBackground pictures;
    doc.SetBackgroundPictures(&pictures);
    // The project names it mój ogród.bmp, so it is found only when case is ignored, and the path
    // passed on is the one on disk.
    const std::filesystem::path picture = dir.Write("Tekstury/eigene/Mój Ogród.BMP", "BM");
    const std::string file = Fixture("full_v3.vdl");
    ui::MessageCapture messages;
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(pictures.loaded, std::vector<wxString>{wxString::FromUTF8(picture.string())});
    EXPECT_TRUE(messages.Calls().empty());

    // A picture that is not there: the message, and the load goes on.
    std::filesystem::remove(picture);
    ASSERT_TRUE(Load(file));
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wystąpił błąd podczas ładowania pliku graficznego.")));
    EXPECT_EQ(doc.m_elements.GetCount(), 3);
    // pictures goes out of scope at the end of this test, before the fixture's document does.
    doc.SetBackgroundPictures(nullptr);
}

}  // namespace
}  // namespace projectfile_test

namespace projectfile_test {
namespace {

// Mutants of a full project: each number of each line in turn made hostile. Whatever opens
// must save, read back and save again to the same bytes (nothing unreadable, such as "inf",
// is ever written).
TEST_F(ProjectFileTest, WhatOpensSavesTheSameBytesAfterReadingItBack) {
    const std::string original = Fixture("full_v3.vdl");
    const std::vector<std::string> lines = text::LineReader::SplitLines(original);
    // 1e308 and -1e39 are beyond float, 2147483648 is one more than a 32-bit int holds, and
    // 4294967296 would wrap to 0 in 32 bits.
    const char* hostile[] = {"1e308", "2147483648", "-1e39", "4294967296", "-0"};
    for (size_t at = 1; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        for (size_t start = 0; start < line.size();) {
            const size_t begin = line.find_first_of("-0123456789", start);
            if (begin == std::string::npos) break;
            // A number runs to the next space or the line's end: in 12.50 50.00 the first covers 0
            // to 5 and the next begins at 6. Digits within names count too, so snieg3.jpg has its
            // 3.jpg replaced.
            const size_t end = std::min(line.find(' ', begin), line.size());
            for (const char* number : hostile) {
                std::vector<std::string> mutant = lines;
                mutant[at] = line.substr(0, begin) + number + line.substr(end);
                std::string bytes;
                for (const std::string& l : mutant) bytes += l + "\r\n";
                // Loading can leave a value that does not parse as it was, so the previous
                // mutant's plan has to go first.
                doc.ResetPlan();
                if (!Load(bytes)) continue;
                const std::string first = Save();
                // Cleared again, so that the second save shows what the first file holds and not
                // plan data still in memory.
                doc.ResetPlan();
                ASSERT_TRUE(Load(first)) << "line " << at << ": " << mutant[at];
                EXPECT_EQ(Save(), first) << "line " << at << ": " << mutant[at];
                EXPECT_EQ(first.find("inf"), std::string::npos) << "line " << at << ": " << mutant[at];
            }
            start = end;
        }
    }
}

}  // namespace
}  // namespace projectfile_test
