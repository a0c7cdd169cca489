// Dragging on the plan of the running program: a garden with plants, a path, a wall, a fence, a
// planted bed, a label and guide and dimension lines is saved and opened; each kind of drag of
// the select tool runs as press, moves and release, and leaves its element, its undo step and
// the modified flag as a user expects. Collisions put a dragged plant back; a path moved onto
// plants says so once; the camera marker moves the 3D camera; the object library's drops land
// on the plan or nowhere; Del and a lost mouse capture cannot tear a drag apart.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CElementState.h"
#include "elements/CFence.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "planview/CObjectLibraryDlg.h"
#include "planview/CVerdelView.h"
#include "planview/PlanSelection.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "view3d/C3DWindow.h"
#include "view3d/CTexturePickerDlg.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using testing_support::Pump;

constexpr int kHeld = plansel::kLeftButton;

PlantRecord Species(int id) {
    PlantRecord record;
    EXPECT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(id), record)) << id;
    return record;
}

class PictureAnswer : public wxExpectModalBase<CTexturePickerDlg, PictureAnswer> {
protected:
    int OnInvoked(CTexturePickerDlg* dialog) const override {
        dialog->m_strFileName = "zachod.jpg";
        return wxID_OK;
    }
};

class PlanDrag : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        if (HasFatalFailure()) return;
        frame->SetSize(0, 0, 1280, 900);
        Pump(50);
        g_bCollisionDetection = false;
    }
    void TearDown() override {
        g_bCollisionDetection = false;
        RunningPlan::TearDown();
    }

    // Three plants in a row, a path left of them, a wall, a fence and a bed with two plants,
    // saved and opened again as a user opens a project; the 3D view is running.
    void OpenGarden() {
        for (int i = 0; i < 3; ++i) doc->m_elements.AddTail(testing_support::NewPlant(Species(460), -15.0f + 5 * i, 10, 100));
        doc->m_elements.AddTail(new CRoad({{-20, 10}, {-20, 0}}, 2.0f, "zwir01.jpg"));
        doc->m_elements.AddTail(new CWall(kTypeWall, {{15, -20}, {15, -5}}, 0.4f, 1.6f, "cegla01.jpg"));
        doc->m_elements.AddTail(new CFence({{-20, -20}, {-10, -20}}, 1.5f, "sztachety01.png"));
        auto* bed = new CFlowerBed({{8, 8}, {14, 8}, {14, 14}, {8, 14}});
        bed->SetType(kTypeFlowerBed);
        bed->m_nPlantingMethod = CFlowerBed::kSinglePlanting;
        bed->m_nPlanted = 1;
        bed->SetDocument(doc);
        doc->m_elements.AddTail(bed);
        bed->AddPlantAt(Species(460), 10, 10);
        bed->AddPlantAt(Species(460), 12, 12);
        const wxString file = wxString::FromUTF8((dir / "ogród.vdl").string());
        ASSERT_TRUE(doc->OnSaveDocument(file));
        ASSERT_TRUE(doc->OnOpenDocument(file));
        for (int i = 0; i < 500 && (view->IsSetupPending() || doc->m_bObjectsPending); ++i) Pump(10);
        ASSERT_FALSE(doc->m_bObjectsPending);
        ASSERT_EQ(doc->m_elements.GetCount(), 7);
        for (int i = 0; i < 500 && !(view->Get3DWindow() && view->Get3DWindow()->IsRunning()); ++i) Pump(10);
        ASSERT_TRUE(view->Get3DWindow() && view->Get3DWindow()->IsRunning());
        Pump(50);
    }
    template <class T = CPlanObject>
    T* At(int i) const {
        return dynamic_cast<T*>(doc->m_elements.GetAt(i));
    }
    CPlanObject* Plant(int i) const { return At(i); }
    CRoad* Road() const { return At<CRoad>(3); }
    CWall* Wall() const { return At<CWall>(4); }
    CFence* Fence() const { return At<CFence>(5); }
    CFlowerBed* Bed() const { return At<CFlowerBed>(6); }

    // Client pixels of a plot-centred point, and back.
    wxPoint Client(float x, float z) const { return view->MetresToClient(doc->m_fPlotWidth / 2 + x, doc->m_fPlotLength / 2 + z); }
    CPointF Centred(wxPoint client) const {
        float x = 0, y = 0;
        view->ClientToMetres(client.x, client.y, x, y);
        return CPointF(x - doc->m_fPlotWidth / 2, y - doc->m_fPlotLength / 2);
    }
    float Pixel() const { return 1.0f / doc->m_fPixelsPerMetre; }
    static CPointF Where(const CPlanObject* object) { return CPointF(object->GetPosition().x, object->GetPosition().z); }

    void Click(wxPoint at) {
        view->OnLButtonDown(0, at.x, at.y);
        view->OnLButtonUp(0, at.x, at.y);
    }
    // Press, the moves with the button held, and the release at the last point.
    void Drag(const std::vector<wxPoint>& path, int flags = 0) {
        view->OnLButtonDown(flags, path.front().x, path.front().y);
        for (size_t i = 1; i < path.size(); ++i) view->OnMouseMove(flags | kHeld, path[i].x, path[i].y);
        view->OnLButtonUp(flags, path.back().x, path.back().y);
    }

    testing_support::TempDir dir;
};

#define EXPECT_POINT_NEAR(p, ex, ey, tolerance)       \
    do {                                              \
        EXPECT_NEAR((p).x, (ex), (tolerance));        \
        EXPECT_NEAR((p).y, (ey), (tolerance));        \
    } while (0)

// The real pointer: pressed on a plant, moved with the button held and let go, the plant
// stands where the button came up, in the plan and in 3D.
TEST_F(PlanDrag, APlantFollowsTheRealMouse) {
    OpenGarden();
    if (HasFatalFailure()) return;
    wxUIActionSimulator sim;
    sim.MouseMove(view->ClientToScreen(Client(-10, 10)));
    Pump(40);
    sim.MouseDown();
    Pump(40);
    for (const CPointF p : {CPointF(-9, 8), CPointF(-7, 5), CPointF(-6, 4)}) {
        sim.MouseMove(view->ClientToScreen(Client(p.x, p.y)));
        Pump(40);
    }
    EXPECT_EQ(view->m_nDragState, kDragObject);
    sim.MouseUp();
    Pump(60);
    EXPECT_EQ(view->m_nDragState, kDragNone);
    EXPECT_FALSE(view->HasCapture());
    EXPECT_POINT_NEAR(Where(Plant(1)), -6.0f, 4.0f, 2 * Pixel());
    const rm::Vector frame3D = Plant(1)->m_pFrame->GetPosition(nullptr);
    EXPECT_NEAR(frame3D.x, -6.0f, 2 * Pixel());
    EXPECT_NEAR(frame3D.z, 4.0f, 2 * Pixel());
    EXPECT_TRUE(doc->IsModified());
}

// Each kind of drag: what the press arms first, the path, the undo step it leaves (0: none),
// and what the element looks like after it, then after undo.
TEST_F(PlanDrag, EachKindOfDragMovesItsElementWithItsUndoStepAndMarksTheProjectModified) {
    OpenGarden();
    if (HasFatalFailure()) return;
    doc->AddLabel(wxString::FromUTF8("Róża"), 0.0f, 18.0f);
    CPlanLabel* label = doc->m_labels.GetAt(0);
    ASSERT_NE(label, nullptr);
    const float px = 2 * Pixel();
    const CPointF bedCorner = Bed()->GetOutline().front();
    const CPointF bedPlant = Where(At(0) ? dynamic_cast<CPlanObject*>(Bed()->m_plants.GetAt(0)) : nullptr);
    const wxPoint bedGrab = Client(11, 11);
    const wxPoint beyondRight(view->MetresToClient(doc->m_fPlotWidth, 0).x + 12, Client(0, -8).y);

    struct Case {
        const char* name;
        std::function<std::vector<wxPoint>()> path;  // may arm the element with a click first
        int undoKind;
        std::function<void()> after;
        std::function<void()> undone;
    };
    const std::vector<Case> cases = {
        {"plant", [&] { return std::vector<wxPoint>{Client(-15, 10), Client(-15, 6), Client(-14, 4)}; }, kUndoMove,
         [&] { EXPECT_POINT_NEAR(Where(Plant(0)), -14.0f, 4.0f, px); },
         [&] { EXPECT_POINT_NEAR(Where(Plant(0)), -15.0f, 10.0f, 1e-4f); }},
        {"label", [&] { return std::vector<wxPoint>{Client(0.3f, 17.7f), Client(3.3f, 15.7f)}; }, kUndoLabelMoved,
         [&] { EXPECT_POINT_NEAR(CPointF(label->m_fX, label->m_fY), 3.0f, 16.0f, px); },
         [&] { EXPECT_POINT_NEAR(CPointF(label->m_fX, label->m_fY), 0.0f, 18.0f, 1e-4f); }},
        {"road vertex beyond the plot",
         [&] {
             Click(Client(-20, 5));
             return std::vector<wxPoint>{Client(-20, 0), Client(-10, -4), beyondRight};
         },
         kUndoMove,
         [&] {
             // The vertex follows the mouse out of the plot; its line ended inside.
             EXPECT_GT(Road()->GetPoints()[1].x, doc->m_fPlotWidth / 2);
             EXPECT_LT(view->m_edit.vertexLineTo.x, beyondRight.x);
             EXPECT_GE(Road()->GetRightEdge().size(), 2u);
         },
         [&] { EXPECT_POINT_NEAR(Road()->GetPoints()[1], -20.0f, 0.0f, 1e-4f); }},
        {"wall vertex",
         [&] {
             Click(Client(15, -12));
             return std::vector<wxPoint>{Client(15, -5), Client(18, -2)};
         },
         kUndoMove, [&] { EXPECT_POINT_NEAR(Wall()->GetPoints()[1], 18.0f, -2.0f, px); },
         [&] { EXPECT_POINT_NEAR(Wall()->GetPoints()[1], 15.0f, -5.0f, 1e-4f); }},
        {"fence vertex",
         [&] {
             Click(Client(-15, -20));
             return std::vector<wxPoint>{Client(-20, -20), Client(-22, -16)};
         },
         kUndoMove, [&] { EXPECT_POINT_NEAR(Fence()->GetPoints()[0], -22.0f, -16.0f, px); },
         [&] { EXPECT_POINT_NEAR(Fence()->GetPoints()[0], -20.0f, -20.0f, 1e-4f); }},
        {"flower bed",
         [&] {
             Click(bedGrab);
             return std::vector<wxPoint>{bedGrab, bedGrab + wxPoint(20, 0), bedGrab + wxPoint(40, -30)};
         },
         kUndoMove,
         [&] {
             // Moved by the mouse's 40 by -30 pixels, each corner on a whole pixel, the plants
             // with the first corner.
             const CPointF corner = Bed()->GetOutline().front();
             EXPECT_POINT_NEAR(corner, bedCorner.x + 40 * Pixel(), bedCorner.y + 30 * Pixel(), px);
             for (const CPointF& v : Bed()->GetOutline())
                 EXPECT_POINT_NEAR(Centred(Client(v.x, v.y)), v.x, v.y, 1e-3f);
             const CPointF plant = Where(dynamic_cast<CPlanObject*>(Bed()->m_plants.GetAt(0)));
             EXPECT_POINT_NEAR(plant, bedPlant.x + corner.x - bedCorner.x, bedPlant.y + corner.y - bedCorner.y, 1e-3f);
             EXPECT_EQ(Bed()->m_dragEndPoint.x, doc->m_undo.GetNewest()->m_items.back()->m_secondPoint.x);
         },
         [&] {
             EXPECT_POINT_NEAR(Bed()->GetOutline().front(), bedCorner.x, bedCorner.y, 1e-4f);
             EXPECT_POINT_NEAR(Where(dynamic_cast<CPlanObject*>(Bed()->m_plants.GetAt(0))), bedPlant.x, bedPlant.y, 1e-3f);
         }},
    };
    // While the bed is dragged its outline follows the mouse over the plan, in red; the plan
    // under it is not drawn again. The picture is kept in the build tree as drag.png;
    // doc/screenshots holds a copy.
    Click(bedGrab);
    view->OnLButtonDown(0, bedGrab.x, bedGrab.y);
    view->OnMouseMove(kHeld, bedGrab.x + 60, bedGrab.y + 40);
    view->Update();
    Pump(60);
    const wxRect area(view->GetScreenPosition(), view->GetClientSize());
    wxBitmap shot(area.GetSize());
    {
        wxScreenDC screen;
        wxMemoryDC dc(shot);
        dc.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    }
    const wxImage image = shot.ConvertToImage();
    EXPECT_TRUE(image.SaveFile(HORTIVO_BINARY_DIR "/drag.png", wxBITMAP_TYPE_PNG));
    auto redAt = [&](wxPoint p) { return image.GetRed(p.x, p.y) > 150 && image.GetGreen(p.x, p.y) < 80; };
    const wxPoint movedCorner = Client(bedCorner.x, bedCorner.y) + wxPoint(60, 40);
    EXPECT_TRUE(redAt(movedCorner + wxPoint(10, 0)));  // along the moved outline's top edge
    view->OnLButtonUp(0, bedGrab.x + 60, bedGrab.y + 40);
    doc->m_undo.Undo();
    Click(Client(0, -24));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<wxPoint> path = c.path();
        const int steps = doc->m_undo.GetCount();
        doc->SetModifiedFlag(false);
        Drag(path);
        EXPECT_EQ(view->m_nDragState, kDragNone);
        EXPECT_FALSE(view->m_bLeftButtonHeld);
        EXPECT_TRUE(doc->IsModified());
        ASSERT_EQ(doc->m_undo.GetCount(), steps + 1);
        EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, c.undoKind);
        c.after();
        EXPECT_EQ(doc->m_undo.Undo(), c.undoKind);
        c.undone();
        Click(Client(0, -24));  // nothing there: every element disarmed
    }
}

TEST_F(PlanDrag, GuideAndDimensionLinePointsAreDraggedAndMarkTheProjectModified) {
    CPlanAids& aids = view->m_planAids;
    aids.m_bSnapToGuideLines = true;
    aids.SetGuideLineCount(2);
    aids.AddGuideLinePoint(0, 10, 40, kFreeGuideLine);
    aids.AddGuideLinePoint(0, 20, 40, kFreeGuideLine);
    aids.AddGuideLinePoint(1, 10, 45, kHorizontalGuideLine);
    aids.AddGuideLinePoint(1, 20, 45, kHorizontalGuideLine);
    aids.SetDimensionLineCount(1);
    aids.AddDimensionLinePoint(0, 30, 10, kDimensionLine);
    aids.AddDimensionLinePoint(0, 35, 10, kDimensionLine);
    const float px = 2.0f / doc->m_fPixelsPerMetre;
    auto at = [&](float x, float y) { return view->MetresToClient(x, y); };
    auto point = [&](const CLineArray& lines, size_t i, size_t j) { return CPointF(lines[i][j].x, lines[i][j].y); };

    struct Case {
        const char* name;
        std::vector<wxPoint> path;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"free guide line by its middle", {at(15, 40), at(16, 41)},
         [&] {
             EXPECT_POINT_NEAR(point(aids.GetGuideLines(), 0, 0), 11.0f, 41.0f, px);
             EXPECT_POINT_NEAR(point(aids.GetGuideLines(), 0, 1), 21.0f, 41.0f, px);
         }},
        {"horizontal guide line by its end", {at(20, 45), at(22, 46)},
         [&] {
             EXPECT_POINT_NEAR(point(aids.GetGuideLines(), 1, 1), 22.0f, 46.0f, px);
             EXPECT_NEAR(aids.GetGuideLines()[1][0].y, aids.GetGuideLines()[1][1].y, 1e-5f);  // still level
             EXPECT_NEAR(aids.GetGuideLines()[1][0].x, 10.0f, 1e-5f);
         }},
        {"dimension line by one end", {at(35, 10), at(36, 12)},
         [&] {
             const CPointF a = point(aids.GetDimensionLines(), 0, 0), b = point(aids.GetDimensionLines(), 0, 1);
             EXPECT_POINT_NEAR(a, 31.0f, 12.0f, px);
             EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 5.0f, 1e-4f);  // the same length and direction
             EXPECT_NEAR(b.y, a.y, 1e-5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->SetModifiedFlag(false);
        const int steps = doc->m_undo.GetCount();
        Drag(c.path);
        c.check();
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->m_undo.GetCount(), steps);  // lines have no undo
    }
    // The guide lines' crossing follows at the release: the free line's end taken across the
    // level one.
    ASSERT_TRUE(aids.GetGuideLineIntersections().empty());
    Drag({at(21, 41), at(25, 50)});
    EXPECT_EQ(aids.GetGuideLineIntersections().size(), 1u);
    // A press near a point's partner keeps the point where it is.
    const CLineArray before = aids.GetGuideLines();
    Drag({at(22, 46), at(11, 46)});
    EXPECT_EQ(aids.GetGuideLines(), before);
    // Without guide snapping and the dimension tool the points stay.
    aids.m_bSnapToGuideLines = false;
    doc->SetModifiedFlag(false);
    Drag({at(31, 12), at(33, 14)});
    EXPECT_POINT_NEAR(point(aids.GetDimensionLines(), 0, 0), 31.0f, 12.0f, px);
    EXPECT_FALSE(doc->IsModified());
}

// A plant let go near a guide line lands on it; a bed let go with element snapping on moves
// whole, whatever vertex an earlier drag left behind.
TEST_F(PlanDrag, DroppedElementsSnapAsTheSwitchesSay) {
    OpenGarden();
    if (HasFatalFailure()) return;
    CPlanAids& aids = view->m_planAids;
    const float halfW = doc->m_fPlotWidth / 2;
    aids.SetGuideLineCount(1);
    aids.AddGuideLinePoint(0, halfW, 5, kVerticalGuideLine);
    aids.AddGuideLinePoint(0, halfW, 45, kVerticalGuideLine);
    aids.m_bSnapToGuideLines = true;
    Drag({Client(-15, 10), Client(-6, 12), Client(0.3f, 12)});
    EXPECT_NEAR(Plant(0)->GetPosition().x, 0.0f, Pixel());
    EXPECT_NEAR(Plant(0)->GetPosition().z, 12.0f, 2 * Pixel());
    EXPECT_FALSE(aids.m_bSnapped);
    aids.m_bSnapToGuideLines = false;

    Click(Client(15, -12));
    Drag({Client(15, -5), Client(16, -5)});
    ASSERT_EQ(view->m_edit.vertexIndex, 1);
    aids.m_bSnapToElements = true;
    const CPointFArray before = Bed()->GetOutline();
    const CPointF plantBefore = Where(dynamic_cast<CPlanObject*>(Bed()->m_plants.GetAt(0)));
    Click(Client(11, 11));
    Drag({Client(11, 11), Client(3, 10), Client(-4.8f, 10.2f)});
    const CPointFArray after = Bed()->GetOutline();
    ASSERT_EQ(after.size(), before.size());
    const float dx = after[0].x - before[0].x, dy = after[0].y - before[0].y;
    EXPECT_LT(dx, -14.0f);
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_POINT_NEAR(after[i], before[i].x + dx, before[i].y + dy, Pixel());  // on whole pixels
    }
    EXPECT_POINT_NEAR(Where(dynamic_cast<CPlanObject*>(Bed()->m_plants.GetAt(0))), plantBefore.x + dx, plantBefore.y + dy, 1e-3f);
    // Undo puts bed and plants back together.
    doc->m_undo.Undo();
    EXPECT_POINT_NEAR(Bed()->GetOutline()[0], before[0].x, before[0].y, 1e-4f);
    EXPECT_POINT_NEAR(Where(dynamic_cast<CPlanObject*>(Bed()->m_plants.GetAt(0))), plantBefore.x, plantBefore.y, 1e-3f);
}

// With collision detection on a dragged plant cannot enter a path, a wall or a flat house, and a
// flat house cannot cover a plant; a compost bin or a plant with detection off moves freely.
TEST_F(PlanDrag, ACollidingDragPutsTheElementBack) {
    OpenGarden();
    if (HasFatalFailure()) return;
    const wxString houses = g_strObjectsFolder + "/houses/domek.wrc";
    CPlanObject* house = view->InsertModel(houses, 0, -12);
    CPlanObject* bin = view->InsertModel(g_strObjectsFolder + "/other/kompostownik.wrc", 8, -12);
    ASSERT_TRUE(view->InsertModel(houses, 0, 20));
    ASSERT_TRUE(house && bin);
    ASSERT_TRUE(house->m_bFlat);
    ASSERT_FALSE(bin->m_bFlat);
    view->Refresh();
    view->Update();
    Pump(50);

    struct Case {
        const char* name;
        CPlanObject* dragged;
        CPointF to;
        bool collisions;
        bool putBack;
    };
    const std::vector<Case> cases = {
        {"plant onto the path", Plant(0), {-20, 5}, true, true},
        {"plant onto the wall", Plant(0), {15, -12}, true, true},
        {"plant into the flat house", Plant(0), {0, -12}, true, true},
        {"flat house over a plant", house, {-10, 10}, true, true},
        {"flat house onto another house", house, {0, 20}, true, true},
        {"compost bin over a plant", bin, {-5, 10}, true, false},
        {"plant onto the path without detection", Plant(0), {-20, 5}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_bCollisionDetection = c.collisions;
        const CPointF from = Where(c.dragged);
        Drag({Client(from.x, from.y), Client(c.to.x, c.to.y)});
        const CPointF now = Where(c.dragged);
        if (c.putBack) {
            EXPECT_POINT_NEAR(now, from.x, from.y, 1e-4f);
        } else {
            EXPECT_POINT_NEAR(now, c.to.x, c.to.y, 2 * Pixel());
        }
        doc->m_undo.Undo();
        EXPECT_POINT_NEAR(Where(c.dragged), from.x, from.y, 1e-4f);
    }
}

TEST_F(PlanDrag, APathDraggedOntoPlantsSaysSoOnceAndStaysThere) {
    OpenGarden();
    if (HasFatalFailure()) return;
    g_bCollisionDetection = true;
    ui::MessageCapture messages;
    Click(Client(-20, 5));
    // The path's end taken along the row of plants: all three now stand on it.
    Drag({Client(-20, 0), Client(-10, 6), Client(0, 10)});
    EXPECT_POINT_NEAR(Road()->GetPoints()[1], 0.0f, 10.0f, 2 * Pixel());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Plant(i)->FindCollision(), Road()) << i;
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Niewłaściwe umiejscowienie rośliny.")));
    // Without detection the same drag says nothing.
    g_bCollisionDetection = false;
    doc->m_undo.Undo();
    Drag({Client(-20, 0), Client(0, 10)});
    EXPECT_EQ(messages.Calls().size(), 1u);
}

// Ctrl held, or a press on a plant that was selected already, moves every selected plant and
// model by the mouse's step in list order; a locked one is left out, and a plant that would
// run into the path is put back while the others go on.
TEST_F(PlanDrag, SeveralSelectedPlantsMoveTogetherInListOrder) {
    OpenGarden();
    if (HasFatalFailure()) return;
    Click(Client(-15, 10));
    Click(Client(-10, 10));  // deselects the first
    EXPECT_EQ(doc->m_elements.CountSelected(), 1);
    view->OnLButtonDown(plansel::kControlKey, Client(-15, 10).x, Client(-15, 10).y);
    view->OnLButtonUp(plansel::kControlKey, Client(-15, 10).x, Client(-15, 10).y);
    view->OnLButtonDown(plansel::kControlKey, Client(-5, 10).x, Client(-5, 10).y);
    view->OnLButtonUp(plansel::kControlKey, Client(-5, 10).x, Client(-5, 10).y);
    ASSERT_EQ(doc->m_elements.CountSelected(), 3);
    Plant(2)->SetLocked(true);

    g_bCollisionDetection = true;
    const int steps = doc->m_undo.GetCount();
    // A press on a selected plant keeps the others selected. The second step would take the
    // first plant onto the middle of the path at -20: it stays a step short, the middle one
    // goes on.
    Drag({Client(-10, 10), Client(-12.5f, 10), Client(-15, 10)});
    EXPECT_POINT_NEAR(Where(Plant(0)), -17.5f, 10.0f, 2 * Pixel());
    EXPECT_POINT_NEAR(Where(Plant(1)), -15.0f, 10.0f, 2 * Pixel());
    EXPECT_POINT_NEAR(Where(Plant(2)), -5.0f, 10.0f, 1e-4f);  // locked
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_items.size(), 3u);
    doc->m_undo.Undo();
    EXPECT_POINT_NEAR(Where(Plant(0)), -15.0f, 10.0f, 1e-4f);
    EXPECT_POINT_NEAR(Where(Plant(1)), -10.0f, 10.0f, 1e-4f);
}

TEST_F(PlanDrag, DelDuringADragDoesNothingAndALostCaptureEndsTheDragWhereItBegan) {
    OpenGarden();
    if (HasFatalFailure()) return;
    const int steps = doc->m_undo.GetCount();
    const wxPoint at = Client(-15, 10), to = Client(-12, 4);
    view->OnLButtonDown(0, at.x, at.y);
    view->OnMouseMove(kHeld, to.x, to.y);
    view->OnKeyDown(WXK_DELETE);
    wxCommandEvent command(wxEVT_MENU, ids::ID_OBJECT_DELETE);
    view->GetEventHandler()->ProcessEvent(command);
    view->DeleteElement(Plant(0)->GetId());
    EXPECT_TRUE(Plant(0)->m_bActive);
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);  // the move step only
    view->OnLButtonUp(0, to.x, to.y);
    view->OnKeyDown(WXK_DELETE);
    EXPECT_FALSE(Plant(0)->m_bActive);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoDelete);
    doc->m_undo.Undo();
    EXPECT_EQ(doc->m_undo.Undo(), kUndoMove);  // and back where the drag began

    // Another window takes the mouse in the middle of a drag: everything goes back as it was
    // at the press, the press's step with it.
    struct Case {
        const char* name;
        std::function<void()> press;
        std::function<void()> check;
    };
    const wxPoint vertex = Client(15, -5);
    const std::vector<Case> cases = {
        {"plant",
         [&] {
             view->OnLButtonDown(0, at.x, at.y);
             view->OnMouseMove(kHeld, to.x, to.y);
         },
         [&] { EXPECT_POINT_NEAR(Where(Plant(0)), -15.0f, 10.0f, 1e-4f); }},
        {"wall vertex",
         [&] {
             Click(Client(15, -12));
             view->OnLButtonDown(0, vertex.x, vertex.y);
             view->OnMouseMove(kHeld, vertex.x + 30, vertex.y + 30);
         },
         [&] { EXPECT_POINT_NEAR(Wall()->GetPoints()[1], 15.0f, -5.0f, 1e-4f); }},
        {"group rectangle",
         [&] {
             view->StartGroupSelectionTool();
             view->OnLButtonDown(0, at.x, at.y);
             view->OnMouseMove(kHeld, to.x, to.y);
         },
         [&] {
             EXPECT_EQ(view->m_nTool, kSelectTool);
             EXPECT_TRUE(view->GetOverlay().IsEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = doc->m_undo.GetCount();
        c.press();
        wxMouseCaptureLostEvent lost(view->GetId());
        lost.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(lost);
        EXPECT_FALSE(view->m_bLeftButtonHeld);
        EXPECT_EQ(view->m_nDragState, kDragNone);
        EXPECT_LE(doc->m_undo.GetCount(), before + 1);  // an arming click may leave its step
        c.check();
        // The release that may still come does nothing.
        view->OnLButtonUp(0, to.x, to.y);
        c.check();
    }
}

TEST_F(PlanDrag, TheCameraMarkerIsDrawnAndDraggedAndThe3DCameraFollows) {
    OpenGarden();
    if (HasFatalFailure()) return;
    C3DWindow* window = view->Get3DWindow();
    PlanCamera camera = window->GetPlanCamera();
    camera.x = -5;
    camera.z = -10;
    camera.dx = 0;
    camera.dz = 1;
    window->SetPlanCamera(camera);
    view->Refresh();
    view->Update();
    Pump(50);
    // Drawn in red at the camera's place on the plan.
    const wxImage plan = view->GetComposedPlan().ConvertToImage();
    const wxPoint marker = Client(-5, -10);
    int red = 0;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            if (plan.GetRed(marker.x + dx, marker.y + dy) > 150 && plan.GetGreen(marker.x + dx, marker.y + dy) < 80) ++red;
    EXPECT_GT(red, 6);
    const wxImage before = window->Manager().GetDevice()->ReadImage();

    doc->SetModifiedFlag(false);
    const int steps = doc->m_undo.GetCount();
    Drag({marker, Client(-2, -8), Client(3, -6)});
    camera = window->GetPlanCamera();
    EXPECT_POINT_NEAR(CPointF(camera.x, camera.z), 3.0f, -6.0f, 2 * Pixel());
    ASSERT_NE(g_pCameraFrame, nullptr);
    const rm::Vector eye = g_pCameraFrame->GetPosition(nullptr);
    EXPECT_NEAR(eye.x, camera.x, 1e-3f);
    EXPECT_NEAR(eye.z, camera.z, 1e-3f);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_undo.GetCount(), steps);  // the camera has no undo
    EXPECT_NE(window->Manager().GetDevice()->ReadImage().GetData()[0], 0) << "rendered";
    EXPECT_FALSE(before.IsSameAs(window->Manager().GetDevice()->ReadImage()));

    // Its handle, 20 pixels ahead in the direction of view (straight up for +Z), turns it
    // towards the mouse.
    const wxPoint handle = Client(3, -6) + wxPoint(0, -20);
    Drag({handle, Client(8, -6)});
    camera = window->GetPlanCamera();
    EXPECT_POINT_NEAR(CPointF(camera.x, camera.z), 3.0f, -6.0f, 2 * Pixel());
    EXPECT_GT(camera.dx, 4.5f);
    EXPECT_NEAR(camera.dz, 0.0f, 2 * Pixel());
}

// A model from the object library lands where it is let go on the plan, and nowhere when it is
// let go beside the plan, over the library, or after the library has closed; a photo asks
// for its picture; a house let go onto another says so and stays.
TEST_F(PlanDrag, ALibraryDropPlacesAModelOnlyOnThePlan) {
    OpenGarden();
    if (HasFatalFailure()) return;
    view->OpenObjectLibrary(false, wxString());
    Pump(50);
    CObjectLibraryDlg* library = view->GetObjectLibrary();
    ASSERT_NE(library, nullptr);
    library->Move(frame->GetScreenRect().GetRight() - 200, 0);
    Pump(30);
    const wxRect libraryRect = library->GetScreenRect();

    struct Case {
        const char* name;
        wxPoint drop;
        bool placed;
    };
    const wxSize client = view->GetClientSize();
    const std::vector<Case> cases = {
        {"on the plan", Client(2, -12), true},
        {"beside the plan", wxPoint(client.x + 30, 40), false},
        {"over the library", view->ScreenToClient(libraryRect.GetPosition() + wxPoint(20, 20)), false},
    };
    library->OnCategory(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int elements = doc->m_elements.GetCount(), steps = doc->m_undo.GetCount();
        doc->SetModifiedFlag(false);
        library->BeginDrag(0);
        EXPECT_EQ(view->m_nDragState, kDragLibraryObject);
        view->OnMouseMove(kHeld, c.drop.x, c.drop.y);
        view->OnLButtonUp(0, c.drop.x, c.drop.y);
        EXPECT_EQ(view->m_nDragState, kDragNone);
        EXPECT_EQ(doc->m_elements.GetCount(), elements + (c.placed ? 1 : 0));
        EXPECT_EQ(doc->m_undo.GetCount(), steps + (c.placed ? 1 : 0));
        EXPECT_TRUE(doc->IsModified());
        if (c.placed) {
            EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoCreate);
            EXPECT_POINT_NEAR(Where(At(elements)), 2.0f, -12.0f, 2 * Pixel());
        }
    }

    // A photo frame asks for its picture, then is recorded.
    library->OnCategory(11);
    ASSERT_GE(library->GetFileCount(), 1);
    const int elements = doc->m_elements.GetCount();
    library->BeginDrag(0);
    const wxPoint photoAt = Client(-3, -16);
    wxTEST_DIALOG(view->OnLButtonUp(0, photoAt.x, photoAt.y), PictureAnswer());
    ASSERT_EQ(doc->m_elements.GetCount(), elements + 1);
    CPlanObject* photo = At(elements);
    EXPECT_EQ(photo->m_nType, kTypePhoto);
    ASSERT_FALSE(photo->m_textureNames.empty());
    EXPECT_EQ(photo->m_textureNames.front(), "zachod.jpg");
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoCreate);

    // A house let go onto another house is placed and reported once.
    g_bCollisionDetection = true;
    library->OnCategory(0);
    ui::MessageCapture messages;
    const wxPoint houseAt = Client(-2, 20);
    for (int i = 0; i < 2; ++i) {
        library->BeginDrag(0);
        view->OnLButtonUp(0, houseAt.x, houseAt.y);
    }
    EXPECT_EQ(doc->m_elements.GetCount(), elements + 3);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Niewłaściwe umiejscowienie obiektu.")));

    // The library closed before the release: nothing is placed and the drag waits for the
    // next press.
    library->BeginDrag(0);
    library->Destroy();
    Pump(30);
    view->OnLButtonUp(0, houseAt.x, houseAt.y);
    EXPECT_EQ(doc->m_elements.GetCount(), elements + 3);
    EXPECT_EQ(view->m_nDragState, kDragLibraryObject);
    Click(Client(0, -24));
    EXPECT_EQ(view->m_nDragState, kDragNone);
}

}  // namespace
