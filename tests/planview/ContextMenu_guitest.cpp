// The plan's context menu in the running program: a right click at an element opens the
// program's own popup menu there (a real click of the pointer, the picture kept in the build
// tree as context-menu.png), and every command of it does its work on the element under the
// menu, with its undo step and the project marked modified. A flower bed is copied in one
// project and pasted into the next through the clipboard; what another program leaves under
// the bed's format is ignored. The growth dialog cancelled puts every plant back; the water
// objects take their winter models; the planting window's replanting is one undo step.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CFence.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "elements/ObjectPropertyRules.h"
#include "plants/CPlantPropertiesDlg.h"
#include "planview/BedClipboard.h"
#include "planview/CBedPlantingDlg.h"
#include "planview/CBedRotateDlg.h"
#include "planview/CFenceDlg.h"
#include "planview/CLabelTextDlg.h"
#include "planview/CObjectPropertiesDlg.h"
#include "planview/CObjectTransformDlg.h"
#include "planview/CPlotSizeDlg.h"
#include "planview/CPopupMenuWnd.h"
#include "planview/CRoadDlg.h"
#include "planview/CVerdelView.h"
#include "planview/CWallDlg.h"
#include "planview/PlanTool.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "view3d/C3DWindow.h"
#include "view3d/CGrowthSimulationDlg.h"
#include "view3d/CTexturePickerDlg.h"
#include "../support/MenuChooser.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/modalhook.h>
#include <wx/slider.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

using testing_support::Pump;

// Species ids, not record positions: Species() passes them through FindIndex, and plants carry
// them in m_nSpeciesId, where the tests compare them.
constexpr int kMarigold = 460;
constexpr int kThyme = 590;

// The literals here are UTF-8 with Polish letters. A plain conversion from char would go through
// the current locale, so the menu texts would not compare equal on a system with another encoding.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// Answers every dialog but the plot size through `answer`, which may set the dialog's results
// first; without an answer a dialog is a failure and is cancelled.
class DialogAnswer : public wxModalDialogHook {
public:
    // Registered for exactly the lifetime of the object, so a block around it limits which dialogs
    // it answers. The function is moved in; left empty, it means that no dialog is expected.
    explicit DialogAnswer(std::function<int(wxDialog*)> answer = {}) : m_answer(std::move(answer)) { Register(); }
    ~DialogAnswer() override { Unregister(); }
    int Shown() const { return m_shown; }

protected:
    // wxID_NONE lets the dialog run as usual. Any other value becomes the result of ShowModal at
    // once and the dialog never appears. The plot size dialog returns before the counter, so
    // Shown() does not include it.
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<CPlotSizeDlg*>(dialog)) return wxID_NONE;
        ++m_shown;
        if (m_answer) return m_answer(dialog);
        ADD_FAILURE() << "unexpected dialog " << dialog->GetTitle();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxDialog*)> m_answer;
    int m_shown = 0;
};

// A dialog of class D answered by `set` (which fills its results) with OK.
template <class D>
std::function<int(wxDialog*)> Ok(std::function<void(D&)> set) {
    // The filler is captured by value because the returned function outlives this call. A dialog
    // of another class is recorded as a failure and cancelled, so the command under test goes no
    // further with results nobody filled in.
    return [set](wxDialog* dialog) {
        auto* d = dynamic_cast<D*>(dialog);
        EXPECT_TRUE(d) << "another dialog: " << dialog->GetTitle();
        if (!d) return static_cast<int>(wxID_CANCEL);
        set(*d);
        return static_cast<int>(wxID_OK);
    };
}

// Compares whole texts, so "Usuń" is not found in a menu that holds just "Usuń etykietę". The
// tests for a missing delete command depend on that.
bool Has(const std::vector<wxString>& items, const char* text) {
    return std::find(items.begin(), items.end(), U(text)) != items.end();
}

class ContextMenus : public testing_support::RunningPlan {
protected:
    // The 3D view's first paint builds the scene the models' pictures need.
    void SetUp() override {
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before view is used.
        RunningPlan::SetUp();
        if (HasFatalFailure()) return;
        // The window is fetched anew in each pass because it may not exist yet when the wait
        // begins. After 500 passes the assertion below fails, and googletest then leaves out the
        // test body.
        for (int i = 0; i < 500 && !(view->Get3DWindow() && view->Get3DWindow()->IsRunning()); ++i) Pump(10);
        ASSERT_TRUE(view->Get3DWindow() && view->Get3DWindow()->IsRunning());
    }
    // An unknown id is a failure naming that id, but the record is still returned, since a fatal
    // assertion cannot be used in a function that returns a value.
    static PlantRecord Species(int id) {
        PlantRecord record;
        EXPECT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(id), record)) << id;
        return record;
    }
    // x and z are metres from the plot centre, the same measure At() takes, so a plant added at
    // (-18, -18) is clicked at At(-18, -18).
    CPlanObject* AddPlant(int species, float x, float z) {
        CPlanObject* plant = testing_support::NewPlant(Species(species), x, z, 60);
        doc->m_elements.AddTail(plant);
        return plant;
    }
    // PlantGrid is given the species alone, so the spacing and grid angle are put on the bed
    // beforehand, as is its document. The terrain texture is rebuilt last, when outline and plants
    // are both in place.
    CFlowerBed* AddBed(const CPointFArray& outline, int species) {
        auto* bed = new CFlowerBed(outline);
        bed->SetType(kTypeFlowerBed);
        bed->m_nPlanted = 1;
        bed->m_fSpacing = 1.0f;
        bed->m_fGridAngle = 0.0f;
        bed->SetDocument(doc);
        doc->m_elements.AddTail(bed);
        EXPECT_TRUE(bed->PlantGrid(Species(species)));
        doc->RebuildTerrainTexture();
        return bed;
    }
    // The path goes through UTF-8 both ways, so a folder name with Polish letters survives. The
    // result may be null after a recorded failure, which is why callers assert the pointer before
    // using it.
    CPlanObject* AddModel(const char* relative, float x, float z) {
        const std::filesystem::path file = std::filesystem::path(g_strObjectsFolder.utf8_string()) / relative;
        CPlanObject* model = view->InsertModel(wxString::FromUTF8(file.string()), x, z);
        EXPECT_TRUE(model) << relative;
        return model;
    }
    // Returns the concrete type, so a test can call GetWidth() or GetHeight() on the element
    // without a cast. The element is in the document's list before Rebuild() runs.
    template <class T>
    T* AddPolyline(T* element) {
        doc->m_elements.AddTail(element);
        element->Rebuild();
        return element;
    }
    // A point in metres from the plot centre, as a client pixel of the plan.
    wxPoint At(float x, float y) const { return view->MetresToClient(doc->m_fPlotWidth / 2 + x, doc->m_fPlotLength / 2 + y); }
    // The y of a plan point is the z of a plant or model: the point {4, 8} meets the lamp that was
    // inserted at x 4, z 8.
    wxPoint At(CPointF p) const { return At(p.x, p.y); }

    // A right click at the point as the plan's window gets it, and `item` chosen in the menu
    // that opens. The items the menu showed; none when no menu opened.
    std::vector<wxString> Choose(wxPoint client, const char* item) {
        // The chooser has to exist before the click, because the menu is opened and answered while
        // the mouse event is still being processed. Created afterwards, it would find no menu to
        // act on.
        testing_support::MenuChooser chooser(U(item));
        // Both halves of the click are sent, press and release, at the same client pixel. They go
        // straight to the view's handler, so the real pointer and the windows lying over the plan
        // play no part.
        for (wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
            wxMouseEvent event(type);
            event.SetEventObject(view);
            event.m_x = client.x;
            event.m_y = client.y;
            view->GetEventHandler()->ProcessEvent(event);
        }
        chooser.Stop();
        // Lets whatever the command left in the event queue run before the caller checks the
        // document.
        Pump(20);
        return chooser.Seen();
    }

    // The newest undo step's kind; 0 when the command opened none.
    int NewStepKind(int stepsBefore) const {
        // The count must be taken right before the command, as any step opened in between would be
        // credited to it. A changed count without a newest record gives -1, which matches neither
        // "no step" nor an expected kind.
        if (doc->m_undo.GetCount() == stepsBefore) return 0;
        return doc->m_undo.GetNewest() ? doc->m_undo.GetNewest()->m_nKind : -1;
    }

    // The position in the list is the drawing order the tests rely on: 0 is the very back and
    // GetCount() - 1 the very front. An element that is not in the list gives -1.
    int IndexOf(const CPlanElement* element) const {
        for (int i = 0; i < doc->m_elements.GetCount(); ++i)
            if (doc->m_elements.GetAt(i) == element) return i;
        return -1;
    }
};

TEST_F(ContextMenus, EveryCommandActsOnTheElementUnderTheMenu) {
    // Yes is the answer to the questions asked before all guide lines or all dimension lines are
    // removed; with another answer those rows would leave the lines standing.
    ui::MessageCapture messages(wxYES);
    CPlanObject* marigold = AddPlant(kMarigold, -18, -18);
    CPlanObject* thyme = AddPlant(kThyme, -12, -18);
    CPlanObject* doomed = AddPlant(kMarigold, -6, -18);
    CPlanObject* stranger = AddPlant(kMarigold, 0, -18);
    stranger->m_nSpeciesId = 99999;  // a species the catalogue does not know
    // The shared group is what makes unlocking the marigold select the thyme too, which in turn
    // gives the properties row two plants to change.
    marigold->m_nGroupId = thyme->m_nGroupId = 41;
    CFlowerBed* bed = AddBed({{-20, -8}, {-14, -8}, {-14, -2}, {-20, -2}}, kThyme);
    auto* road = AddPolyline(new CRoad({{-8, -10}, {0, -10}}, 1.5f, "zwir01.jpg"));
    auto* wall = AddPolyline(new CWall(kTypeWall, {{4, -10}, {12, -10}}, 0.4f, 1.6f, "cegla01.jpg"));
    auto* fence = AddPolyline(new CFence({{16, -10}, {22, -10}}, 1.5f, "sztachety01.png"));
    CPlanObject* solid = AddModel("solids/szescian.wrc", -18, 8);
    CPlanObject* photo = AddModel("photos/ramka.wrc", -10, 8);
    CPlanObject* lamp = AddModel("lamps/lampa_kula.wrc", 4, 8);
    CPlanObject* house = AddModel("houses/domek.wrc", 14, 16);
    ASSERT_TRUE(solid && photo && lamp && house);
    doc->AddLabel("Staw", -10.5f, 8.5f);  // its box lies right of and above its point
    // A guide line and a dimension line near the top of the plot (plan metres).
    CPlanAids& aids = view->m_planAids;
    // These points are counted from the plot's corner while the rows count from its centre. On a
    // plot 50 m a side the row at {-20, 20} meets the guide point (5, 45), since 25 - 20 = 5 and
    // 25 + 20 = 45; likewise {5, 11} meets the dimension point (30, 36).
    aids.SetGuideLineCount(2);
    aids.AddGuideLinePoint(0, 5, 45, kHorizontalGuideLine);
    aids.AddGuideLinePoint(0, 45, 45, kHorizontalGuideLine);
    aids.AddGuideLinePoint(1, 5, 40, kHorizontalGuideLine);
    aids.AddGuideLinePoint(1, 20, 40, kHorizontalGuideLine);
    aids.SetDimensionLineCount(2);
    aids.AddDimensionLinePoint(0, 30, 36, kDimensionLine);
    aids.AddDimensionLinePoint(0, 40, 36, kDimensionLine);
    aids.AddDimensionLinePoint(1, 30, 32, kDimensionLine);
    aids.AddDimensionLinePoint(1, 40, 32, kDimensionLine);
    view->Refresh();
    Pump(50);
    // Copies taken before any row runs: the outline to compare with after the turn is undone, the
    // size to keep the house's height and depth while its width changes.
    const std::vector<CPointF> outline = bed->GetOutline();
    const rm::Vector houseSize = house->GetSize();
    std::vector<wxString> items;  // of the menu the row opened

    // The rows run from top to bottom on one document and build on each other: the lock row
    // prepares the unlock row, unlocking prepares the selection for the properties, and the label
    // is deleted before another is counted. A row moved or inserted must leave the state the next
    // one expects.
    struct Row {
        const char* what;
        CPointF at;                          // metres from the plot centre
        const char* item;
        int undoKind;                        // 0: no step
        bool modified;
        // An empty function says that the command opens no dialog. The loop then expects a count
        // of 0, and a dialog that appears all the same is a failure.
        std::function<int(wxDialog*)> answer;
        std::function<void()> check;
    };
    const std::vector<Row> rows = {
        {"empty spot, zoom in", {5, 0}, "Powiększ", 0, false, {}, [&] {
             // The tool has to be ended here: with a zoom tool active, the next right click would
             // just end the tool and open no menu.
             EXPECT_EQ(view->m_nTool, kZoomInTool);
             view->EndTool();
         }},
        {"empty spot, show all", {5, 0}, "Pokaż wszystko", 0, false, {}, [] {}},
        {"plant, lock", {-18, -18}, "Zablokuj", 0, true, {}, [&] {
             EXPECT_TRUE(marigold->IsLocked());
             EXPECT_FALSE(marigold->IsSelected());
         }},
        {"locked plant, unlock", {-18, -18}, "Odblokuj", 0, true, {}, [&] {
             EXPECT_FALSE(marigold->IsLocked());
             EXPECT_TRUE(marigold->IsSelected());
             EXPECT_TRUE(thyme->IsSelected());  // its group
         }},
        // Both selected: the properties reach the plant under the menu and its selection.
        {"selected plant, properties", {-18, -18}, "Właściwości", kUndoProperties, true,
         Ok<CPlantPropertiesDlg>([](CPlantPropertiesDlg& d) {
             // Both plants are selected, yet the dialog starts from the species of the plant that
             // was clicked.
             EXPECT_EQ(d.m_nPlantId, kMarigold);
             d.m_bAbsoluteHeight = 1;
             d.m_fAbsoluteHeight = 1.25f;
         }),
         [&] {
             for (CPlanObject* p : {marigold, thyme}) {
                 EXPECT_TRUE(p->m_bAbsoluteHeight);
                 EXPECT_FLOAT_EQ(p->m_fAbsoluteHeight, 1.25f);
             }
             EXPECT_FALSE(doomed->m_bAbsoluteHeight);
             // The element remembered for the menu is cleared once its command is done. The
             // selection is dropped as well, so the rows that follow start without one.
             EXPECT_EQ(view->GetMenuElementId(), 0);
             marigold->Select(false);
             thyme->Select(false);
         }},
        {"plant, to the back", {-12, -18}, "Pod spód", 0, true, {}, [&] { EXPECT_EQ(IndexOf(thyme), 0); }},
        {"plant, to the front", {-12, -18}, "Na wierzch", 0, true, {}, [&] {
             EXPECT_EQ(IndexOf(thyme), doc->m_elements.GetCount() - 1);
         }},
        {"bed, turn", {-17, -5}, "Obróć", kUndoBedRotation, true,
         Ok<CBedRotateDlg>([](CBedRotateDlg& d) { d.m_dAngle = 30.0; }), [&] {
             EXPECT_NE(bed->GetOutline(), outline);
             // The bed keeps the dialog's angle with its sign turned: 30 entered gives -30 stored.
             // The turn is undone inside this check, so the later rows find the bed in its first
             // place.
             EXPECT_DOUBLE_EQ(bed->m_dLastRotation, -30.0);
             doc->m_undo.Undo();
             ASSERT_EQ(bed->GetOutline().size(), outline.size());
             for (size_t i = 0; i < outline.size(); ++i) {
                 EXPECT_NEAR(bed->GetOutline()[i].x, outline[i].x, 1e-4f);
                 EXPECT_NEAR(bed->GetOutline()[i].y, outline[i].y, 1e-4f);
             }
         }},
        {"bed, properties", {-17, -5}, "Właściwości", 0, false, {}, [&] {
             // The planting window is not modal, so the hook counts no dialog, and opening it
             // neither opens an undo step nor modifies the project. It is cancelled here so that
             // it does not stay open over the remaining rows.
             ASSERT_TRUE(view->IsBedPlantingShown());
             CBedPlantingDlg& window = view->GetBedPlantingDlg();
             EXPECT_EQ(window.m_nBedId, bed->GetId());
             EXPECT_FLOAT_EQ(window.m_fSpacing, 1.0f);
             window.OnCancel();
             EXPECT_FALSE(view->IsBedPlantingShown());
         }},
        {"road, properties", {-4, -10}, "Właściwości", kUndoProperties, true,
         Ok<CRoadDlg>([](CRoadDlg& d) { d.m_fWidth = 2.5f; }), [&] { EXPECT_FLOAT_EQ(road->GetWidth(), 2.5f); }},
        {"wall, properties", {8, -10}, "Właściwości", kUndoProperties, true,
         Ok<CWallDlg>([](CWallDlg& d) { d.m_fHeight = 2.2f; }), [&] { EXPECT_FLOAT_EQ(wall->GetHeight(), 2.2f); }},
        {"fence, properties", {19, -10}, "Właściwości", kUndoProperties, true,
         Ok<CFenceDlg>([](CFenceDlg& d) { d.m_fHeight = 1.8f; }), [&] { EXPECT_FLOAT_EQ(fence->GetHeight(), 1.8f); }},
        {"solid, texture", {-18, 8}, "Wybór tekstury", kUndoSolidTexture, true,
         Ok<CTexturePickerDlg>([](CTexturePickerDlg& d) {
             EXPECT_EQ(d.m_strSubfolder, "\\solids");
             d.m_strFileName = "deski.jpg";
         }),
         [&] { EXPECT_EQ(solid->m_textureNames.front(), "deski.jpg"); }},
        {"label over a photo, texture", {-10, 8}, "Wybór tekstury", kUndoPhotoTexture, true,
         Ok<CTexturePickerDlg>([](CTexturePickerDlg& d) {
             EXPECT_EQ(d.m_strSubfolder, "\\photos");
             d.m_strFileName = "zachod.jpg";
         }),
         [&] {
             // The click hits both the label and the photo under it. The texture command and the
             // menu's title belong to the photo, the label adds its own delete command, and
             // changing the texture leaves the label in place.
             EXPECT_EQ(photo->m_textureNames.front(), "zachod.jpg");
             EXPECT_EQ(doc->m_labels.GetCount(), 1);
             EXPECT_TRUE(Has(items, "Usuń etykietę"));
             EXPECT_EQ(items.front(), U("Zdjęcie"));
         }},
        {"label over a photo, delete the label", {-10, 8}, "Usuń etykietę", kUndoLabelDeleted, true, {}, [&] {
             EXPECT_EQ(doc->m_labels.GetCount(), 0);
             EXPECT_EQ(photo->m_textureNames.front(), "zachod.jpg");
         }},
        {"lamp, properties", {4, 8}, "Właściwości", kUndoProperties, true,
         Ok<CObjectPropertiesDlg>([](CObjectPropertiesDlg& d) { d.m_nBrightness = 40; }), [&] {
             // The lamp stores an attenuation, not the brightness typed in, so the expected value
             // goes through the same conversion.
             EXPECT_FLOAT_EQ(lamp->m_fLampAttenuation, objprops::AttenuationFromBrightness(40));
         }},
        {"house, properties", {14, 16}, "Właściwości", kUndoProperties, true,
         Ok<CObjectTransformDlg>([&](CObjectTransformDlg& d) {
             // All three measures are filled in, height and depth with the house's own, so the
             // width is the one that changes.
             d.m_fWidth = 9.0f;
             d.m_fHeight = houseSize.y;
             d.m_fDepth = houseSize.z;
         }),
         [&] { EXPECT_NEAR(house->GetSize().x, 9.0f, 1e-4f); }},
        {"empty spot, label", {5, 0}, "Etykieta", kUndoLabelAdded, true,
         Ok<CLabelTextDlg>([](CLabelTextDlg& d) { d.SetText(U("Ławka")); }), [&] {
             ASSERT_EQ(doc->m_labels.GetCount(), 1);
             EXPECT_EQ(doc->m_labels.GetAt(0)->m_strText, U("Ławka"));
         }},
        {"guide line point, delete it", {-20, 20}, "Usuń linię pomocniczą", 0, true, {}, [&] {
             ASSERT_EQ(aids.GetGuideLines().size(), 1u);
             EXPECT_FLOAT_EQ(aids.GetGuideLines()[0][0].y, 40.0f);
         }},
        {"guide line point, delete all", {-20, 15}, "Usuń wszystkie linie pomocnicze", 0, true, {}, [&] {
             EXPECT_TRUE(aids.GetGuideLines().empty());
             EXPECT_TRUE(messages.Saw(U("Czy chcesz usunąć wszystkie linie pomocniczefslinien?")));
         }},
        {"dimension line point, delete it", {5, 11}, "Usuń linię wymiarową", 0, true, {}, [&] {
             ASSERT_EQ(aids.GetDimensionLines().size(), 1u);
             EXPECT_FLOAT_EQ(aids.GetDimensionLines()[0][0].y, 32.0f);
         }},
        {"dimension line point, delete all", {15, 7}, "Usuń wszystkie linie wymiarowe", 0, true, {}, [&] {
             EXPECT_TRUE(aids.GetDimensionLines().empty());
         }},
        {"plant, delete", {-6, -18}, "Usuń", kUndoDelete, true, {}, [&] {
             // A deleted plant is marked inactive and not destroyed, so the pointer can still be
             // read here and the undo step has something to bring back.
             EXPECT_FALSE(doomed->m_bActive);
             EXPECT_TRUE(thyme->m_bActive);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Flag and step count are taken afresh for each row, so a row is judged by its own command
        // and not by what earlier rows or their undo calls left behind.
        doc->SetModifiedFlag(false);
        const int steps = doc->m_undo.GetCount();
        {
            // The hook lives just for the menu command and is gone before the row's check runs.
            DialogAnswer answer(row.answer);
            items = Choose(At(row.at), row.item);
            EXPECT_EQ(answer.Shown(), row.answer ? 1 : 0);
        }
        // Fatal, because the later rows build on the work of this one and would fail for no reason
        // of their own.
        ASSERT_TRUE(Has(items, row.item)) << row.item;
        EXPECT_EQ(NewStepKind(steps), row.undoKind);
        EXPECT_EQ(doc->IsModified(), row.modified);
        row.check();
    }

    // The titles say what the menu was opened on; a species the catalogue lacks is a plant.
    const auto title = [&](CPointF p) {
        // The first item of a menu is its title. An empty string stands for no menu at all, which
        // differs from all the titles expected below.
        const std::vector<wxString> items = Choose(At(p), "");
        return items.empty() ? wxString() : items.front();
    };
    EXPECT_EQ(title({-12, -18}), g_plantCatalog.FindEntry(kThyme)->LatinName());
    EXPECT_EQ(title({0, -18}), U("Roślina"));
    // A lamp has no title of its own: its menu carries the same heading as one opened on an empty
    // spot.
    EXPECT_EQ(title({4, 8}), U("Tryb projektowania"));
    EXPECT_EQ(title({-17, -5}), U("Grządka"));
    EXPECT_EQ(title({-18, 8}), U("Obiekt standardowy"));
    // No message but the two questions before every line goes.
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_EQ(messages.Calls()[1].text, U("Czy chcesz usunąć wszystkie linie wymiarowe?"));
    EXPECT_EQ(messages.Calls()[1].caption, U("Uwaga"));
    EXPECT_EQ(messages.Calls()[1].style, wxYES_NO | wxICON_QUESTION);
}

TEST_F(ContextMenus, ARealRightClickOpensTheMenuAtThePlantAndItsItemIsClicked) {
    // The size is set and the layout given time before the plant's screen point is worked out
    // further down; a later resize would move the plan under that point.
    frame->SetSize(0, 0, 1280, 900);
    Pump(100);
    CPlanObject* plant = AddPlant(kMarigold, 2, 3);
    // Something of a garden around it, for the picture.
    AddBed({{-9, -1}, {-2, -1}, {-2, 6}, {-9, 6}}, kThyme);
    AddPolyline(new CRoad({{-12, 9}, {12, 9}}, 1.5f, "zwir01.jpg"));
    view->Refresh();
    Pump(100);
    const wxPoint screen = view->ClientToScreen(At(2, 3));
    wxUIActionSimulator sim;
    wxPoint menuCorner;
    std::vector<wxString> seen;
    bool clicked = false, shownOnScreen = false;
    // Acts from the menu's own loop: the picture of the open menu, then a real click on an item.
    class Script : public wxTimer {
    public:
        // The menu runs a loop of its own while it is open, so code after the click cannot reach
        // it. A timer still fires inside that loop; the step returns true when its work is over,
        // and that stops the timer.
        std::function<bool()> step;
        void Notify() override {
            if (step && step()) Stop();
        }
    } script;
    // Two separate limits: ticks counts passes without a menu and gives up after 500, shownTicks
    // counts passes with the menu open and ends the wait for its pixels at 200.
    int ticks = 0, shownTicks = 0;
    script.step = [&] {
        CPopupMenuWnd* menu = CPopupMenuWnd::TopShown();
        if (!menu || !menu->GetWindow()) return ++ticks > 500;
        ++shownTicks;
        wxWindow* window = menu->GetWindow();
        // Forces any pending painting of the menu out before the screen is copied.
        window->Update();
        menuCorner = window->GetScreenPosition();
        // The menu over the plan around it, once the screen shows it: its grey beside the title.
        const wxRect area(menuCorner.x - 160, menuCorner.y - 90, window->GetSize().x + 320, window->GetSize().y + 180);
        // The inner block matters: the bitmap must be released by its memory DC before it can be
        // converted to an image.
        wxBitmap shot(area.GetSize(), 24);
        {
            wxMemoryDC picture(shot);
            wxScreenDC screenDc;
            picture.Blit(0, 0, area.width, area.height, &screenDc, area.x, area.y);
        }
        const wxImage image = shot.ConvertToImage();
        // The picture starts 160 pixels left of the menu and 90 above it, so those margins are
        // added to reach a point 8 pixels inside the right edge and 10 below the top. For a menu
        // 200 wide that is (352, 100).
        const wxPoint besideTitle(160 + window->GetSize().x - 8, 90 + 10);
        shownOnScreen = image.GetRed(besideTitle.x, besideTitle.y) == 180 && image.GetBlue(besideTitle.x, besideTitle.y) == 180;
        // The suite's tests share one display, so another test's window may lie over the menu:
        // what the screen shows is kept as a picture, not asserted.
        if (!shownOnScreen && shownTicks < 200) return false;
        // Saved when the menu was really seen. After 200 passes without it the script goes on to
        // the click all the same, as the test judges the command and not the picture.
        if (shownOnScreen) image.SaveFile(HORTIVO_BINARY_DIR "/context-menu.png", wxBITMAP_TYPE_PNG);
        for (const PopupMenuItem& item : menu->GetItems()) seen.push_back(item.text);
        for (const PopupMenuItem& item : menu->GetItems())
            if (item.text == U("Zablokuj")) {
                // The simulator works in screen coordinates, so the point 8 pixels below the
                // item's top edge is converted from the menu window's own.
                sim.MouseMove(window->ClientToScreen(wxPoint(40, item.top + 8)));
                sim.MouseClick();
                clicked = true;
            }
        return true;
    };
    // The first popup menu of a process is not seen on the screen (a capture finds only the
    // plan under it, while the menu takes the clicks); every later one is. One menu opened and
    // closed first, until that is found out.
    Choose(At(20, -20), "");
    // Started after the first menu has closed, otherwise the script would take that one for the
    // menu under test and click in it.
    script.Start(10);
    sim.MouseMove(screen);
    Pump(50);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    // Waits for both: the item clicked and the menu closed again. Checking after the click alone
    // could come before the command has run.
    for (int i = 0; i < 300 && !(clicked && !CPopupMenuWnd::TopShown()); ++i) Pump(10);
    Pump(50);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), g_plantCatalog.FindEntry(kMarigold)->LatinName());
    // The menu opened where the pointer was.
    EXPECT_LE(std::abs(menuCorner.x - screen.x), 2);
    EXPECT_LE(std::abs(menuCorner.y - screen.y), 2);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(plant->IsLocked());
    EXPECT_EQ(CPopupMenuWnd::TopShown(), nullptr);
}

TEST_F(ContextMenus, TheRightButtonEndsADrawingToolWithoutAMenu) {
    // The tool is set directly, with nothing drawn yet. The right click must bring back the select
    // tool and open no menu, which Choose reports as an empty list.
    for (int tool : {kFlowerBedTool, kRoadTool, kFenceTool, kPlantRowTool, kSprayTool, kSinglePlantTool, kWallTool,
                     kHedgeTool, kZoomInTool, kLandscapeTool, kLineLengthTool}) {
        view->m_nTool = tool;
        EXPECT_TRUE(Choose(At(5, 5), "").empty()) << tool;
        EXPECT_EQ(view->m_nTool, kSelectTool) << tool;
    }
    // The select and group rectangle tools open it.
    for (int tool : {kSelectTool, kGroupRectangleTool}) {
        view->m_nTool = tool;
        const std::vector<wxString> items = Choose(At(5, 5), "");
        ASSERT_FALSE(items.empty()) << tool;
        EXPECT_EQ(items.front(), U("Tryb projektowania"));
        EXPECT_TRUE(Has(items, "Wklej"));
        // The plot is empty in this test, so there is nothing under the pointer to delete, while
        // pasting is offered anyway.
        EXPECT_FALSE(Has(items, "Usuń"));
    }
    // The height editor shows its own menu, none of the design menu.
    view->m_nMode = 0;
    view->m_nTool = kHeightLineTool;
    const std::vector<wxString> heightItems = Choose(At(5, 5), "");
    EXPECT_FALSE(Has(heightItems, "Tryb projektowania"));
    EXPECT_FALSE(Has(heightItems, "Wklej"));
    view->m_nMode = 1;
    view->m_nTool = kSelectTool;
}

TEST_F(ContextMenus, ABedCopiedInOneProjectIsPastedIntoTheNextWithItsPlantsAndAsOneStep) {
    ui::MessageCapture messages;
    // The settings below differ from what AddBed gives, so a bed pasted with plain defaults would
    // be noticed. The group number is the one that must not come along: the pasted bed has 0.
    CFlowerBed* source = AddBed({{-6, -4}, {0, -4}, {0, 2}, {-6, 2}}, kThyme);
    source->m_nGroupId = 12;
    source->m_strGroundTexture = "zwir01.jpg";
    source->m_nGrowth = 70;
    source->SetGrowthPercent(70);
    const int plants = source->m_plants.GetCount();
    ASSERT_GT(plants, 4);
    // Positions and outline are copied by value, since the source bed belongs to the project that
    // is about to be replaced; its pointer is not used after that.
    std::vector<CPointF> places;
    for (int i = 0; i < plants; ++i) {
        const rm::Vector p = dynamic_cast<CPlanObject*>(source->m_plants.GetAt(i))->GetPosition();
        places.emplace_back(p.x, p.z);
    }
    const CPointFArray outline = source->GetOutline();
    ASSERT_TRUE(Has(Choose(At(-3, -1), "Kopiuj"), "Kopiuj"));

    // The next project: the clipboard keeps the bed.
    wxCommandEvent fresh(wxEVT_MENU, ids::ID_FILE_NEW);
    fresh.SetEventObject(frame);
    // Cleared before the command so that the bed just added does not count as unsaved work when
    // the project is replaced.
    doc->SetModifiedFlag(false);
    frame->ProcessWindowEvent(fresh);
    // The new project is not ready when the command returns; its setup finishes in later events,
    // and the paste needs the finished plot.
    for (int i = 0; i < 500 && view->IsSetupPending(); ++i) Pump(10);
    Pump(100);
    ASSERT_EQ(doc->m_elements.GetCount(), 0);
    doc->SetModifiedFlag(false);
    const int steps = doc->m_undo.GetCount();

    ASSERT_TRUE(Has(Choose(At(10, 8), "Wklej"), "Wklej"));
    ASSERT_EQ(doc->m_elements.GetCount(), 1);
    auto* pasted = dynamic_cast<CFlowerBed*>(doc->m_elements.GetAt(0));
    ASSERT_TRUE(pasted);
    EXPECT_EQ(NewStepKind(steps), kUndoCreate);
    EXPECT_TRUE(doc->IsModified());
    // The same shape moved by the click's offset from the copy point (both as the plan's
    // pixels give them), the same settings.
    ASSERT_EQ(pasted->GetOutline().size(), outline.size());
    // Copied at (-3, -1) and pasted at (10, 8), the bed should move by 10 + 3 = 13 and 8 + 1 = 9.
    // The wide tolerance covers both clicks being rounded to pixels; corners and plants are then
    // held to the measured shift within 1e-4.
    const float dx = pasted->GetOutline()[0].x - outline[0].x, dz = pasted->GetOutline()[0].y - outline[0].y;
    EXPECT_NEAR(dx, 13.0f, 0.2f);
    EXPECT_NEAR(dz, 9.0f, 0.2f);
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(pasted->GetOutline()[i].x, outline[i].x + dx, 1e-4f);
        EXPECT_NEAR(pasted->GetOutline()[i].y, outline[i].y + dz, 1e-4f);
    }
    EXPECT_EQ(pasted->m_strGroundTexture, "zwir01.jpg");
    EXPECT_EQ(pasted->m_nGrowth, 70);
    EXPECT_FLOAT_EQ(pasted->m_fSpacing, 1.0f);
    EXPECT_EQ(pasted->m_nGroupId, 0);
    EXPECT_FALSE(pasted->IsSelected());
    ASSERT_EQ(pasted->m_plants.GetCount(), plants);
    // Compared index by index, so the plants must also come back in the order they had in the
    // copied bed.
    for (int i = 0; i < plants; ++i) {
        auto* plant = dynamic_cast<CPlanObject*>(pasted->m_plants.GetAt(i));
        EXPECT_EQ(plant->m_nSpeciesId, kThyme);
        EXPECT_NEAR(plant->GetPosition().x, places[static_cast<size_t>(i)].x + dx, 1e-4f);
        EXPECT_NEAR(plant->GetPosition().z, places[static_cast<size_t>(i)].y + dz, 1e-4f);
        EXPECT_EQ(plant->GetGrowth(), 70);
    }
    EXPECT_TRUE(messages.Calls().empty());

    // Undo takes it away again.
    EXPECT_EQ(doc->m_undo.Undo(), kUndoCreate);
    EXPECT_EQ(doc->m_elements.GetCount(), 0);

    // What another program leaves under the bed's name is not pasted, and no message is shown.
    std::vector<unsigned char> foreign = bedclip::Encode(bedclip::FromBed(*AddBed({{1, 1}, {3, 1}, {3, 3}}, kThyme), {}));
    doc->m_elements.RemoveAll();
    // Each case damages a fresh copy in one way: cut to 20 bytes, four bytes from offset 8 set to
    // 0xFF, four from offset 12 set to the largest signed 32-bit number, or the second byte
    // changed. The paste command is still offered for them and does nothing.
    for (auto spoil : std::vector<std::function<void(std::vector<unsigned char>&)>>{
             [](auto& b) { b.resize(20); },
             [](auto& b) { b[8] = b[9] = b[10] = b[11] = 0xFF; },
             [](auto& b) { b[12] = 0xFF; b[13] = 0xFF; b[14] = 0xFF; b[15] = 0x7F; },
             [](auto& b) { b[1] = 'Q'; }}) {
        std::vector<unsigned char> bytes = foreign;
        spoil(bytes);
        ASSERT_TRUE(bedclip::PutBytes(bytes));
        ASSERT_TRUE(Has(Choose(At(10, 8), "Wklej"), "Wklej"));
        EXPECT_EQ(doc->m_elements.GetCount(), 0);
    }
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(ContextMenus, GrowthCancelledPutsBackEveryPlantAndBedAndOkIsOneStep) {
    CPlanObject* a = AddPlant(kMarigold, -8, -8);
    CPlanObject* b = AddPlant(kThyme, 8, 8);
    CPlanObject* locked = AddPlant(kMarigold, 0, 12);
    locked->SetLocked(true);
    CFlowerBed* bed = AddBed({{-6, 2}, {0, 2}, {0, 8}, {-6, 8}}, kThyme);
    struct Size {
        rm::Vector size;
        int growth;
    };
    // The order is fixed: 0 and 1 are the free plants, 2 the locked one, and from 3 on come the
    // bed's plants. The checks on during, before and after use these indices.
    auto sizes = [&] {
        std::vector<Size> all;
        for (CPlanObject* p : {a, b, locked}) all.push_back({p->GetSize(), p->GetGrowth()});
        for (int i = 0; i < bed->m_plants.GetCount(); ++i) {
            auto* p = dynamic_cast<CPlanObject*>(bed->m_plants.GetAt(i));
            all.push_back({p->GetSize(), p->GetGrowth()});
        }
        return all;
    };
    const std::vector<Size> before = sizes();
    const int steps = doc->m_undo.GetCount();
    doc->SetModifiedFlag(false);

    // The slider moved to 95 grows everything but the locked plant at once; Cancel puts back
    // every plant, the bed's too.
    std::vector<Size> during;
    {
        DialogAnswer answer([&](wxDialog* dialog) {
            auto* growth = dynamic_cast<CGrowthSimulationDlg*>(dialog);
            EXPECT_TRUE(growth);
            if (!growth) return static_cast<int>(wxID_CANCEL);
            // The hook answers in place of showing the dialog, so its initialisation has to be
            // called by hand. Setting a wxSlider from code sends no event either, hence the direct
            // call of the handler.
            growth->InitDialog();
            growth->Slider()->SetValue(95);
            growth->OnSliderChanged();
            // Measured while the dialog is still open, as the growth is already applied to the
            // plan at this point and is taken back once Cancel is returned.
            during = sizes();
            return static_cast<int>(wxID_CANCEL);
        });
        view->RunGrowthSimulation();
    }
    ASSERT_EQ(during.size(), before.size());
    EXPECT_GT(during[0].size.y, before[0].size.y);
    EXPECT_GT(during[1].size.y, before[1].size.y);
    EXPECT_EQ(during[2].size.y, before[2].size.y);  // locked
    EXPECT_GT(during[3].size.y, before[3].size.y);  // in the bed
    const std::vector<Size> after = sizes();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(after[i].size.x, before[i].size.x) << i;
        EXPECT_FLOAT_EQ(after[i].size.y, before[i].size.y) << i;
        EXPECT_EQ(after[i].growth, before[i].growth) << i;
    }
    // A cancelled run leaves the bed's own growth figure at 50 too, not just its plants, and
    // neither an undo step nor the modified flag remains.
    EXPECT_EQ(bed->m_nGrowth, 50);
    EXPECT_EQ(doc->m_undo.GetCount(), steps);
    EXPECT_FALSE(doc->IsModified());

    // With a selection only the selected grow, at every stage of the dialog (a resize takes a
    // plant's selection away); OK keeps it as one step.
    b->Select(true);
    {
        DialogAnswer answer([](wxDialog* dialog) {
            auto* growth = static_cast<CGrowthSimulationDlg*>(dialog);
            growth->InitDialog();
            growth->Slider()->SetValue(90);
            growth->OnSliderChanged();
            return static_cast<int>(wxID_OK);
        });
        view->RunGrowthSimulation();
    }
    // The selected plant reaches 90; the other plant and the bed keep their growth. The step count
    // from the start of the test still serves, because the cancelled run added none.
    EXPECT_EQ(b->GetGrowth(), 90);
    EXPECT_EQ(a->GetGrowth(), before[0].growth);
    EXPECT_EQ(bed->m_nGrowth, 50);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(NewStepKind(steps), kUndoProperties);
    doc->m_undo.Undo();
    EXPECT_FLOAT_EQ(b->GetSize().y, before[1].size.y);
    EXPECT_EQ(b->GetGrowth(), before[1].growth);
}

TEST_F(ContextMenus, ReplantingAnExistingBedIsOneUndoStep) {
    CFlowerBed* bed = AddBed({{-6, -4}, {0, -4}, {0, 2}, {-6, 2}}, kThyme);
    // The count at a spacing of 1 m. Half the spacing on the same outline must give more plants,
    // and the undo must bring back this very number.
    const int plants = bed->m_plants.GetCount();
    bed->m_referencePoint = CPointF(-3, -1);
    const int steps = doc->m_undo.GetCount();
    doc->SetModifiedFlag(false);
    ASSERT_TRUE(view->EditElementProperties(bed->GetId()));
    CBedPlantingDlg& window = view->GetBedPlantingDlg();
    ASSERT_TRUE(view->IsBedPlantingShown());
    // Marigolds on a closer grid, on gravel.
    window.m_record = Species(kMarigold);
    // The window's fields are filled and its result set as its OK button would leave them, then
    // the view is told to replant. The result is set before the call because the view acts on it.
    window.m_fSpacing = 0.5f;
    window.m_strGroundTexture = "zwir01.jpg";
    window.m_nResult = CBedPlantingDlg::kResultOk;
    view->ReplantFlowerBed();
    EXPECT_FALSE(view->IsBedPlantingShown());
    ASSERT_GT(bed->m_plants.GetCount(), plants);
    EXPECT_EQ(dynamic_cast<CPlanObject*>(bed->m_plants.GetAt(0))->m_nSpeciesId, kMarigold);
    EXPECT_EQ(NewStepKind(steps), kUndoProperties);
    EXPECT_TRUE(doc->IsModified());

    doc->m_undo.Undo();
    ASSERT_EQ(bed->m_plants.GetCount(), plants);
    // The first plant is fetched from the bed again, not kept from before, since replanting and
    // its undo exchange the plants.
    EXPECT_EQ(dynamic_cast<CPlanObject*>(bed->m_plants.GetAt(0))->m_nSpeciesId, kThyme);
    EXPECT_FLOAT_EQ(bed->m_fSpacing, 1.0f);
    // AddBed sets no ground texture, so this is the one a bed starts with; the undo has to restore
    // it together with the plants and the spacing.
    EXPECT_EQ(bed->m_strGroundTexture, "piasek01.jpg");
}

TEST_F(ContextMenus, WaterObjectsTakeTheirWinterModelInPlaceAndBack) {
    CPlanObject* pond = AddModel("water/staw.wrc", 4, -6);
    ASSERT_TRUE(pond);
    // A size and direction of its own, so a winter model inserted with its default ones would be
    // noticed.
    pond->SetSize(7.0f, 0.5f, 5.0f);
    pond->SetOrientation({1.0f, 0.0f, 1.0f});
    // Read back after setting, because {1, 0, 1} is not of length 1 and the stored direction may
    // be scaled. The comparison after the switch is with what the pond really had.
    const rm::Vector direction = pond->GetOrientation();
    // A water object whose winter model is not there keeps the one it has.
    CPlanObject* other = AddModel("water/staw.wrc", -8, 6);
    ASSERT_TRUE(other);
    // Only the path text is changed; the loaded model stays. The switch must then leave the path
    // alone and keep the picture, not end with an object that shows nothing.
    other->m_strModelPath = "\\water\\oczko.wrc";

    view->SwitchWaterModelsForSeason(true);
    EXPECT_TRUE(pond->m_strModelPath.Contains("staw_zima.wrc")) << pond->m_strModelPath;
    EXPECT_NEAR(pond->GetPosition().x, 4.0f, 1e-4f);
    EXPECT_NEAR(pond->GetPosition().z, -6.0f, 1e-4f);
    EXPECT_NEAR(pond->GetSize().x, 7.0f, 1e-3f);
    EXPECT_NEAR(pond->GetSize().z, 5.0f, 1e-3f);
    EXPECT_NEAR(pond->GetOrientation().x, direction.x, 1e-4f);
    EXPECT_NEAR(pond->GetOrientation().z, direction.z, 1e-4f);
    EXPECT_EQ(other->m_strModelPath, "\\water\\oczko.wrc");
    EXPECT_TRUE(other->GetVisualFrame());

    view->SwitchWaterModelsForSeason(false);
    EXPECT_TRUE(pond->m_strModelPath.EndsWith("staw.wrc")) << pond->m_strModelPath;
    // The summer model must also take over the size the pond had, so going there and back does not
    // return it to the model's default.
    EXPECT_NEAR(pond->GetSize().x, 7.0f, 1e-3f);
}

TEST_F(ContextMenus, ADoubleClickOpensTheSamePropertiesAndGroupingIsOnTheEditMenu) {
    auto* road = AddPolyline(new CRoad({{-8, -10}, {0, -10}}, 1.5f, "zwir01.jpg"));
    {
        // The hook is confined to this block, so the grouping commands further down run without a
        // dialog being answered for them.
        DialogAnswer answer(Ok<CRoadDlg>([](CRoadDlg& d) { d.m_fWidth = 3.0f; }));
        const wxPoint p = At(-4, -10);
        view->OnLButtonDblClk(0, p.x, p.y);
        EXPECT_EQ(answer.Shown(), 1);
    }
    EXPECT_FLOAT_EQ(road->GetWidth(), 3.0f);

    CPlanObject* a = AddPlant(kMarigold, -8, 8);
    CPlanObject* b = AddPlant(kThyme, 8, 8);
    auto command = [&](int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(frame);
        frame->ProcessWindowEvent(e);
    };
    // Asks the view the way a menu does before it is shown: an update event is sent through the
    // handlers and the state they set is read back. A new event per question keeps an earlier
    // answer out.
    auto enabled = [&](int id) {
        wxUpdateUIEvent e(id);
        e.SetEventObject(view);
        view->ProcessWindowEvent(e);
        return e.GetEnabled();
    };
    a->Select(true);
    // One selected plant is not enough for a group. With two, grouping is enabled, while
    // ungrouping stays disabled until the selected plants have a group.
    EXPECT_FALSE(enabled(ids::ID_EDIT_GROUP));
    b->Select(true);
    EXPECT_TRUE(enabled(ids::ID_EDIT_GROUP));
    EXPECT_FALSE(enabled(ids::ID_EDIT_UNGROUP));
    doc->SetModifiedFlag(false);
    command(ids::ID_EDIT_GROUP);
    EXPECT_NE(a->m_nGroupId, 0);
    EXPECT_EQ(a->m_nGroupId, b->m_nGroupId);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(enabled(ids::ID_EDIT_UNGROUP));
    command(ids::ID_EDIT_UNGROUP);
    EXPECT_EQ(a->m_nGroupId, 0);
    EXPECT_EQ(b->m_nGroupId, 0);
}

}  // namespace
