/*
 * Exercises the element section of the project file with short, unknown and damaged blocks, then
 * the save to disk and the readers of single element lines. The block tests put a section of their
 * own behind the head of default.vdl, load it in both phases and look at the elements made, the
 * blocks kept and whether the document asks for a new name. The save tests work on real files,
 * since they check what is left on disk. The group counter and the file version are globals, so
 * tests that depend on them set them before reading.
 */
#include "ProjectFileFixture.h"

#include "platform/ui/MessageBox.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace projectfile_test {
namespace {

// A reader that stops after the block's first data line, as an element class that reads
// too little would.
void ReadFirstLineOnly(ElementBlock& block) {
    // Stopping early leaves block.pos inside the block; the next element must still start at its
    // own first line.
    auto* element = new CRawBlockElement;
    element->m_nKind = block.kind;
    element->SetType(block.type);
    std::string line;
    if (projectfile::TakeLine(block.lines, block.pos, line)) element->m_data.push_back(line);
    block.doc.m_elements.AddTail(element);
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

TEST_F(ProjectFileTest, ElementPhaseReadsWhatTheBlocksHold) {
    // Replaces the fixture's reader for kind 2 only; TearDown clears the readers of kinds 1 to 5.
    RegisterElementReader(2, &ReadFirstLineOnly);
    std::string head = Fixture("default.vdl");
    head.erase(head.size() - 3);  // the element count "0"
    const std::vector<std::string> a = {"Object{", "1 8", "\\a.wrl", "0", "0", "}"};
    const std::vector<std::string> b = {"Object{", "1 10", "\\b.wrl", "kamien.jpg", "1", "4", "}"};
    const auto blocks = [&](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* what;
        std::vector<std::string> section;
        std::vector<std::string> contents;  // the elements read and the blocks kept, in order
        bool damaged;       // the file is told damaged and the next save asks for a name
    };
    // A count larger than the blocks, a missing end or an opening line other than Object{ marks
    // the file damaged. An unknown kind with a readable kind line does not: its block is kept.
    // After Object{x reading stops, so b is not reached, but after 9 1 it goes on to b.
    const Case cases[] = {
        {"count larger than the blocks", blocks({{"3"}, a, b}), {"8", "10"}, true},
        {"a block starting Object{x", blocks({{"3"}, a, {"Object{x", "1 8", "\\c.wrl", "0", "0", "}"}, b}), {"8"}, true},
        {"an unknown kind", blocks({{"3"}, a, {"Object{", "9 1", "x", "y", "}"}, b}), {"8", "kept 9 1", "10"}, false},
        {"a garbage kind line", blocks({{"2"}, {"Object{", "jeden osiem", "}"}, b}), {"kept 0 0", "10"}, true},
        {"an element reading too few lines", blocks({{"2"}, {"Object{", "2 4", "trawa.jpg", "1 101 0", "28", "0", "0", "}"}, b}),
         {"4", "10"}, false},
        {"a last block without its end", blocks({{"2"}, a, {"Object{", "1 8", "\\d.wrl"}}), {"8", "8"}, true},
        {"Object{ as the last line", blocks({{"2"}, a, {"Object{"}}), {"8"}, true},
        {"a garbage count", blocks({{"dwa"}, a, b}), {}, true},
        {"a negative count", blocks({{"-1"}, a, b}), {}, true},
        {"no element section", {}, {}, true},
        {"a block end as the last line", blocks({{"5"}, b}), {"10"}, true},
        {"every block read", blocks({{"2"}, a, b}), {"8", "10"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::MessageCapture told;
        ASSERT_TRUE(Load(head + Join(c.section)));
        EXPECT_EQ(Contents(), c.contents);
        for (int i = 0; i < doc.m_elements.GetCount(); ++i) {
            // Element() gives null for a kept block, as that is no CRawBlockElement. Only b has
            // type 10, and its last two lines, 1 and 4, are the lock and the group.
            if (!Element(i) || Element(i)->m_nType != 10) continue;
            // The block after a short or unknown one is read from its own first line.
            EXPECT_EQ(Element(i)->m_data, (std::vector<std::string>{"\\b.wrl", "kamien.jpg"}));
            EXPECT_TRUE(Element(i)->IsLocked());
            EXPECT_EQ(Element(i)->m_nGroupId, 4);
        }
        EXPECT_FALSE(doc.m_bObjectsPending);
        EXPECT_EQ(doc.NeedsNewName(), c.damaged);
        EXPECT_EQ(told.Calls().size(), c.damaged ? 1u : 0u);
        EXPECT_EQ(told.Saw(DamagedMessage()), c.damaged);
    }
}

// A block this program cannot make goes back into the file as it came, in its place; a kept
// block whose end the file lost gets its "}" so that the blocks after it stay apart.
TEST_F(ProjectFileTest, BlocksThatCannotBeMadeAreWrittenBackAsTheyCame) {
    // Only kind 1 can be made here, so the blocks 4 5 and 5 7 have no reader and must be kept.
    for (int kind = 1; kind <= 5; ++kind) RegisterElementReader(kind, nullptr);
    RegisterElementReader(1, &ReadRawBlock);
    std::string head = Fixture("default.vdl");
    head.erase(head.size() - 3);
    const std::string section =
        "4\r\n"
        "Object{\r\n1 8\r\n\\a.wrl\r\n0\r\n0\r\n}\r\n"
        "Object{\r\n4 5\r\nkostka.jpg\r\n2\r\n0.5 1\r\n2 3\r\n1.500000\r\n0\r\n9\r\n}  \r\n"
        "Object{\r\n1 8\r\n\\b.wrl\r\n0\r\n0\r\n}\r\n"
        "Object{\r\n5 7\r\ncegla.jpg\r\n";
    g_nNextGroupId = 1;
    ASSERT_TRUE(Load(head + section));
    EXPECT_EQ(Contents(), (std::vector<std::string>{"8", "kept 4 5", "8", "kept 5 7"}));
    EXPECT_EQ(doc.CountKeptBlocks(), 2);
    // The road's group stays taken.
    EXPECT_EQ(g_nNextGroupId, 10);
    // Nothing of a kept block is drawn, hit or selected.
    doc.m_elements.SelectInRect(-1000, -1000, 1000, 1000);
    EXPECT_FALSE(doc.m_elements.GetAt(1)->IsSelected());
    EXPECT_EQ(doc.m_elements.HitTest(0.5f, 1.0f), nullptr);

    const std::string saved = Save();
    EXPECT_EQ(saved, head + section + "}\r\n");
    // ... and a file saved so reads back whole.
    messages.SetAnswer(wxOK);
    ASSERT_TRUE(Load(saved));
    EXPECT_FALSE(doc.NeedsNewName());
    EXPECT_EQ(Save(), saved);
}

// Every shorter file (a save cut off anywhere) loads what it holds and never reads past it.
TEST_F(ProjectFileTest, TruncatedFilesLoadWhatTheyHold) {
    const std::vector<std::string> lines = text::LineReader::SplitLines(Fixture("full_v3.vdl"));
    // Each n cuts at a line end, from the first line alone to a file that lacks just its last
    // line. The limits 2, 4 and 3 are the counts of the full file.
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::string cut = Join({lines.begin(), lines.begin() + static_cast<long>(n)});
        ASSERT_TRUE(Load(cut)) << n;
        EXPECT_TRUE(doc.NeedsNewName()) << n;
        EXPECT_LE(doc.m_labels.GetCount(), 2) << n;
        EXPECT_LE(doc.m_heightPoints.size(), 4u) << n;
        EXPECT_LE(doc.m_elements.GetCount(), 3) << n;
    }
    ASSERT_TRUE(Load(Join(lines)));
    EXPECT_FALSE(doc.NeedsNewName());
    // Counts far beyond the lines.
    std::string file = Fixture("default.vdl");
    // The first line holding only 0 is the label count; with its line ends the pattern is 5 bytes.
    // At two lines a label, 31 lines give 15 labels with one line left over, so the number read
    // must be bounded by the lines and not by the count.
    file.replace(file.find("\r\n0\r\n"), 5, "\r\n2000000000\r\n");
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(doc.m_labels.GetCount(), 15);  // as many as the 31 lines after the count hold
    EXPECT_TRUE(doc.NeedsNewName());
}

class ProjectFileSaveTest : public ProjectFileTest {};

TEST_F(ProjectFileSaveTest, SaveReplacesTheFileOrLeavesItWhole) {
    const fsys::Path path = dir.Write("ogrod.vdl", "the previous save\r\n");
    const wxString name = wxString::FromUTF8(path.string());
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument(name));
    EXPECT_EQ(testing_support::ReadAll(path), Fixture("default.vdl"));
    EXPECT_FALSE(doc.IsModified());

    // A write that fails half way (the disk full): the old file stays byte for byte.
    const std::string previous = testing_support::ReadAll(path);
    // Makes the new content differ from the old file, so a partial or complete rewrite would show
    // in the comparison.
    doc.m_fPlotWidth = 80.0f;
    doc.SetModifiedFlag(true);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with EFBIG instead, and the save can report it. Only the soft limit
    // drops, so it can be raised again without privileges.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ui::MessageCapture messages;
    // The limit binds the whole process, so it is lifted before the expectations write output of
    // their own.
    const bool saved = doc.OnSaveDocument(name);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(testing_support::ReadAll(path), previous);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"ogrod.vdl"});
}

TEST_F(ProjectFileSaveTest, AutomaticSaveOfAnUntitledProjectTakesAFreeName) {
    const char* docs = std::getenv("HORTIVO_DOCUMENTS_DIR");
    ASSERT_NE(docs, nullptr);
    const fsys::Path folder = docs;
    const fsys::Path first = folder / "Ogród1.vdl";
    { std::ofstream(first, std::ios::binary) << "a user's own garden"; }
    std::vector<wxString> told;
    doc.SetAutoSavePathListener([&](const wxString& path) { told.push_back(path); });
    doc.AddLabel("Staw", 0.0f, 0.0f);
    ASSERT_EQ(doc.GetTitle(), wxString::FromUTF8("Ogród1"));
    ASSERT_TRUE(doc.GetPathName().empty());

    ASSERT_TRUE(doc.SaveToDefaultPath());
    const wxString expected = wxString::FromUTF8((folder / "Ogród1 (2).vdl").string());
    EXPECT_EQ(doc.GetPathName(), expected);
    EXPECT_EQ(told, std::vector<wxString>{expected});
    EXPECT_TRUE(doc.m_undo.IsEmpty());
    EXPECT_EQ(testing_support::ReadAll(first), "a user's own garden");
    EXPECT_NE(testing_support::ReadAll(fsys::Path(expected.utf8_string())).find("Staw"), std::string::npos);

    // From then on the project has that path and saves there.
    doc.AddLabel("Altana", 1.0f, 1.0f);
    ASSERT_TRUE(doc.SaveToDefaultPath());
    EXPECT_EQ(doc.GetPathName(), expected);
    // The listener was told when the path was chosen and is not told again by a save to a known
    // path.
    EXPECT_EQ(told.size(), 1u);
    EXPECT_NE(testing_support::ReadAll(fsys::Path(expected.utf8_string())).find("Altana"), std::string::npos);
    // The folder comes from the environment, not from the fixture's TempDir. An Ogród1 (2).vdl
    // left there would make the next run choose (3).
    std::filesystem::remove(first);
    std::filesystem::remove(fsys::Path(expected.utf8_string()));
}

}  // namespace
}  // namespace projectfile_test

namespace projectfile_test {
namespace {

TEST(ProjectFileHeads, PlantHeadByVersion) {
    struct Case {
        int version;
        const char* line;
        PlantHead head;
    };
    // What a line lacks becomes kind 3, absoluteHeight 0 and height 0. Version 1 takes only the
    // id, even from 104 0 1 2.5. Values out of range are brought back: kind 7 becomes 3, the flag
    // 5 becomes 1 and nan becomes 0.
    const Case cases[] = {
        {3, "101 0 1 2.500000", {101, 0, 1, 2.5f}},
        {2, "102 2 0 0.000000", {102, 2, 0, 0.0f}},
        {1, "103", {103, 3, 0, 0.0f}},
        {1, "104 0 1 2.5", {104, 3, 0, 0.0f}},
        {3, "105", {105, 3, 0, 0.0f}},
        {3, "106 7 5 nan", {106, 3, 1, 0.0f}},
        {3, "x", {0, 3, 0, 0.0f}},
    };
    for (const Case& c : cases) {
        g_fileVersion = c.version;
        const projectfile::Lines lines = {c.line, "next"};
        size_t pos = 0;
        const PlantHead head = ReadPlantHead(lines, pos);
        EXPECT_EQ(pos, 1u) << c.line;
        EXPECT_EQ(head.speciesId, c.head.speciesId) << c.line;
        EXPECT_EQ(head.plantKind, c.head.plantKind) << c.line;
        EXPECT_EQ(head.absoluteHeight, c.head.absoluteHeight) << c.line;
        EXPECT_FLOAT_EQ(head.height, c.head.height) << c.line;
    }
    g_fileVersion = 3;
}

TEST(ProjectFileHeads, LockAndGroupLines) {
    struct Case {
        int version;
        std::vector<std::string> lines;
        bool locked;
        int group;
        int nextGroup;
    };
    // With the counter at 5, group 7 moves it to 8 and group 2 leaves it alone. A negative id
    // becomes 0, and so does 2147483647, above which an int has no next id. Version 2 reads
    // neither line, so pos stays 0.
    const Case cases[] = {
        {3, {"1", "7"}, true, 7, 8},
        {3, {"0", "2"}, false, 2, 5},
        {3, {"0", "-4"}, false, 0, 5},
        {3, {"1", "2147483647"}, true, 0, 5},
        {3, {"1"}, true, 0, 5},
        {2, {"1", "9"}, false, 0, 5},
    };
    for (const Case& c : cases) {
        g_fileVersion = c.version;
        g_nNextGroupId = 5;
        CRawBlockElement element;
        size_t pos = 0;
        ReadLockAndGroup(element, c.lines, pos);
        EXPECT_EQ(element.IsLocked(), c.locked);
        EXPECT_EQ(element.m_nGroupId, c.group);
        EXPECT_EQ(g_nNextGroupId, c.nextGroup);
        EXPECT_EQ(pos, c.version >= 3 ? c.lines.size() : 0u);
    }
    g_fileVersion = 3;
}

}  // namespace
}  // namespace projectfile_test
