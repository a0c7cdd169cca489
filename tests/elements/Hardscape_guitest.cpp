// Paths, walls, hedges and fences in the running program: a project with a winding path, a
// brick wall, a hedge and a fence on a hill is saved and opened; they are drawn on the plan and
// stand on the terrain in 3D (the picture is kept in the build tree as hardscape.png). Each
// property dialog changes its element as one undo step.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "controls/FloatRangeField.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFence.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "elements/GroundHeight.h"
#include "planview/CFenceDlg.h"
#include "planview/CRoadDlg.h"
#include "planview/CVerdelView.h"
#include "planview/CWallDlg.h"
#include "platform/ui/MessageBox.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "../support/DialogAnswer.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"
#include "PlanBesideView.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/testing.h>


namespace {

using testing_support::Pump;

using testing_support::Answer;

void Choose(wxListBox* list, const wxString& name) {
    const int index = list->FindString(name);
    ASSERT_NE(index, wxNOT_FOUND) << name;
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

void Type(wxWindow* dialog, int id, const wxString& text) {
    auto* field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
    ASSERT_TRUE(field) << id;
    field->SetValue(text);
}

void Tick(wxWindow* dialog, int id) {
    auto* check = dynamic_cast<wxCheckBox*>(dialog->FindWindow(id));
    ASSERT_TRUE(check) << id;
    check->SetValue(!check->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(check);
    event.SetInt(check->GetValue());
    check->GetEventHandler()->ProcessEvent(event);
}

class Hardscape : public testing_support::RunningPlan {
protected:

    // A hill of 4 m in the middle of the plot and the four elements around and over it, saved
    // and opened again as a user opens a project.
    void OpenGardenOnAHill() {
        doc->AddHeightPoint(doc->m_nGridNodesX / 2, doc->m_nGridNodesY / 2, 400.0f, 12.0f, 0, 0);
        auto* path = new CRoad({{-20, -18}, {-10, -8}, {-2, -12}, {6, -2}, {4, 8}, {12, 16}}, 1.5f, "zwir01.jpg");
        auto* wall = new CWall(kTypeWall, {{-18, 6}, {-8, 6}, {-8, 16}}, 0.4f, 1.6f, "cegla01.jpg");
        auto* hedge = new CWall(kTypeHedge, {{-20, -4}, {-6, 2}, {2, 2}}, 0.8f, 1.2f, "zywoplot01.jpg");
        auto* fence = new CFence({{8, -20}, {20, -20}, {20, 4}}, 1.5f, "sztachety01.png");
        for (CPlanElement* e : {static_cast<CPlanElement*>(path), static_cast<CPlanElement*>(wall),
                                static_cast<CPlanElement*>(hedge), static_cast<CPlanElement*>(fence)})
            doc->m_elements.AddTail(e);
        const wxString file = wxString::FromUTF8((dir / "ogród na wzgórzu.vdl").string());
        ASSERT_TRUE(doc->OnSaveDocument(file));
        ASSERT_TRUE(doc->OnOpenDocument(file));
        for (int i = 0; i < 500 && (view->IsSetupPending() || doc->m_bObjectsPending); ++i) Pump(10);
        ASSERT_FALSE(doc->m_bObjectsPending);
        ASSERT_EQ(doc->m_elements.GetCount(), 4);
        Pump(50);
    }
    template <class T>
    T* Element(int i) const {
        return dynamic_cast<T*>(doc->m_elements.GetAt(i));
    }
    wxImage PlanImage() {
        view->Refresh();
        view->Update();
        Pump(60);
        return view->GetComposedPlan().ConvertToImage();
    }
    host_testing::Picture Draw3D() {
        C3DWindow* window = view->Get3DProjectWindows().Host().Get3DWindow();
        if (!window || window->Render(0.0f) != D3DRM_OK) return {};
        const rm::DevicePtr& device = window->Manager().GetDevice();
        host_testing::Picture p{device->ReadPixels(), device->GetWidth(), device->GetHeight()};
        if (!p.Ok()) p.w = p.h = 0;
        return p;
    }

    testing_support::TempDir dir;
};

TEST_F(Hardscape, AnOpenedGardenShowsItsPathWallHedgeAndFenceOnTheHill) {
    ui::MessageCapture messages;
    OpenGardenOnAHill();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(messages.Calls().empty());
    auto* path = Element<CRoad>(0);
    auto* wall = Element<CWall>(1);
    auto* hedge = Element<CWall>(2);
    auto* fence = Element<CFence>(3);
    ASSERT_TRUE(path && wall && hedge && fence);
    EXPECT_FALSE(wall->IsHedge());
    EXPECT_TRUE(hedge->IsHedge());

    // In 3D every element has its mesh, textured, and stands on the ground of the hill.
    float highest = 0;
    for (const std::vector<rm::Vertex>* vertices : {&path->SectionVertices(), &wall->SectionVertices(), &hedge->SectionVertices(), &fence->Vertices()})
        for (const rm::Vertex& v : *vertices) {
            const float ground = GroundHeightNear(v.position.x, v.position.z);
            highest = std::max(highest, ground);
            EXPECT_GE(v.position.y, ground - 1e-3f);
            EXPECT_LE(v.position.y, ground + 1.6f + 1e-3f);
        }
    EXPECT_GT(highest, kSceneBaseLevel + 1.0f);  // some of it climbs the hill
    for (const CPolylineMesh* mesh : {&path->GetMesh(), &wall->GetMesh(), &hedge->GetMesh(), &fence->GetMesh()}) {
        ASSERT_TRUE(mesh->Mesh());
        EXPECT_TRUE(mesh->Mesh()->GetGroupTexture(0));
        EXPECT_TRUE(mesh->Frame()->GetParent());  // under the scene
    }

    // On the plan the path is filled with its pattern, the fence a red line.
    const wxImage plan = PlanImage();
    auto pixel = [&](CPointF p) { return view->MetresToClient(doc->m_fPlotWidth / 2 + p.x, doc->m_fPlotLength / 2 + p.y); };
    // The line is one pixel wide; the plan truncates where the client conversion rounds.
    const wxPoint onFence = pixel({14, -20});
    int red = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = onFence.x + dx, y = onFence.y + dy;
            red += plan.GetRed(x, y) > plan.GetGreen(x, y) + 80 && plan.GetRed(x, y) > plan.GetBlue(x, y) + 80;
        }
    EXPECT_GE(red, 3);
    int coloured = 0;
    const wxPoint onPath = pixel({-15, -13});
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = onPath.x + dx, y = onPath.y + dy;
            coloured += plan.GetRed(x, y) != plan.GetGreen(x, y) || plan.GetGreen(x, y) != plan.GetBlue(x, y);
        }
    EXPECT_GT(coloured, 5);

    // The garden from above the hill's foot, looking across it.
    CameraPreset& camera = *g_cameraSet.GetCurrent();
    const float eye[3] = {-2.0f, 16.0f, -36.0f}, look[3] = {0.0f, -0.5f, 1.0f};
    std::copy(eye, eye + 3, camera.position);
    std::copy(look, look + 3, camera.direction);
    C3DWindow* window = view->Get3DProjectWindows().Host().Get3DWindow();
    ASSERT_TRUE(window);
    window->RefreshScene();
    const host_testing::Picture shown = Draw3D();
    ASSERT_TRUE(shown.Ok());
    EXPECT_TRUE(element_testing::SavePlanBesideView(element_testing::DrawPlan(*doc), shown, "hardscape.png"));
    for (CPlanElement* e : {static_cast<CPlanElement*>(path), static_cast<CPlanElement*>(wall),
                            static_cast<CPlanElement*>(hedge), static_cast<CPlanElement*>(fence)})
        e->Remove3D();
    const host_testing::Picture bare = Draw3D();
    EXPECT_GT(shown.DifferentPixels(bare, shown.h / 3, shown.h), shown.w * shown.h / 50);
}

TEST_F(Hardscape, EachPropertyDialogChangesItsElementAsOneUndoStep) {
    ui::MessageCapture messages;
    OpenGardenOnAHill();
    if (HasFatalFailure()) return;
    auto* path = Element<CRoad>(0);
    auto* wall = Element<CWall>(1);
    auto* hedge = Element<CWall>(2);
    auto* fence = Element<CFence>(3);
    ASSERT_TRUE(path && wall && hedge && fence);
    const int steps = doc->m_undo.GetCount();

    // The road: another pavement and a width; a width out of range is refused first.
    wxTEST_DIALOG(CRoadDlg::EditProperties(frame, *doc, *path), Answer<CRoadDlg>([&](CRoadDlg* d) {
                      d->InitDialog();
                      EXPECT_EQ(d->Choice().List()->GetStringSelection(), "zwir01.jpg");
                      Choose(d->Choice().List(), "plyty01.jpg");
                      Type(d, CRoadDlg::kWidth, "12");
                      EXPECT_FALSE(d->TransferDataFromWindow());
                      Type(d, CRoadDlg::kWidth, "2.5");
                      EXPECT_TRUE(d->TransferDataFromWindow());
                      return wxID_OK;
                  }));
    EXPECT_FLOAT_EQ(path->GetWidth(), 2.5f);
    EXPECT_EQ(path->GetTextureName(), "plyty01.jpg");
    EXPECT_NEAR(std::hypot(path->GetLeftEdge()[0].x - path->GetRightEdge()[0].x,
                           path->GetLeftEdge()[0].y - path->GetRightEdge()[0].y), 2.5f, 1e-4);
    EXPECT_TRUE(messages.Saw(floatfield::RangeMessage(0.1, 10)));

    // The wall: absolute height, enabled by its check box only.
    wxTEST_DIALOG(CWallDlg::EditProperties(frame, *doc, *wall), Answer<CWallDlg>([&](CWallDlg* d) {
                      d->InitDialog();
                      EXPECT_EQ(d->GetTitle(), "Mur");
                      wxWindow* level = d->FindWindow(CWallDlg::kAbsoluteHeight);
                      EXPECT_FALSE(level->IsEnabled());
                      Tick(d, CWallDlg::kMode);
                      EXPECT_TRUE(level->IsEnabled());
                      Type(d, CWallDlg::kAbsoluteHeight, "2");
                      Type(d, CWallDlg::kHeight, "0");  // refused: no wall without a height
                      EXPECT_FALSE(d->TransferDataFromWindow());
                      Type(d, CWallDlg::kHeight, "2.2");
                      Choose(d->Choice().List(), "kamien01.jpg");
                      EXPECT_TRUE(d->TransferDataFromWindow());
                      return wxID_OK;
                  }));
    EXPECT_TRUE(wall->m_bAbsoluteHeight);
    EXPECT_FLOAT_EQ(wall->m_fAbsoluteHeight, 2.0f);
    EXPECT_FLOAT_EQ(wall->GetHeight(), 2.2f);
    for (const rm::Vertex& v : wall->SectionVertices())
        EXPECT_TRUE(std::fabs(v.position.y - 5.0f) < 1e-4 || std::fabs(v.position.y - 7.2f) < 1e-4);

    // A hedge whose picture the folder no longer has comes up with the clipped hedge.
    hedge->SetTextureName("uschniety.jpg");
    wxTEST_DIALOG(CWallDlg::EditProperties(frame, *doc, *hedge), Answer<CWallDlg>([&](CWallDlg* d) {
                      d->InitDialog();
                      EXPECT_EQ(d->GetTitle(), wxString::FromUTF8("Żywopłot"));
                      EXPECT_EQ(d->Choice().List()->GetStringSelection(), "zywoplot01.jpg");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(hedge->GetTextureName(), "uschniety.jpg");

    // The fence: a lower height.
    wxTEST_DIALOG(CFenceDlg::EditProperties(frame, *doc, *fence), Answer<CFenceDlg>([&](CFenceDlg* d) {
                      d->InitDialog();
                      EXPECT_FALSE(d->FindWindow(CFenceDlg::kAbsoluteHeight)->IsEnabled());
                      Type(d, CFenceDlg::kHeight, "0.8");
                      Choose(d->Choice().List(), "siatka01.png");
                      EXPECT_TRUE(d->TransferDataFromWindow());
                      return wxID_OK;
                  }));
    EXPECT_FLOAT_EQ(fence->GetHeight(), 0.8f);
    EXPECT_EQ(fence->GetTextureName(), "siatka01.png");

    // Three steps of kind 7; undone, newest first, each element is as it was.
    ASSERT_EQ(doc->m_undo.GetCount(), steps + 3);
    EXPECT_EQ(doc->m_undo.Undo(), kUndoProperties);
    EXPECT_FLOAT_EQ(fence->GetHeight(), 1.5f);
    EXPECT_EQ(fence->GetTextureName(), "sztachety01.png");
    EXPECT_EQ(doc->m_undo.Undo(), kUndoProperties);
    EXPECT_FALSE(wall->m_bAbsoluteHeight);
    EXPECT_FLOAT_EQ(wall->GetHeight(), 1.6f);
    EXPECT_EQ(wall->GetTextureName(), "cegla01.jpg");
    EXPECT_EQ(doc->m_undo.Undo(), kUndoProperties);
    EXPECT_FLOAT_EQ(path->GetWidth(), 1.5f);
    EXPECT_EQ(path->GetTextureName(), "zwir01.jpg");
    EXPECT_TRUE(path->GetMesh().Mesh());
}

}  // namespace
