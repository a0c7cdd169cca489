/*
 * Checks the undo stack together with the document, labels, elements and scene objects that its
 * steps act on. An edit opens a step with BeginRecord, saves the old state with one of the Save
 * calls and only then makes its change; Undo applies the newest step, drops it and returns its
 * kind. Steps refer to elements and labels by id, so one whose target has gone is skipped. A
 * deletion only hides its element while the step exists, and dropping that step is what destroys
 * it. Fakes with logs and counters stand in for the scene and show which calls arrive and how
 * often.
 */
#include "document/CUndoStack.h"

#include "../support/FakeElement.h"
#include "../support/TestSupport.h"
#include "document/CBackgroundPictures.h"
#include "document/CPlanLabel.h"
#include "document/CSkyTextures.h"
#include "document/CTerrainTextures.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"

#include <gtest/gtest.h>

#include <new>

namespace {

using testing_support::ElementLog;
using testing_support::FakeElement;

// A document that counts its terrain texture rebuilds and checks that the flower beds it would
// paint are all still alive.
class CountingDoc : public CVerdelDoc {
public:
    void RebuildTerrainTexture() override {
        ++rebuilds;
        // Reading a field touches each listed element, so one that was destroyed but left in the
        // list is accessed here and a memory checker can report it.
        for (int i = 0; i < m_elements.GetCount(); ++i) (void)m_elements.GetAt(i)->m_nKind;
    }
    int rebuilds = 0;
};

class RecordingSky : public CSkyTextures {
public:
    explicit RecordingSky(CVerdelDoc& doc) : m_doc(doc) {}
    void SetTextures(int skyId, int) override {
        // A sky id of 0 leaves the document's choice as it is; any other id is written back, which
        // lets the tests read the result from the document.
        if (skyId) m_doc.m_nSkyId = skyId;
    }
    void SetGroundTexture(const wxString& name) override { grounds.push_back(name); }
    std::vector<wxString> grounds;

private:
    CVerdelDoc& m_doc;
};

// The scene objects the steps reach, installed for one test.
class UndoTest : public ::testing::Test {
protected:
    // Binding sky to doc here relies on the member order below, where doc is declared first.
    UndoTest() : sky(doc) {
        g_pTerrainMesh = &terrain;
        g_pSkyDome = &sky;
    }
    // Clears the global pointers while the members still exist; the next test would otherwise
    // start with pointers to destroyed objects.
    ~UndoTest() override {
        g_pTerrainMesh = nullptr;
        g_pSkyDome = nullptr;
    }

    FakeElement* Add(int kind, int type, float x = 0, float y = 0) {
        // The document's list owns the element from AddTail on; the returned pointer is only good
        // until the list or a dropped deletion destroys it.
        auto* e = new FakeElement(kind, type, x, y, &log);
        doc.m_elements.AddTail(e);
        return e;
    }

    // Declared before doc and so destroyed after it: elements still in the list report their end
    // to this log.
    ElementLog log;
    CountingDoc doc;
    CTerrainTextures terrain;
    RecordingSky sky;
};

TEST_F(UndoTest, EmptyStackUndoesNothing) {
    doc.m_nMonth = 5;
    EXPECT_TRUE(doc.m_undo.IsEmpty());
    // A return of 0 means that there was nothing to undo.
    EXPECT_EQ(doc.m_undo.Undo(), 0);
    EXPECT_EQ(doc.m_nMonth, 5);
    doc.m_undo.SaveMonth(1);  // no step: dropped
    doc.m_undo.SetKind(7);
    EXPECT_TRUE(doc.m_undo.IsEmpty());
}

TEST_F(UndoTest, AnEmptyStepIsReusedByTheNextEdit) {
    FakeElement* e = Add(kKindObject, kTypePlant, 1, 2);
    doc.m_undo.BeginRecord(kUndoMove);  // an edit that recorded nothing
    // The first step is still empty, so it takes the new kind instead of staying behind as a step
    // that undoes nothing.
    doc.m_undo.BeginRecord(kUndoProperties);
    doc.m_undo.SaveObject(e);
    EXPECT_EQ(doc.m_undo.GetCount(), 1);
    doc.m_undo.BeginRecord(kUndoMove);  // the newest step holds an item: a new one
    EXPECT_EQ(doc.m_undo.GetCount(), 2);
    doc.m_undo.SaveObject(e);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoMove);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoProperties);
    // The newest step is applied first, and each passes its own kind to the element.
    EXPECT_EQ(log.setStates, (std::vector<int>{kUndoMove, kUndoProperties}));
}

TEST_F(UndoTest, SetKindTable) {
    struct Case {
        int from, to, result;
    };
    // In this table kinds 5 and 6 change only into each other and keep their value for other
    // targets, while 7 and 1 take the new kind.
    for (const Case& c : {Case{5, 6, 6}, Case{6, 5, 5}, Case{5, 7, 5}, Case{6, 1, 6}, Case{7, 3, 3}, Case{1, 30, 30}}) {
        // Without this the empty step of the previous case would be reused.
        doc.m_undo.RemoveAll();
        doc.m_undo.BeginRecord(c.from);
        doc.m_undo.SetKind(c.to);
        EXPECT_EQ(doc.m_undo.GetNewest()->m_nKind, c.result) << c.from << " -> " << c.to;
    }
}

TEST_F(UndoTest, VertexMoveRecordsIndexPointAndSecondPoint) {
    FakeElement* e = Add(kKindRoad, kTypeRoad);
    doc.m_undo.BeginRecord(kUndoMove);
    // Takes the point first and the vertex index last; SetLastItemValues then adds the second
    // point to the item saved most recently.
    doc.m_undo.SaveObjectAt(e, 4.5f, -1.0f, 3);
    doc.m_undo.SetLastItemValues(7, 8);
    const CElementState& item = *doc.m_undo.GetNewest()->m_items.back();
    // The item holds the id and not the pointer, so it can outlive the element.
    EXPECT_EQ(item.m_nOwnerId, e->GetId());
    EXPECT_EQ(item.m_nVertex, 3);
    EXPECT_EQ(item.m_vertexPoint, CPointF(4.5f, -1.0f));
    EXPECT_EQ(item.m_secondPoint, CPointF(7, 8));
}

TEST_F(UndoTest, UndoneDeletionBringsTheElementBack) {
    FakeElement* e = Add(kKindObject, kTypePlant, 3, 4);
    doc.m_undo.BeginRecord(kUndoDelete);
    doc.m_undo.SaveObject(e);
    // The element stays in the list but is inactive, which is why HitTest no longer finds it.
    e->SoftDelete();
    EXPECT_EQ(doc.m_elements.HitTest(3, 4), nullptr);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoDelete);  // the applied step goes without touching it
    EXPECT_EQ(log.destroyed, 0);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(doc.m_elements.HitTest(3, 4), e);
    // The undone step has left the stack, so emptying it has no claim on the revived element.
    doc.m_undo.RemoveAll();
    EXPECT_EQ(log.destroyed, 0);
}

// Dropping a deletion that was never undone destroys its elements once, whichever path drops
// it: a save or a new project (RemoveAll), or a plan reset.
TEST_F(UndoTest, DroppedDeletionDestroysOnce) {
    for (int path = 0; path < 2; ++path) {
        // Assigned in place, so the address that the elements were given stays valid.
        log = ElementLog();
        FakeElement* e = Add(kKindObject, kTypePlant);
        // A second element that belongs to no deletion: RemoveAll of the stack must leave it,
        // while ResetPlan removes it too. This explains the counts of 1 and 2 below.
        Add(kKindRoad, kTypeRoad);
        doc.m_undo.BeginRecord(kUndoDelete);
        doc.m_undo.SaveObject(e);
        e->SoftDelete();
        if (path == 0) {
            doc.m_undo.RemoveAll();
            EXPECT_EQ(doc.m_elements.GetCount(), 1);
        } else {
            doc.ResetPlan();
            EXPECT_EQ(doc.m_elements.GetCount(), 0);
        }
        EXPECT_EQ(log.destroyed, path == 0 ? 1 : 2);
        // Clears the road left over by the first path before the next pass.
        doc.m_elements.RemoveAll();
    }
}

TEST_F(UndoTest, StepsWhoseElementHasGoneSkipIt) {
    FakeElement* gone = Add(kKindObject, kTypePlant);
    FakeElement* kept = Add(kKindObject, kTypePlant);
    doc.m_undo.BeginRecord(kUndoDelete);
    doc.m_undo.SaveObject(gone);
    doc.m_undo.SaveObject(kept);
    gone->SoftDelete();
    kept->SoftDelete();
    doc.m_elements.RemoveById(gone->GetId());  // destroyed behind the step's back
    EXPECT_EQ(doc.m_undo.Undo(), kUndoDelete);
    // One entry for two saved items: the missing element was passed over and the step went on with
    // the other.
    EXPECT_EQ(log.setStates, (std::vector<int>{kUndoDelete}));
    EXPECT_TRUE(kept->m_bActive);
}

TEST_F(UndoTest, UndoingABedsCreationRebuildsTheGround) {
    FakeElement* bed = Add(kKindFlowerBed, kTypeFlowerBed);
    FakeElement* plant = Add(kKindObject, kTypePlant);
    doc.m_undo.BeginRecord(kUndoCreate);
    doc.m_undo.SaveObject(bed);
    // Read before the undo, because undoing a creation destroys the bed.
    const int bedId = bed->GetId();
    EXPECT_EQ(doc.m_undo.Undo(), kUndoCreate);
    EXPECT_EQ(doc.m_elements.FindById(bedId), nullptr);
    EXPECT_EQ(log.destroyed, 1);
    // The rebuild walks all elements in CountingDoc, so the bed has to be out of the list by then.
    EXPECT_EQ(doc.rebuilds, 1);

    doc.m_undo.BeginRecord(kUndoCreate);
    doc.m_undo.SaveObject(plant);
    doc.m_undo.Undo();
    EXPECT_EQ(doc.m_elements.GetCount(), 0);
    EXPECT_EQ(doc.rebuilds, 1);  // a plant leaves the ground alone
}

TEST_F(UndoTest, ANewStepThatCouldNotBeMadeTakesNoItems) {
    class FailingStack : public CUndoStack {
    public:
        bool fail = false;

    protected:
        std::unique_ptr<CUndoRecord> NewRecord(int kind) override {
            // Throws at the point where the stack asks for a new step, as a failed allocation
            // would.
            if (fail) throw std::bad_alloc();
            return CUndoStack::NewRecord(kind);
        }
    };
    FailingStack stack;
    stack.SetDocument(&doc);
    FakeElement* e = Add(kKindObject, kTypePlant);
    stack.BeginRecord(kUndoMove);
    stack.SaveObject(e);
    stack.fail = true;
    // The failure does not leave BeginRecord, but the stack has to remember that no step is open.
    // Otherwise the two saves below would land in the older move step and be undone with it.
    stack.BeginRecord(kUndoMonth);
    stack.SaveMonth(3);  // belongs to the step that was never made
    stack.SaveObject(e);
    stack.fail = false;
    ASSERT_EQ(stack.GetCount(), 1);
    // Still the one item from before the failure.
    EXPECT_EQ(stack.GetNewest()->m_items.size(), 1u);
    stack.BeginRecord(kUndoMonth);  // the next edit records again
    stack.SaveMonth(3);
    EXPECT_EQ(stack.GetCount(), 2);
    doc.m_undo.SetDocument(&doc);
}

// The month step switches the ground textures only across the winter boundary (December and
// January to March are winter).
TEST_F(UndoTest, MonthTable) {
    struct Case {
        int current, restored;
        bool winter;
        int rebuilds;
    };
    // The cases form a chain in which each starts at the month the last one restored, beginning
    // with July. For example, 7 to 1 crosses into winter and rebuilds once, while 12 to 3 stays
    // within winter and rebuilds nothing.
    const Case cases[] = {{7, 1, true, 1}, {1, 2, true, 0}, {2, 5, false, 1}, {5, 12, true, 1},
                          {12, 3, true, 0}, {3, 4, false, 1}, {4, 11, false, 0}};
    terrain.m_strWinterInner = "zima_w.jpg";
    terrain.m_strWinterOuter = "zima_z.jpg";
    terrain.m_strSummerOuter = "lato_z.jpg";
    doc.m_nMonth = 7;
    Add(kKindObject, kTypePlant);
    for (const Case& c : cases) {
        ASSERT_EQ(doc.m_nMonth, c.current);
        // The counters run on through all cases, so only their growth is compared.
        const int rebuilds = doc.rebuilds;
        const int seasons = log.seasons;
        sky.grounds.clear();
        doc.m_undo.BeginRecord(kUndoMonth);
        doc.m_undo.SaveMonth(c.restored);
        EXPECT_EQ(doc.m_undo.Undo(), kUndoMonth);
        EXPECT_EQ(doc.m_nMonth, c.restored);
        // The plant is told about the season at every month step, even if the ground stays the
        // same.
        EXPECT_EQ(log.seasons, seasons + 1);
        EXPECT_EQ(terrain.m_bWinter, c.winter) << c.restored;
        EXPECT_EQ(doc.rebuilds - rebuilds, c.rebuilds) << c.restored;
        if (c.rebuilds)
            EXPECT_EQ(sky.grounds, std::vector<wxString>{c.winter ? "zima_z.jpg" : "lato_z.jpg"});
        else
            EXPECT_TRUE(sky.grounds.empty());
    }
    // Switching back and forth must not overwrite the chosen names.
    EXPECT_EQ(terrain.m_strWinterInner, "zima_w.jpg");
}

TEST_F(UndoTest, TerrainTexturesAndSkyComeBack) {
    // The step restores the pair of the season in force, here winter, so the summer name below
    // keeps its default.
    terrain.m_bWinter = true;
    doc.m_undo.BeginRecord(kUndoTerrainTextures);
    doc.m_undo.SaveTextures("a.jpg", "b.jpg");
    EXPECT_EQ(doc.m_undo.Undo(), kUndoTerrainTextures);
    EXPECT_EQ(terrain.m_strWinterInner, "a.jpg");
    EXPECT_EQ(terrain.m_strWinterOuter, "b.jpg");
    EXPECT_EQ(terrain.m_strSummerInner, "trawa01.jpg");
    EXPECT_EQ(sky.grounds, std::vector<wxString>{"b.jpg"});
    EXPECT_EQ(doc.rebuilds, 1);

    doc.m_nSkyId = 50;
    doc.m_undo.BeginRecord(kUndoSkyPicture);
    doc.m_undo.SaveSkyTexture(44);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoSkyPicture);
    EXPECT_EQ(doc.m_nSkyId, 44);
}

TEST_F(UndoTest, LabelStepsFindTheirLabelAlsoAfterADeletionIsUndone) {
    doc.AddLabel("Stary", 1, 1);
    CPlanLabel* label = doc.m_labels.GetAt(0);
    const int id = label->GetId();
    // AddLabel has recorded a step of its own, which would otherwise lie under the three tested
    // here.
    doc.m_undo.RemoveAll();

    doc.m_undo.BeginRecord(kUndoLabelMoved);
    doc.m_undo.SaveLabel(label);
    label->SetPosition(5, 6);
    doc.m_undo.BeginRecord(kUndoLabelRetitled);
    doc.m_undo.SaveLabel(label);
    label->m_strText = "Nowy";
    doc.m_undo.BeginRecord(kUndoLabelDeleted);
    doc.m_undo.SaveLabel(label);
    // Removed only after it was saved, since the step needs the text and position to build the
    // label again.
    doc.m_labels.Remove(label);

    EXPECT_EQ(doc.m_undo.Undo(), kUndoLabelDeleted);
    ASSERT_EQ(doc.m_labels.GetCount(), 1);
    // Fetched again because the old pointer ended with the removal. The restored label has its old
    // id, and the two older steps find it by that.
    label = doc.m_labels.GetAt(0);
    EXPECT_EQ(label->GetId(), id);
    EXPECT_EQ(label->m_strText, "Nowy");
    EXPECT_FLOAT_EQ(label->m_fX, 5);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoLabelRetitled);
    EXPECT_EQ(label->m_strText, "Stary");
    EXPECT_EQ(doc.m_undo.Undo(), kUndoLabelMoved);
    EXPECT_FLOAT_EQ(label->m_fX, 1);
    EXPECT_FLOAT_EQ(label->m_fY, 1);

    doc.m_undo.BeginRecord(kUndoLabelMoved);  // a label deleted for good is skipped
    doc.m_undo.SaveLabel(label);
    doc.m_labels.Remove(label);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoLabelMoved);
    // The step still returns its kind and is used up, but it does not create the label again.
    EXPECT_EQ(doc.m_labels.GetCount(), 0);
}

class RecordingPictures : public CBackgroundPictures {
public:
    // Success depends only on whether the file exists, so a step can be made to fail without any
    // real picture.
    bool LoadBackgroundPicture(const wxString& path) override {
        loaded.push_back(path);
        return wxFileExists(path);
    }
    void ClearBackgroundPictures() override { ++cleared; }
    std::vector<wxString> loaded;
    int cleared = 0;
};

TEST_F(UndoTest, BackgroundSteps) {
    testing_support::TempDir textures;
    textures.Write("eigene/Plan.JPG", "picture");
    // The lookup starts from this global folder, so it is emptied again at the end of the test.
    g_strTexturesFolder = wxString::FromUTF8(textures.Path().string());
    RecordingPictures pictures;
    doc.SetBackgroundPictures(&pictures);
    ui::MessageCapture messages;

    // A bare name as a project file stores it is found in "eigene", whatever its case.
    doc.m_undo.BeginRecord(kUndoBackground);
    doc.m_undo.SaveBackground(2.5f, "plan.jpg", kBackgroundPutBack);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoBackground);
    ASSERT_EQ(pictures.loaded.size(), 1u);
    EXPECT_EQ(pictures.loaded[0], wxString::FromUTF8((textures.Path() / "eigene" / "Plan.JPG").string()));
    EXPECT_EQ(doc.m_strBackgroundFile, "plan.jpg");
    EXPECT_FLOAT_EQ(doc.m_fBackgroundScale, 2.5f);
    EXPECT_TRUE(messages.Calls().empty());

    doc.m_undo.BeginRecord(kUndoBackground);
    doc.m_undo.SaveBackground(1.0f, "brak.jpg", kBackgroundPutBack);
    doc.m_undo.Undo();
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wystąpił błąd podczas ładowania pliku graficznego.")));
    // A failed load changes neither the file name nor the scale; both still hold the values of the
    // step before.
    EXPECT_EQ(doc.m_strBackgroundFile, "plan.jpg");
    EXPECT_FLOAT_EQ(doc.m_fBackgroundScale, 2.5f);

    doc.m_undo.BeginRecord(kUndoBackground);
    // This kind restores the scale alone, so the empty name is not used and no picture is loaded.
    doc.m_undo.SaveBackground(0.5f, "", kBackgroundScale);
    doc.m_undo.Undo();
    EXPECT_FLOAT_EQ(doc.m_fBackgroundScale, 0.5f);

    doc.m_undo.BeginRecord(kUndoBackground);
    doc.m_undo.SaveBackground(1.0f, "plan.jpg", kBackgroundTakeAway);
    doc.m_undo.Undo();
    EXPECT_TRUE(doc.m_strBackgroundFile.empty());
    EXPECT_EQ(pictures.cleared, 1);
    // Detaches the local object before it goes out of scope, as the document outlives it.
    doc.SetBackgroundPictures(nullptr);
    g_strTexturesFolder.clear();
}

TEST_F(UndoTest, HeightCopiesKeepTheirHeightAboveTheBase) {
    HeightPoint p;
    p.nodeX = 4;
    p.nodeY = 9;
    p.height = 450.0f;  // grid scale: 150 cm above the base
    p.slope = 33.0f;
    p.shape = 1;
    doc.m_undo.BeginRecord(kUndoHeightPointsReplaced);
    doc.m_undo.SaveHeightPoint(p);
    // Saving takes the base off: 450 - 300 = 150. The undo puts this value into the list as it is,
    // since the list counts from the base.
    EXPECT_FLOAT_EQ(doc.m_undo.GetNewest()->m_heights[0].height, 150.0f);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoHeightPointsReplaced);
    ASSERT_EQ(doc.m_heightPoints.size(), 1u);
    HeightPoint expected = p;
    expected.height = 150.0f;
    EXPECT_EQ(doc.m_heightPoints[0], expected);

    doc.m_undo.BeginRecord(kUndoHeightPointsAdded);
    // The copy again becomes 150 and so matches the point put back above, which the undo then
    // removes.
    doc.m_undo.SaveHeightPoint(p);
    doc.m_undo.Undo();
    EXPECT_TRUE(doc.m_heightPoints.empty());
}

TEST_F(UndoTest, RemovedAreaComesBackWithItsCorners) {
    HeightArea outline;
    for (int i = 0; i < 4; ++i) {
        HeightPoint p;
        p.nodeX = i;
        p.nodeY = i * 2;
        p.height = 340.0f + static_cast<float>(i);
        p.shape = 1;
        p.role = i == 0 ? 0 : 2;  // one corner, three points of its edges
        outline.push_back(p);
    }
    // Roles are now 0, 2, 0, 0, so points 0, 2 and 3 are corners and point 1 lies on an edge.
    outline[2].role = 0;
    outline[3].role = 0;  // three corners: an area of fewer is dropped when areas are applied
    doc.m_undo.BeginRecord(kUndoHeightAreaRemoved);
    for (const auto& p : outline) doc.m_undo.SaveHeightPoint(p);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoHeightAreaRemoved);
    EXPECT_EQ(doc.m_heightPoints.size(), 4u);
    // The document starts with one empty outline; the restored area goes in ahead of it.
    ASSERT_EQ(doc.m_heightAreas.size(), 2u);
    ASSERT_EQ(doc.m_heightAreas[0].size(), 3u);
    // The edge point was left out, so the second corner is the point with nodeX 2.
    EXPECT_EQ(doc.m_heightAreas[0][1].nodeX, 2);
    EXPECT_TRUE(doc.m_heightAreas[1].empty());
    ASSERT_EQ(doc.m_areaLevels.size(), 1u);
    // Agrees with the first corner, 340 - 300 = 40.
    EXPECT_FLOAT_EQ(doc.m_areaLevels[0], 40.0f);
}

}  // namespace
