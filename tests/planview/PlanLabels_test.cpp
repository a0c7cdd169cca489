// The labels' lines of the project file and their edits with undo.
#include "document/CPlanLabel.h"
#include "document/CPlanLabelList.h"
#include "document/CVerdelDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Every text 10 px a character and 10 px high; the document's scale is 10 px a metre.
class PlanLabels : public testing::Test {
protected:
    void SetUp() override {
        CPlanLabel::SetTextMeasurer([](const wxString& t) { return wxSize(10 * static_cast<int>(t.length()), 10); });
    }
    void TearDown() override { CPlanLabel::SetTextMeasurer(nullptr); }
    CVerdelDoc doc;
};

TEST_F(PlanLabels, SaveAndLoadBack) {
    doc.AddLabel(wxString::FromUTF8("Róże"), -3.5f, 2.25f);
    doc.AddLabel("Staw", 10.0f, -4.0f);
    Lines lines;
    doc.m_labels.Save(lines);
    EXPECT_EQ(lines, (Lines{"2", "-3.500000 2.250000", "R\xF3\xBF" "e", "10.000000 -4.000000", "Staw"}));

    CVerdelDoc other;
    size_t pos = 0;
    other.m_labels.Load(lines, pos);
    EXPECT_EQ(pos, lines.size());
    ASSERT_EQ(other.m_labels.GetCount(), 2);
    const CPlanLabel* first = other.m_labels.GetAt(0);
    EXPECT_EQ(first->m_strText, wxString::FromUTF8("Róże"));
    EXPECT_EQ(first->m_fX, -3.5f);
    EXPECT_EQ(first->m_fY, 2.25f);
    // Read labels are hit at once: the box comes with the reading.
    EXPECT_EQ(other.FindLabelAt(-3.0f, 2.0f), first);
}

TEST_F(PlanLabels, BadLinesReadAsZeroAndAShortBlockEndsAtTheLastLine) {
    struct Case {
        Lines lines;
        int labels;
        size_t pos;
    };
    const Case cases[] = {
        {{"x"}, 0, 1},                                // no number: no labels
        {{"1", "abc", "Tekst", "next"}, 1, 3},         // a position that does not read is (0, 0)
        {{"1", "2.5", "Tekst"}, 1, 3},                 // one number is no position either
        {{"5", "1 1", "A", "2 2"}, 1, 3},              // the count promises more than the lines hold
        {{"-2", "1 1", "A"}, 0, 1},
    };
    for (const Case& c : cases) {
        CVerdelDoc d;
        size_t pos = 0;
        d.m_labels.Load(c.lines, pos);
        EXPECT_EQ(d.m_labels.GetCount(), c.labels) << c.lines.front();
        EXPECT_EQ(pos, c.pos) << c.lines.front();
        if (c.labels == 1 && c.lines[1] != "1 1") {
            EXPECT_EQ(d.m_labels.GetAt(0)->m_fX, 0.0f);
            EXPECT_EQ(d.m_labels.GetAt(0)->m_fY, 0.0f);
            EXPECT_EQ(d.m_labels.GetAt(0)->m_strText, "Tekst");
        }
    }
}

TEST_F(PlanLabels, EditsAreUndoneStepByStepAndMarkTheProjectModified) {
    doc.AddLabel("Altana", 1.0f, 5.0f);
    ASSERT_TRUE(doc.IsModified());
    CPlanLabel* label = doc.m_labels.GetAt(0);
    const int id = label->GetId();

    doc.SetModifiedFlag(false);
    doc.MoveLabel(label, 4.0f, 8.0f);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.FindLabelAt(4.5f, 7.5f), label);  // the box moved with it
    EXPECT_EQ(doc.FindLabelAt(1.5f, 4.5f), nullptr);

    doc.SetModifiedFlag(false);
    doc.RetitleLabel(label, "Altana i grill");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.FindLabelAt(16.0f, 7.5f), label);  // longer text, wider box

    doc.SetModifiedFlag(false);
    doc.DeleteLabel(label);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_labels.GetCount(), 0);

    EXPECT_EQ(doc.m_undo.Undo(), 11);  // deleted: back, with its id
    ASSERT_EQ(doc.m_labels.GetCount(), 1);
    label = doc.m_labels.GetAt(0);
    EXPECT_EQ(label->GetId(), id);
    EXPECT_EQ(label->m_strText, "Altana i grill");
    EXPECT_EQ(doc.m_undo.Undo(), 13);
    EXPECT_EQ(label->m_strText, "Altana");
    EXPECT_EQ(doc.FindLabelAt(16.0f, 7.5f), nullptr);  // the box shrank back
    EXPECT_EQ(doc.m_undo.Undo(), 12);
    EXPECT_EQ(label->m_fX, 1.0f);
    EXPECT_EQ(label->m_fY, 5.0f);
    EXPECT_EQ(doc.FindLabelAt(1.5f, 4.5f), label);
    EXPECT_EQ(doc.m_undo.Undo(), 10);
    EXPECT_EQ(doc.m_labels.GetCount(), 0);
}

TEST_F(PlanLabels, HitTestIsStrictAndTakesTheFirstInListOrder) {
    doc.AddLabel("AB", 0.0f, 0.0f);  // box 0..2 x -1..0
    doc.AddLabel("ABCD", 1.0f, 0.0f);
    const CPlanLabel* first = doc.m_labels.GetAt(0);
    EXPECT_EQ(doc.FindLabelAt(1.5f, -0.5f), first);
    EXPECT_EQ(doc.FindLabelAt(2.5f, -0.5f), doc.m_labels.GetAt(1));
    EXPECT_EQ(doc.FindLabelAt(0.0f, -0.5f), nullptr);
    EXPECT_EQ(doc.FindLabelAt(0.5f, 0.0f), nullptr);
    EXPECT_EQ(doc.FindLabelAt(0.5f, -1.0f), nullptr);
    // A label far from the old start box (1, 1) is not hit there before any drawing.
    doc.AddLabel("C", -5.0f, 5.0f);
    EXPECT_EQ(doc.FindLabelAt(-2.0f, 3.0f), nullptr);
}

}  // namespace
