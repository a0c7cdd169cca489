// The object library in the real main window with the sample data: its categories and
// thumbnails, a model dragged onto the plan, the import hand-over, cloning, the picture of the
// 3D view, and the property dialogs of models and lamps with their undo.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "document/CTerrainTextures.h"
#include "elements/CPlanObject.h"
#include "elements/ObjectPropertyRules.h"
#include "planview/CObjectLibraryDlg.h"
#include "planview/CObjectPropertiesDlg.h"
#include "planview/CObjectTransformDlg.h"
#include "planview/CVerdelView.h"
#include "planview/ObjectLibraryCategories.h"
#include "planview/PlanEditState.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "scene3d/CCameraSet.h"
#include "view3d/C3DWindow.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cmath>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::Pump;

// The frame has to be drawn first, because the read-back returns what the device last rendered.
wxImage Rendered(C3DWindow& window) {
    window.Render(0.0f);
    return window.Manager().GetDevice()->ReadImage();
}

// Counts the pixels whose three channel differences add up to more than 30, so 10 in each channel
// still passes as equal. Invalid images or unequal sizes give -1, which fails both the "more than"
// checks and the "exactly 0" check.
int DifferentPixels(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return -1;
    int n = 0;
    const unsigned char *p = a.GetData(), *q = b.GetData();
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i, p += 3, q += 3)
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++n;
    return n;
}

// Starts the application anew for each test and closes its main window afterwards. The tests work
// on the live document and views, so a test has to compare against counts taken beforehand and not
// assume an empty plan.
class ObjectLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wxTheApp->CallOnInit());
        frame = wxGetApp().GetMainFrame();
        doc = wxGetApp().GetDocument();
        ASSERT_TRUE(frame && doc);
        frame->SetSize(0, 0, 1280, 900);
        view = frame->GetPlanView();
        // Both waits are bounded at 500 rounds, so a 3D view that never starts ends in the
        // assertion below and not in a hang.
        for (int i = 0; i < 500 && view->IsSetupPending(); ++i) Pump(10);
        // The 3D view's first paint builds its scene.
        for (int i = 0; i < 500 && !(view->Get3DWindow() && view->Get3DWindow()->IsRunning()); ++i) Pump(10);
        window = view->Get3DWindow();
        ASSERT_TRUE(window && window->IsRunning());
    }
    // This also runs after a failed assertion in SetUp, so each pointer is tested before use. The
    // winter flag sits in a global object and is put back for the next test.
    void TearDown() override {
        if (g_pTerrainMesh) g_pTerrainMesh->m_bWinter = false;
        // Cleared before the close, so that no unsaved changes are left to ask about.
        if (doc) doc->SetModifiedFlag(false);
        if (wxGetApp().GetMainFrame()) wxGetApp().GetMainFrame()->Close(true);
        Pump(50);
    }

    // Opens the library only when none is open, since a second opening is refused with a message.
    // The imported argument therefore has no effect on a library that is already there. The result
    // can be null, which callers check.
    CObjectLibraryDlg* Library(bool imported = false) {
        if (!view->GetObjectLibrary()) view->OpenObjectLibrary(imported, wxString());
        Pump(50);
        // Beside the plan: a model let go over the library is not placed.
        if (CObjectLibraryDlg* library = view->GetObjectLibrary()) library->Move(frame->GetScreenRect().GetRight() - 200, 0);
        Pump(20);
        return view->GetObjectLibrary();
    }
    // Joining through a path adds a separator only where the folder's name lacks one.
    wxString SampleModel(const char* relative) const {
        return wxString::FromUTF8((std::filesystem::path(g_strObjectsFolder.utf8_string()) / relative).string());
    }
    // Gives null when the model cannot be loaded, so callers check the result. The element belongs
    // to the document's list and can go away with an undo.
    CPlanObject* Insert(const char* relative, float x = 0.0f, float y = 0.0f) {
        return view->InsertModel(SampleModel(relative), x, y);
    }

    // The plan around the point (x, y) metres from the plot centre, as a paint draws it.
    wxImage PlanAround(float x, float y) {
        const wxPoint at = view->MetresToLogical(doc->m_fPlotWidth / 2 + x, doc->m_fPlotLength / 2 + y);
        // A square of 60 pixels with the point in its middle.
        const wxRect area(at.x - 30, at.y - 30, 60, 60);
        wxBitmap bitmap(area.GetSize());
        {
            // The device context lives in its own block, because it must let go of the bitmap
            // before the bitmap is converted.
            wxMemoryDC dc(bitmap);
            // Moves the area's corner to the bitmap's origin: with the point at x = 500 the area
            // starts at 470, and the point is drawn in column 30.
            dc.SetDeviceOrigin(-area.x, -area.y);
            view->DrawPlan(dc, area);
        }
        return bitmap.ConvertToImage();
    }

    // Borrowed from the application and filled in by SetUp. They start as null so that TearDown
    // can tell how far a failed SetUp got.
    CMainFrame* frame = nullptr;
    CVerdelDoc* doc = nullptr;
    CVerdelView* view = nullptr;
    C3DWindow* window = nullptr;
};

TEST_F(ObjectLibrary, EveryCategoryListsItsSampleModelsWithTheirThumbnails) {
    CObjectLibraryDlg* library = Library();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetTitle(), wxString::FromUTF8("Biblioteka obiektów"));
    for (int i = 0; i < objlib::kCategoryCount; ++i) {
        const objlib::Category& category = objlib::CategoryAt(i);
        wxBitmapToggleButton* button = library->GetButton(i);
        EXPECT_EQ(button->GetId(), category.buttonId);
        EXPECT_EQ(button->GetToolTipText(), wxString::FromUTF8(category.tooltip));
        // The event goes through the button's own handler, as a click would. Sending it does not
        // press the button, so the GetValue check below shows that the dialog sets the pressed
        // state itself.
        wxCommandEvent click(wxEVT_TOGGLEBUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(library->GetCategory(), i);
        EXPECT_TRUE(button->GetValue());
        // The view keeps the category's flat setting, which a later drop reads.
        EXPECT_EQ(view->m_bFlatDrop, category.flatDrop) << i;

        // At least one sample model a category, each with its own thumbnail on magenta (the
        // imported plain file falls back to the VRML picture).
        const int count = library->GetFileCount();
        EXPECT_GE(count, 1) << category.folder;
        EXPECT_EQ(library->GetList()->GetItemCount(), count);
        wxImageList* images = library->GetList()->GetImageList(wxIMAGE_LIST_NORMAL);
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images->GetImageCount(), count);
        for (int f = 0; f < count; ++f) {
            wxString path;
            library->GetFiles().GetAt(f, path);
            const bool own = std::filesystem::exists(objlib::ThumbnailPath(path).utf8_string());
            // Equality works both ways: a sample model without its picture fails, and so does an
            // imported one that has a picture beside it.
            EXPECT_EQ(own, i != objlib::kImportedCategory) << path;
            const wxImage thumbnail = images->GetBitmap(f).ConvertToImage();
            // This one is an assertion because the loops below read pixels up to (63, 63).
            ASSERT_EQ(thumbnail.GetSize(), wxSize(64, 64));
            // The corner is the transparent ground, the middle shows the model.
            EXPECT_TRUE(thumbnail.IsTransparent(0, 0)) << path;
            // Counts the opaque pixels out of 4096; an empty thumbnail would give 0.
            int drawn = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) drawn += thumbnail.IsTransparent(x, y) ? 0 : 1;
            EXPECT_GT(drawn, 100) << path;
        }
    }
    // The window as it shows the houses, kept in the build tree as library.png.
    library->OnCategory(0);
    library->Raise();
    // Gives the raised window time to be painted before the screen is copied.
    Pump(300);
    const wxRect area = library->GetScreenRect();
    testing_support::SaveScreenPicture(std::filesystem::path(HORTIVO_BINARY_DIR) / "library.png", area.x, area.y,
                                       area.width, area.height);

    // The water models change with the season: winter shows only the frozen twins.
    library->OnCategory(8);
    wxString summer;
    ASSERT_EQ(library->GetFileCount(), 1);
    library->GetFiles().GetAt(0, summer);
    EXPECT_TRUE(summer.EndsWith("/staw.wrc")) << summer;
    ASSERT_NE(g_pTerrainMesh, nullptr);
    g_pTerrainMesh->m_bWinter = true;
    // Chosen again although it is already the current category, because the season is looked at
    // when the list is filled; changing the flag alone leaves the old list.
    library->OnCategory(8);
    wxString winter;
    ASSERT_EQ(library->GetFileCount(), 1);
    library->GetFiles().GetAt(0, winter);
    EXPECT_TRUE(winter.EndsWith("/staw_zima.wrc")) << winter;

    // A second opening while it is open is refused.
    ui::MessageCapture capture;
    // The capture has to stand before this call, as the refusal is a message given during it.
    view->OpenObjectLibrary(false, wxString());
    EXPECT_TRUE(capture.Saw("nie utworzony"));
}

// Every sample model alone in the 3D view, seen from the front above: each covers a good part
// of the picture. The pictures make one sheet, kept in the build tree as object-library.png.
TEST_F(ObjectLibrary, EverySampleModelStandsIn3D) {
    // A reference to the live preset: writing to it moves the 3D view's camera, and the copy below
    // serves to put it back at the end.
    CameraPreset& camera = *g_cameraSet.GetCurrent();
    const CameraPreset saved = camera;
    std::vector<wxString> models;
    for (int i = 0; i < objlib::kCategoryCount; ++i) {
        CFileNameList files;
        // Filled for summer, so the frozen pond is left out here and added by hand after the loop,
        // along with a model that lies outside the category folders.
        files.Fill(objlib::CategoryFolder(i), objlib::CategoryWildcard(i), false);
        for (int f = 0; f < files.GetCount(); ++f) {
            wxString path;
            files.GetAt(f, path);
            models.push_back(path);
        }
    }
    models.push_back(SampleModel("water/staw_zima.wrc"));
    models.push_back(SampleModel("Landscape2.wrc"));
    constexpr int kColumns = 6, kCell = 200;
    // Rounds up, so a part-filled last row gets its space: 14 models make (14 + 5) / 6 = 3 rows.
    const int rows = int(models.size() + kColumns - 1) / kColumns;
    wxImage sheet(kColumns * kCell, rows * kCell);
    sheet.SetRGB(wxRect(sheet.GetSize()), 255, 255, 255);
    for (size_t m = 0; m < models.size(); ++m) {
        CPlanObject* model = view->InsertModel(models[m], 0.0f, 0.0f);
        ASSERT_NE(model, nullptr) << models[m];
        const rm::Vector p = model->GetPosition(), size = model->GetSize();
        const float extent = std::max({size.x, size.y, size.z});
        // The distance grows with the model's largest side, so a lamp and a house fill about the
        // same share of the picture. With an extent of 2 at the origin the eye stands at (1.8,
        // 1.4, -3).
        const float eye[3] = {p.x + extent * 0.9f, p.y + extent * 0.7f, p.z - extent * 1.5f};
        std::copy(eye, eye + 3, camera.position);
        // The direction is simply model minus eye and is not brought to unit length.
        camera.direction[0] = p.x - eye[0];
        camera.direction[1] = p.y - eye[1];
        camera.direction[2] = p.z - eye[2];
        window->RefreshScene();
        const wxImage shown = Rendered(*window);
        // Taken out while the camera stays where it is, so the two pictures differ by the model
        // alone. The pointer is not used after this.
        doc->m_elements.RemoveById(model->GetId());
        window->RefreshScene();
        const int changed = DifferentPixels(Rendered(*window), shown);
        EXPECT_GT(changed, 150) << models[m];
        // Cuts the middle square so that scaling does not distort: an 800 by 600 picture gives a
        // 600 square starting at x = 100.
        const int side = std::min(shown.GetWidth(), shown.GetHeight());
        const wxImage cell = shown.GetSubImage(wxRect((shown.GetWidth() - side) / 2, (shown.GetHeight() - side) / 2, side, side))
                                 .Scale(kCell - 4, kCell - 4, wxIMAGE_QUALITY_BILINEAR);
        // The picture is 4 pixels smaller than its cell and set in by 2, which leaves a white
        // border. Model 7 goes to column 1, row 1, at (202, 202).
        sheet.Paste(cell, int(m % kColumns) * kCell + 2, int(m / kColumns) * kCell + 2);
    }
    camera = saved;
    window->RefreshScene();
    sheet.SaveFile(std::string(HORTIVO_BINARY_DIR) + "/object-library.png", wxBITMAP_TYPE_PNG);
}

TEST_F(ObjectLibrary, ADraggedThumbnailStandsWhereItIsLetGoOnThePlanAndIn3D) {
    CObjectLibraryDlg* library = Library();
    ASSERT_NE(library, nullptr);
    library->OnCategory(2);
    ASSERT_EQ(library->GetFileCount(), 2);
    // Both pictures are taken before the drag, as the later checks need the scene and the plan
    // without the table.
    const wxImage before = Rendered(*window);
    const wxImage planBefore = PlanAround(3.0f, 2.0f);
    const int elements = doc->m_elements.GetCount();

    // The top item is the last file of the folder.
    wxListEvent drag(wxEVT_LIST_BEGIN_DRAG, CObjectLibraryDlg::kListId);
    drag.SetEventObject(library->GetList());
    drag.m_itemIndex = 0;
    // Starting the drag in the list also puts the view into its drag state; from there on the view
    // handles the mouse.
    library->GetList()->GetEventHandler()->ProcessEvent(drag);
    EXPECT_TRUE(library->GetDraggedFile().EndsWith("/stol_z_krzeslami.wrc")) << library->GetDraggedFile();
    EXPECT_EQ(view->m_nDragState, kDragLibraryObject);

    // The view counts metres from the plot's corner, so half the plot is added to reach a point 3
    // m and 2 m from the centre.
    const wxPoint drop = view->MetresToClient(doc->m_fPlotWidth / 2 + 3.0f, doc->m_fPlotLength / 2 + 2.0f);
    view->OnMouseMove(1, drop.x, drop.y);
    // The release is what adds the model; the move before it only drags.
    view->OnLButtonUp(0, drop.x, drop.y);
    Pump(50);
    // Asserted, since the next line reads the element at the old count, which exists only if one
    // was added.
    ASSERT_EQ(doc->m_elements.GetCount(), elements + 1);
    auto* table = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(elements));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_nType, kTypeModel);
    // The element stores its path relative to the objects folder and with backslashes, not the
    // full path the library dragged.
    EXPECT_EQ(table->m_strModelPath, "\\furniture\\stol_z_krzeslami.wrc");
    EXPECT_FALSE(table->m_bFlat);
    // The drop went through whole pixels, so the position is only good to about 0.1 m. The plan's
    // y becomes z in the scene.
    EXPECT_NEAR(table->GetPosition().x, 3.0f, 0.1f);
    EXPECT_NEAR(table->GetPosition().z, 2.0f, 0.1f);
    EXPECT_GT(table->GetSize().x, 2.0f);
    EXPECT_EQ(view->m_nDragState, kDragNone);
    ASSERT_NE(doc->m_undo.GetNewest(), nullptr);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, 4);
    // It shows in the 3D view and on the plan where it was dropped.
    EXPECT_GT(DifferentPixels(before, Rendered(*window)), 200);
    EXPECT_GT(DifferentPixels(planBefore, PlanAround(3.0f, 2.0f)), 20);

    // A house from its flat category lies flat.
    library->OnCategory(0);
    // Begun directly this time and let go without a move in between, 40 pixels beside the table.
    // The flat setting comes from the category chosen just before.
    library->BeginDrag(0);
    view->OnLButtonUp(0, drop.x + 40, drop.y);
    ASSERT_EQ(doc->m_elements.GetCount(), elements + 2);
    EXPECT_TRUE(dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(elements + 1))->m_bFlat);
}

TEST_F(ObjectLibrary, TheImportHandOverOpensTheImportedModels) {
    // The path lies outside the import folder, yet the library shows the one model of the imported
    // category.
    frame->OnImportNotify("/elsewhere/fontanna.wrl");
    Pump(100);
    CObjectLibraryDlg* library = view->GetObjectLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->IsImportMode());
    EXPECT_EQ(library->GetCategory(), objlib::kImportedCategory);
    ASSERT_EQ(library->GetFileCount(), 1);
    // This library was opened by the hand-over and not by Library(), so it has to be moved off the
    // plan here; a release over it would place nothing.
    library->Move(frame->GetScreenRect().GetRight() - 200, 0);
    Pump(20);
    library->BeginDrag(0);
    const int elements = doc->m_elements.GetCount();
    const wxPoint drop = view->MetresToClient(doc->m_fPlotWidth / 2, doc->m_fPlotLength / 2);
    view->OnLButtonUp(0, drop.x, drop.y);
    ASSERT_EQ(doc->m_elements.GetCount(), elements + 1);
    auto* fountain = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(elements));
    EXPECT_TRUE(fountain->m_bFlat);
    EXPECT_TRUE(fountain->m_strModelPath.EndsWith("fontanna.wrl"));
}

TEST_F(ObjectLibrary, AModelFileThatIsNoModelAddsNothing) {
    const testing_support::TempDir dir;
    const int elements = doc->m_elements.GetCount();
    const int steps = doc->m_undo.GetCount();
    // A picture name that climbs out of the model's folder, and a packed model whose entry does.
    dir.Write("secret.bmp", "BM");
    // The picture it names does exist, one level above sub, and the triangle is complete, so the
    // refusal is down to the texture's name.
    dir.Write("sub/zly.wrl", "#VRML V2.0 utf8\nShape\n{appearance\nAppearance\n{texture\nImageTexture\n{url\n\"../secret.bmp\"\n}\n}\n"
                             "geometry\nIndexedFaceSet\n{coord\nCoordinate\n{point\n[\n0 0 0,\n1 0 0,\n1 1 0,\n]\n}\n"
                             "coordIndex\n[\n0 1 2 -1\n]\n}\n}\n");
    dir.Write("pusty.wrc", "not a zip");
    // The last name is never written, which covers a missing file as well.
    for (const char* file : {"sub/zly.wrl", "pusty.wrc", "brak.wrl"})
        EXPECT_EQ(view->InsertModel(wxString::FromUTF8((dir / file).string()), 0, 0), nullptr) << file;
    EXPECT_EQ(doc->m_elements.GetCount(), elements);
    // A failed insertion must not leave an undo step behind, or the next undo would seem to do
    // nothing.
    EXPECT_EQ(doc->m_undo.GetCount(), steps);
}

TEST_F(ObjectLibrary, ClonesStandInTheirOriginalsPlaceWithTheirSizeAndLight) {
    CPlanObject* bench = Insert("furniture/lawka.wrc", -2.0f, 1.0f);
    CPlanObject* lamp = Insert("lamps/latarnia.wrc", 4.0f, -3.0f);
    ASSERT_TRUE(bench && lamp);
    // Size and light are changed after the insertion, so a clone built from the model file with
    // its default values would fail the comparisons below.
    bench->SetSize(3.0f, 1.2f, 0.8f);
    ASSERT_NE(lamp->GetLampLight(), nullptr);
    lamp->GetLampLight()->SetConstantAttenuation(1.5f);
    // Cloning takes the whole selection, so anything still selected would be copied too and upset
    // the counts.
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) doc->m_elements.GetAt(i)->Select(false);
    bench->Select(true);
    lamp->Select(true);
    const int elements = doc->m_elements.GetCount();
    const int steps = doc->m_undo.GetCount();
    window->CloneSelected();
    ASSERT_EQ(doc->m_elements.GetCount(), elements + 2);
    // Each clone has a step of its own, so they are undone one at a time.
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 2);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, 4);
    for (int k = 0; k < 2; ++k) {
        CPlanObject* source = k == 0 ? bench : lamp;
        // Clones are appended in the order of their originals: the bench first, then the lamp.
        auto* clone = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(elements + k));
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->m_nType, source->m_nType);
        EXPECT_EQ(clone->m_strModelPath, source->m_strModelPath);
        EXPECT_NEAR(clone->GetPosition().x, source->GetPosition().x, 1e-4f);
        EXPECT_NEAR(clone->GetPosition().z, source->GetPosition().z, 1e-4f);
        EXPECT_EQ(clone->GetSize(), source->GetSize());
        for (int a = 0; a < 3; ++a) EXPECT_FLOAT_EQ(clone->m_modelExtent[a], source->m_modelExtent[a]);
        EXPECT_EQ(clone->m_outline.size(), source->m_outline.size());
        EXPECT_FALSE(clone->IsSelected());
    }
    auto* lampClone = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(elements + 1));
    ASSERT_NE(lampClone->GetLampLight(), nullptr);
    EXPECT_FLOAT_EQ(lampClone->GetLampLight()->GetConstantAttenuation(), 1.5f);

    // A model whose frame does not hold exactly one visual is not copied, with the message.
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) doc->m_elements.GetAt(i)->Select(false);
    // Adds a copy of the bench's own visual, which makes two in the frame.
    bench->GetVisualFrame()->AddVisual(bench->GetVisualFrame()->GetVisuals().front()->CloneVisual());
    bench->Select(true);
    ui::MessageCapture capture;
    window->CloneSelected();
    EXPECT_TRUE(capture.Saw(wxString::FromUTF8("Wystąpił błąd przy klonowaniu obiektu")));
    EXPECT_EQ(doc->m_elements.GetCount(), elements + 2);

    // Undoing a clone's step takes the clone away.
    doc->m_undo.Undo();
    // The refused copy left no step, so a single undo already reaches the last clone that was made
    // and one of the two remains.
    EXPECT_EQ(doc->m_elements.GetCount(), elements + 1);
}

TEST_F(ObjectLibrary, TheSnapshotIsThe3DViewAndAFileThatCannotBeWrittenIsReported) {
    ASSERT_NE(Insert("houses/dom1.wrc", 0.0f, 4.0f), nullptr);
    const testing_support::TempDir dir;
    const std::string file = (dir / "okno.bmp").string();
    ASSERT_TRUE(window->SaveSnapshot(wxString::FromUTF8(file)));
    // Drawn after the snapshot with nothing changed in between, so it can stand for the frame the
    // snapshot holds.
    const wxImage frameImage = Rendered(*window);
    std::string bytes = testing_support::ReadAll(file);
    // The two headers take 14 and 40 bytes, so anything beyond 54 is pixel data. It also makes the
    // reads of bytes 10 and 28 below valid.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // 24 bits a pixel, the bits right after the two headers.
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 54);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    wxImage shot;
    ASSERT_TRUE(shot.LoadFile(wxString::FromUTF8(file), wxBITMAP_TYPE_BMP));
    ASSERT_EQ(shot.GetSize(), frameImage.GetSize());
    // Below the caption the picture is the frame; the caption has black ink on white.
    const int captionHeight = 24;
    // The caption is cut off both pictures, since only the snapshot has one.
    const wxImage below = shot.GetSubImage(wxRect(0, captionHeight, shot.GetWidth(), shot.GetHeight() - captionHeight));
    EXPECT_EQ(DifferentPixels(below, frameImage.GetSubImage(wxRect(0, captionHeight, shot.GetWidth(),
                                                                      shot.GetHeight() - captionHeight))),
              0);
    // Samples the top left 60 by 14 pixels. A channel sum under 120 counts as ink and one over 720
    // as paper; the grey edges of smoothed letters count as neither.
    int black = 0, white = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 60; ++x) {
            const int sum = shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y);
            black += sum < 120 ? 1 : 0;
            white += sum > 720 ? 1 : 0;
        }
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 100);

    // Places no file can be written to, even by the administrator, report failure.
    for (const char* target : {"/proc/okno.bmp", "/nonexistent-folder/okno.bmp"})
        EXPECT_FALSE(window->SaveSnapshot(target)) << target;
    // A file its user may not write stays as it was (the administrator may write anything).
    if (::geteuid() != 0) {
        ::chmod(file.c_str(), 0444);
        EXPECT_FALSE(window->SaveSnapshot(wxString::FromUTF8(file)));
        // Compared with the first snapshot's bytes, so a file emptied or cut short before the
        // failure would show.
        EXPECT_EQ(testing_support::ReadAll(file), bytes);
    }
}

TEST_F(ObjectLibrary, ThePropertyDialogsChangeSizeTurnAndBrightnessAsOneUndoStep) {
    CPlanObject* house = Insert("houses/domek.wrc", 1.0f, 1.0f);
    CPlanObject* lamp = Insert("lamps/lampa_kula.wrc", -3.0f, 2.0f);
    ASSERT_TRUE(house && lamp);
    // Kept to check that the undo brings back both the size and the direction.
    const rm::Vector size = house->GetSize();
    const rm::Vector direction = house->GetOrientation();

    // The size dialog: new width and height, a turn of 90 degrees; the photo-only depth lock is off.
    ASSERT_TRUE(view->EditObjectProperties(house->GetId(), [](wxDialog& dialog) {
        EXPECT_TRUE(dialog.FindWindow(CObjectTransformDlg::kDepth)->IsEnabled());
        // The callback plays the user. The fields have to be filled before the typing, or the
        // stored values would overwrite what was typed; TransferDataFromWindow then reads them
        // back as OK would.
        dialog.TransferDataToWindow();
        static_cast<wxTextCtrl*>(dialog.FindWindow(CObjectTransformDlg::kWidth))->ChangeValue("8.5");
        static_cast<wxTextCtrl*>(dialog.FindWindow(CObjectTransformDlg::kHeight))->ChangeValue("3.25");
        static_cast<wxTextCtrl*>(dialog.FindWindow(CObjectTransformDlg::kRotation))->ChangeValue("90");
        EXPECT_TRUE(dialog.TransferDataFromWindow());
        return wxID_OK;
    }));
    EXPECT_NEAR(house->GetSize().x, 8.5f, 1e-4f);
    EXPECT_NEAR(house->GetSize().y, 3.25f, 1e-4f);
    // The depth was not typed, but it passed through the dialog, which keeps two decimals, so it
    // may come back slightly off.
    EXPECT_NEAR(house->GetSize().z, size.z, 0.01f);
    // The angle is read from the frame's transform in radians and turned into degrees.
    EXPECT_NEAR(objprops::TurnAngle(house->m_pFrame->GetTransform(nullptr)) * objprops::kDegreesPerRadian, 90.0, 0.01);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, 7);
    // One undo takes back width, height and turn together.
    doc->m_undo.Undo();
    EXPECT_NEAR(house->GetSize().x, size.x, 1e-4f);
    EXPECT_NEAR(house->GetSize().y, size.y, 1e-4f);
    EXPECT_NEAR(house->GetOrientation().x, direction.x, 1e-4f);
    EXPECT_NEAR(house->GetOrientation().z, direction.z, 1e-4f);

    // The lamp dialog: brightness 37 and a colour; confirming it unchanged keeps 37.
    ASSERT_TRUE(view->EditObjectProperties(lamp->GetId(), [](wxDialog& dialog) {
        dialog.TransferDataToWindow();
        // A new lamp stands at 100, which goes with the attenuation of 1.0 found after the undos
        // below.
        EXPECT_EQ(static_cast<wxSlider*>(dialog.FindWindow(CObjectPropertiesDlg::kBrightness))->GetValue(), 100);
        static_cast<wxSlider*>(dialog.FindWindow(CObjectPropertiesDlg::kBrightness))->SetValue(37);
        static_cast<CObjectPropertiesDlg&>(dialog).SetColour(wxColour(255, 200, 80));
        EXPECT_TRUE(dialog.TransferDataFromWindow());
        return wxID_OK;
    }));
    ASSERT_NE(lamp->GetLampLight(), nullptr);
    EXPECT_FLOAT_EQ(lamp->GetLampLight()->GetConstantAttenuation(), objprops::AttenuationFromBrightness(37));
    // The top byte is masked off and only the colour compared: 255, 200, 80 is FF, C8, 50.
    EXPECT_EQ(lamp->GetLampLight()->GetColor() & 0xFFFFFFu, 0xFFC850u);
    // The light stores an attenuation, not the brightness, so each opening converts back. Three
    // rounds would show a rounding that drifts by a step at a time.
    for (int again = 0; again < 3; ++again)
        ASSERT_TRUE(view->EditObjectProperties(lamp->GetId(), [](wxDialog& dialog) {
            dialog.TransferDataToWindow();
            EXPECT_EQ(static_cast<wxSlider*>(dialog.FindWindow(CObjectPropertiesDlg::kBrightness))->GetValue(), 37);
            EXPECT_TRUE(dialog.TransferDataFromWindow());
            return wxID_OK;
        }));
    // One step for the change and one for each of the three confirmations, which open a step even
    // though nothing was altered.
    for (int again = 0; again < 4; ++again) doc->m_undo.Undo();
    EXPECT_FLOAT_EQ(lamp->GetLampLight()->GetConstantAttenuation(), 1.0f);
    EXPECT_EQ(lamp->GetLampLight()->GetColor() & 0xFFFFFFu, 0xFFFFFFu);

    // Cancel changes nothing and opens no step.
    const int steps = doc->m_undo.GetCount();
    // The callback's answer decides the result: OK gives true, Cancel gives false.
    EXPECT_FALSE(view->EditObjectProperties(house->GetId(), [](wxDialog&) { return wxID_CANCEL; }));
    EXPECT_EQ(doc->m_undo.GetCount(), steps);
}

TEST_F(ObjectLibrary, ScalingMultipliesAtEveryLeaveAndAPhotoHasNoDepth) {
    CObjectTransformDlg dialog(frame, false, 1.0f, 2.0f, 0.5f, 0.0f, 0);
    dialog.TransferDataToWindow();
    static_cast<wxTextCtrl*>(dialog.FindWindow(CObjectTransformDlg::kScale))->ChangeValue("2");
    // Each call multiplies the current size, not the first one: with a factor of 2, the width goes
    // 1, 2, 4, the height 2, 4, 8 and the depth 0.5, 1, 2.
    dialog.ApplyScale();
    dialog.ApplyScale();
    EXPECT_FLOAT_EQ(dialog.m_fWidth, 4.0f);
    EXPECT_FLOAT_EQ(dialog.m_fHeight, 8.0f);
    EXPECT_FLOAT_EQ(dialog.m_fDepth, 2.0f);
    // The field is up to date without another transfer, so ApplyScale writes the new sizes to the
    // window itself.
    EXPECT_EQ(static_cast<wxTextCtrl*>(dialog.FindWindow(CObjectTransformDlg::kWidth))->GetValue(), "4.00");

    CObjectTransformDlg photo(frame, true, 1.234f, 0.8f, 0.01f, 0.0f, 0);
    EXPECT_FALSE(photo.FindWindow(CObjectTransformDlg::kDepth)->IsEnabled());
    // The size is cut to two decimals as soon as the dialog is built, before any transfer: 1.234
    // becomes 1.23.
    EXPECT_FLOAT_EQ(photo.m_fWidth, 1.23f);
}

}  // namespace
