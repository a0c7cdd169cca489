// The scene settings dialogs run modally as their callers run them: each opens with the
// caller's preset, a choice made through its controls comes back on OK, Cancel changes
// nothing, and a missing folder is said, not fatal. Keeps a picture of three of them in the
// build tree (scene-dialogs.png).
#include "../support/TestSupport.h"
#include "app/CToolView.h"
#include "controls/CRoundSliderCtrl.h"
#include "document/CTerrainTextures.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "platform/resources/ImageHandlers.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "view3d/C3DControlPanel.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "view3d/CGrowthSimulationDlg.h"
#include "view3d/CSeasonsDlg.h"
#include "view3d/CSkyTextureDlg.h"
#include "view3d/CTerrainTextureDlg.h"
#include "view3d/CTexturePickerDlg.h"
#include "view3d/SeasonDial.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/generic/stattextg.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using testing_support::Pump;
using testing_support::TempDir;

// Acts on the next dialog of type D once its modal loop runs (so it is shown and initialised,
// as the user meets it); the action ends by pressing one of its buttons.
template <class D>
class DriveDialog : public wxModalDialogHook {
public:
    // The hook is in force from construction to destruction, so a driver must be created before
    // the call that opens its dialog.
    explicit DriveDialog(std::function<void(D&)> act) : m_act(std::move(act)) { Register(); }
    ~DriveDialog() override { Unregister(); }
    // Counts the dialogs of type D that were opened while this driver is registered, not only the
    // one it acted on.
    int seen = 0;

protected:
    int Enter(wxDialog* dialog) override {
        auto* d = dynamic_cast<D*>(dialog);
        // Only the first matching dialog is driven. Several drivers for the same type can
        // therefore live in one test: the earlier ones have had their turn and leave the next
        // dialog to the new one.
        if (d && seen++ == 0) {
            // Enter runs before the dialog is shown, so the action is queued on the dialog and
            // runs from its event loop. It captures this driver, which must outlive the dialog.
            d->CallAfter([this, d] { m_act(*d); });
        }
        // wxID_NONE lets the dialog open as usual; another value would be returned from ShowModal
        // without showing it.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(D&)> m_act;
};

// What a click on the button does: data checked and taken, then the dialog ends (OK), or the
// dialog just ends (Cancel).
void Press(wxDialog& dialog, int id) {
    auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
    // In a helper this assertion returns only from Press, so a missing button leaves the dialog
    // open and the test goes on in the caller.
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Setting the selection from code sends no event in wxWidgets, so the event a user's click would
// cause is sent separately; without it the dialog would not learn of the choice.
void Choose(wxListBox* list, int index) {
    list->SetSelection(index);
    wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
    select.SetEventObject(list);
    select.SetInt(index);
    list->GetEventHandler()->ProcessEvent(select);
}

void Mouse(wxWindow* window, wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetPosition(at);
    // The button state is set by hand because the event is made up: down for a press, up once the
    // release is reported.
    event.m_leftDown = type != wxEVT_LEFT_UP;
    window->GetEventHandler()->ProcessEvent(event);
}

// A press and release on the dial where `position` lies.
void ClickDial(CRoundSliderCtrl* dial, int position) {
    const wxSize size = dial->GetClientSize();
    const double centre = std::min(size.x, size.y) / 2.0;
    // A range of 1 to 60 gives slots of 6 degrees. The added half aims at the middle of a slot, so
    // rounding to whole pixels does not slip into a neighbour: position 36 lies at 35.5 * 6 = 213
    // degrees plus the dial's zero.
    const double slot = 360.0 / (dial->GetRangeMax() - dial->GetRangeMin() + 1);
    const double degrees = (position - dial->GetRangeMin() + 0.5) * slot + dial->GetZero();
    const double a = degrees * M_PI / 180.0, r = centre * 0.6;
    // Angles run clockwise from the top, hence sine for x and minus cosine for y, as y grows
    // downwards in a window.
    const wxPoint at(int(std::lround(centre + r * std::sin(a))), int(std::lround(centre - r * std::cos(a))));
    Mouse(dial, wxEVT_LEFT_DOWN, at);
    Mouse(dial, wxEVT_LEFT_UP, at);
}

// Fills the whole picture with one colour, so a test can tell which file is shown from a single
// pixel, whatever the preview's size.
void WritePicture(const std::filesystem::path& file, unsigned char r, unsigned char g, unsigned char b) {
    resources::EnsureImageHandlers();
    wxImage image(32, 32);
    image.SetRGB(wxRect(0, 0, 32, 32), r, g, b);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_BMP));
}

wxColour Centre(CTextureChoice& choice) {
    const wxImage shown = choice.Picture().ToImage();
    // With no picture loaded the result is the null colour, since reading a pixel from an invalid
    // image is not allowed.
    if (!shown.IsOk()) return wxNullColour;
    return wxColour(shown.GetRed(shown.GetWidth() / 2, shown.GetHeight() / 2),
                    shown.GetGreen(shown.GetWidth() / 2, shown.GetHeight() / 2),
                    shown.GetBlue(shown.GetWidth() / 2, shown.GetHeight() / 2));
}

// A textures folder of its own for one test.
class TexturesFolder {
public:
    // The old folder is stored in the initialiser list, before the body replaces the global.
    TexturesFolder() : m_saved(g_strTexturesFolder) { g_strTexturesFolder = wxString::FromUTF8(m_dir.Path().string()); }
    // The global is put back before the members are destroyed, so it does not name the temporary
    // folder after its owner has gone.
    ~TexturesFolder() { g_strTexturesFolder = m_saved; }
    std::filesystem::path operator/(const char* relative) const { return m_dir / relative; }

private:
    TempDir m_dir;
    wxString m_saved;
};

// --- seasons ------------------------------------------------------------------------------

TEST(SeasonsDialog, JulyMarksLipiecAndOnlyAnotherQuarterIsPreviewed) {
    std::vector<int> previews;
    std::chrono::steady_clock::duration waited{};
    DriveDialog<CSeasonsDlg> drive([&](CSeasonsDlg& d) {
        EXPECT_EQ(d.GetTitle(), "Pory roku");
        EXPECT_EQ(d.Dial()->GetPos(), 35);
        EXPECT_EQ(d.BoldLabelId(), 1175);
        EXPECT_EQ(d.Label(1175)->GetLabel(), "Lipiec");
        EXPECT_EQ(d.Label(1175)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(d.Label(1177)->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);

        ClickDial(d.Dial(), 36);  // August: the same quarter
        // Waits longer than a preview takes to come, so that the empty list below means that none
        // was started and not merely that it is still on its way.
        Pump(700);
        EXPECT_EQ(d.m_nPosition, 36);
        EXPECT_EQ(d.BoldLabelId(), 1177);
        EXPECT_EQ(d.Label(1175)->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_TRUE(previews.empty());

        ClickDial(d.Dial(), 46);  // October
        const auto start = std::chrono::steady_clock::now();
        // Polls in short turns and stops at the first preview, so the measured time is close to
        // the real delay. The limit of 200 turns keeps a missing preview from hanging the test.
        for (int i = 0; i < 200 && previews.empty(); ++i) Pump(5);
        waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(d.BoldLabelId(), 1181);
        Press(d, wxID_OK);
    });
    int month = 7;
    EXPECT_TRUE(CSeasonsDlg::Choose(nullptr, month, [&](int m) { previews.push_back(m); }));
    EXPECT_EQ(drive.seen, 1);
    // Only October arrives: August shares July's quarter, so passing through it leaves no entry.
    EXPECT_EQ(previews, std::vector<int>{10});
    EXPECT_LT(waited, std::chrono::milliseconds(900));
    EXPECT_EQ(month, 10);
}

TEST(SeasonsDialog, LabelClicksSetTheDialAndCancelKeepsTheMonth) {
    std::vector<int> previews;
    DriveDialog<CSeasonsDlg> drive([&](CSeasonsDlg& d) {
        // January opens at 5, the last of its positions, while a click on its label moves the dial
        // to the middle one, 3.
        EXPECT_EQ(d.Dial()->GetPos(), 5);
        // A click on "Styczeń" while the last preview was January previews nothing.
        Mouse(d.Label(1157), wxEVT_LEFT_DOWN, wxPoint(2, 2));
        EXPECT_EQ(d.Dial()->GetPos(), 3);
        EXPECT_EQ(d.BoldLabelId(), 1157);
        EXPECT_FALSE(d.IsPreviewPending());
        Pump(700);
        EXPECT_TRUE(previews.empty());
        // "Maj" is another quarter.
        Mouse(d.Label(1171), wxEVT_LEFT_DOWN, wxPoint(2, 2));
        EXPECT_EQ(d.Dial()->GetPos(), 23);
        EXPECT_EQ(d.Label(1157)->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
        // The preview has to arrive before Cancel is pressed, as the test expects it to have run
        // although the month is then given up.
        for (int i = 0; i < 200 && previews.empty(); ++i) Pump(5);
        Press(d, wxID_CANCEL);
    });
    int month = 1;
    EXPECT_FALSE(CSeasonsDlg::Choose(nullptr, month, [&](int m) { previews.push_back(m); }));
    EXPECT_EQ(previews, std::vector<int>{5});
    // Cancel leaves the caller's month alone, even though May was already previewed.
    EXPECT_EQ(month, 1);
}

// Calls the dialog's handlers directly, without a modal loop or a running timer, so the order of
// scroll, timer and nested input is fixed.
TEST(SeasonsDialog, ThePreviewTakesNoScrollWhileItRuns) {
    CSeasonsDlg dialog(nullptr);
    // The position has to be set before InitDialog, which passes it on to the controls.
    dialog.m_nPosition = 35;
    dialog.InitDialog();
    std::vector<int> seen;
    dialog.SetPreview([&](int m) {
        seen.push_back(m);
        // The user drags on while the scene is being updated.
        dialog.Dial()->SetPos(5);
        // This call comes from inside the preview, where a scroll must not start another one;
        // otherwise the update could call itself again.
        dialog.OnDialScroll();
        dialog.OnLabelClick(1185);
    });
    dialog.Dial()->SetPos(50);
    dialog.OnDialScroll();
    ASSERT_TRUE(dialog.IsPreviewPending());
    // Stands in for the timer's expiry. Position 50 belongs to October, so the preview gets month
    // 10.
    dialog.OnPreviewTimer();
    EXPECT_EQ(seen, std::vector<int>{10});
    EXPECT_FALSE(dialog.IsPreviewPending());
    // The scroll was ignored; the label click moved the dial but left nothing pending.
    EXPECT_EQ(dialog.m_nPosition, 58);
    // With nothing pending a further timer call must do nothing, hence still a single preview.
    dialog.OnPreviewTimer();
    EXPECT_EQ(seen.size(), 1u);
}

// --- sky ----------------------------------------------------------------------------------

TEST(SkyTextureDialog, OpensOnTheSkyGivenAndReturnsTheOneChosen) {
    resources::ResourceLibrary library;
    // The preview pictures come from this library, so the test stops here if the sample file
    // cannot be opened.
    ASSERT_TRUE(library.Open(std::filesystem::path(HORTIVO_SAMPLE_DATA) / resources::ResourceLibrary::kFileName));
    DriveDialog<CSkyTextureDlg> drive([&](CSkyTextureDlg& d) {
        EXPECT_EQ(d.GetTitle(), "Tekstura nieba");
        ASSERT_EQ(d.List()->GetCount(), 19u);
        EXPECT_EQ(d.List()->GetString(0), wxString::FromUTF8("Słoneczne"));
        // Sky 54 is entry 14, as the ids start at 40; choosing entry 12 below therefore gives 52.
        EXPECT_EQ(d.List()->GetSelection(), 14);
        EXPECT_EQ(d.List()->GetStringSelection(), wxString::FromUTF8("Dzień"));
        ASSERT_TRUE(d.PreviewBitmap().IsOk());
        EXPECT_EQ(d.PreviewBitmap().GetSize(), wxSize(64, 64));
        Choose(d.List(), 12);  // "Noc"
        EXPECT_EQ(d.m_nSkyId, 52);
        EXPECT_TRUE(d.PreviewBitmap().IsOk());
        Press(d, wxID_OK);
    });
    int sky = 54;
    EXPECT_TRUE(CSkyTextureDlg::Choose(nullptr, &library, sky));
    EXPECT_EQ(sky, 52);

    // The first driver is still registered, but it has already acted, so this dialog is left to
    // the new one.
    DriveDialog<CSkyTextureDlg> cancel([&](CSkyTextureDlg& d) {
        Choose(d.List(), 0);
        Press(d, wxID_CANCEL);
    });
    EXPECT_FALSE(CSkyTextureDlg::Choose(nullptr, &library, sky));
    EXPECT_EQ(sky, 52);

    // Without the resource library the list still works; nothing is drawn.
    DriveDialog<CSkyTextureDlg> bare([&](CSkyTextureDlg& d) {
        EXPECT_FALSE(d.PreviewBitmap().IsOk());
        Choose(d.List(), 1);
        Press(d, wxID_OK);
    });
    EXPECT_TRUE(CSkyTextureDlg::Choose(nullptr, nullptr, sky));
    // Opened with 52 and left on entry 1, which is id 41, so the choice works with no library at
    // all.
    EXPECT_EQ(sky, 41);
}

// --- texture picker -------------------------------------------------------------------------

TEST(TexturePickerDialog, AMissingNameSelectsTheFirstPictureAndTheChoiceComesBack) {
    TexturesFolder textures;
    WritePicture(textures / "landscapes/gory.bmp", 200, 0, 0);
    WritePicture(textures / "landscapes/las.bmp", 0, 200, 0);
    WritePicture(textures / "landscapes/Morze.bmp", 0, 0, 200);
    // A folder among the pictures must not be listed, which is why the count below stays at three.
    std::filesystem::create_directories(textures / "landscapes/stare");
    ui::MessageCapture messages;
    DriveDialog<CTexturePickerDlg> drive([&](CTexturePickerDlg& d) {
        EXPECT_EQ(d.GetTitle(), "Tekstury");
        wxListBox* list = d.Choice().List();
        ASSERT_EQ(list->GetCount(), 3u);
        // The order ignores case, so "Morze.bmp" comes after "las.bmp" despite its capital.
        EXPECT_EQ(list->GetString(2), "Morze.bmp");
        EXPECT_EQ(list->GetSelection(), 0);
        // The stored name follows the fallback selection, so pressing OK without choosing would
        // return this picture and no longer the missing name.
        EXPECT_EQ(d.Choice().m_strName, "gory.bmp");
        // The preview is stretched over its window.
        EXPECT_EQ(d.Choice().Picture().GetWidth(), d.Choice().Preview()->GetClientSize().x);
        EXPECT_EQ(Centre(d.Choice()).Red(), 200);
        Choose(list, 2);
        EXPECT_EQ(Centre(d.Choice()).Blue(), 200);
        Press(d, wxID_OK);
    });
    wxString name = "usuniety.bmp";
    EXPECT_TRUE(CTexturePickerDlg::Choose(nullptr, "\\landscapes", name));
    EXPECT_EQ(name, "Morze.bmp");

    DriveDialog<CTexturePickerDlg> cancel([&](CTexturePickerDlg& d) {
        // The name accepted in the first dialog is found again at its place in the list, entry 2.
        EXPECT_EQ(d.Choice().List()->GetSelection(), 2);
        Choose(d.Choice().List(), 1);
        Press(d, wxID_CANCEL);
    });
    EXPECT_FALSE(CTexturePickerDlg::Choose(nullptr, "\\landscapes", name));
    EXPECT_EQ(name, "Morze.bmp");
    // A missing picture is replaced without a word; a message is kept for a missing folder.
    EXPECT_TRUE(messages.Calls().empty());
}

TEST(TexturePickerDialog, AMissingFolderIsSaidAndTheNameStays) {
    TexturesFolder textures;
    WritePicture(textures / "photos/zepsute.bmp", 1, 2, 3);
    // Ten bytes are fewer than a bitmap file header needs, so the file exists and is listed but
    // cannot be decoded.
    std::filesystem::resize_file(textures / "photos/zepsute.bmp", 10);
    ui::MessageCapture messages;
    DriveDialog<CTexturePickerDlg> missing([&](CTexturePickerDlg& d) {
        EXPECT_TRUE(d.Choice().List()->IsEmpty());
        EXPECT_FALSE(d.Choice().Picture().IsLoaded());
        Press(d, wxID_OK);
    });
    wxString name = "kula.bmp";
    EXPECT_TRUE(CTexturePickerDlg::Choose(nullptr, "\\solids", name));
    // With an empty list there is no first entry to fall back on, so OK returns the name the
    // dialog was given.
    EXPECT_EQ(name, "kula.bmp");
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text,
              wxString::FromUTF8((textures / "solids").string()) + "   nie znaleziono!!!");

    // A picture that does not decode is listed and simply not drawn.
    DriveDialog<CTexturePickerDlg> broken([&](CTexturePickerDlg& d) {
        EXPECT_EQ(d.Choice().List()->GetCount(), 1u);
        EXPECT_FALSE(d.Choice().Picture().IsLoaded());
        // Refresh only marks the window for painting and Update paints it at once, so the paint
        // code really runs without a picture before the dialog closes.
        d.Refresh();
        d.Update();
        Press(d, wxID_OK);
    });
    EXPECT_TRUE(CTexturePickerDlg::Choose(nullptr, "\\photos", name));
    // Here the list does have an entry, so the fallback replaces "kula.bmp" even though the
    // picture cannot be drawn.
    EXPECT_EQ(name, "zepsute.bmp");
    // Still the one message from the missing folder: a picture that fails to decode adds none.
    EXPECT_EQ(messages.Calls().size(), 1u);
}

// --- terrain --------------------------------------------------------------------------------

TEST(TerrainTextureDialog, OpensOnThePairInForceAndReturnsBothChoices) {
    TexturesFolder textures;
    WritePicture(textures / "terrain/piasek.bmp", 220, 200, 120);
    WritePicture(textures / "terrain/snieg.bmp", 250, 250, 250);
    WritePicture(textures / "terrain/trawa01.bmp", 40, 160, 40);
    WritePicture(textures / "terrain/ziemia.bmp", 120, 80, 40);
    CTerrainTextures terrain;
    terrain.m_strSummerInner = "trawa01.bmp";
    terrain.m_strSummerOuter = "ziemia.bmp";
    terrain.m_strWinterInner = "snieg.bmp";
    // No such file is written above, so the outer list has to fall back to its first entry.
    terrain.m_strWinterOuter = "brak.bmp";
    terrain.m_bWinter = true;
    DriveDialog<CTerrainTextureDlg> drive([&](CTerrainTextureDlg& d) {
        EXPECT_EQ(d.GetTitle(), "Tekstura terenu");
        EXPECT_EQ(d.Inner().List()->GetId(), 1061);
        EXPECT_EQ(d.Outer().List()->GetId(), 1080);
        ASSERT_EQ(d.Inner().List()->GetCount(), 4u);
        ASSERT_EQ(d.Outer().List()->GetCount(), 4u);
        EXPECT_EQ(d.Inner().List()->GetStringSelection(), "snieg.bmp");
        // The winter outer picture is gone: the first entry stands in.
        EXPECT_EQ(d.Outer().List()->GetSelection(), 0);
        EXPECT_EQ(Centre(d.Inner()), wxColour(250, 250, 250));
        EXPECT_EQ(Centre(d.Outer()), wxColour(220, 200, 120));
        Choose(d.Outer().List(), 3);
        EXPECT_EQ(Centre(d.Outer()), wxColour(120, 80, 40));
        // The two lists share a folder but not a selection, so a choice in the outer one must
        // leave the inner picture alone.
        EXPECT_EQ(Centre(d.Inner()), wxColour(250, 250, 250));
        Press(d, wxID_OK);
    });
    // The terrain is in its winter state, so these calls give the winter pair, and the dialog
    // works on copies rather than on the terrain itself.
    wxString inner = terrain.InnerName(), outer = terrain.OuterName();
    EXPECT_TRUE(CTerrainTextureDlg::Choose(nullptr, inner, outer));
    EXPECT_EQ(inner, "snieg.bmp");
    EXPECT_EQ(outer, "ziemia.bmp");

    CTerrainTextureDlg preset(nullptr);
    terrain.m_bWinter = false;
    // Takes the pair of the season now in force, which the line above switched to summer. The
    // dialog is never shown here; only its stored names are compared.
    preset.PresetFrom(terrain);
    EXPECT_EQ(preset.m_strInner, "trawa01.bmp");
    EXPECT_EQ(preset.m_strOuter, "ziemia.bmp");

    DriveDialog<CTerrainTextureDlg> cancel([&](CTerrainTextureDlg& d) {
        Choose(d.Inner().List(), 0);
        Press(d, wxID_CANCEL);
    });
    EXPECT_FALSE(CTerrainTextureDlg::Choose(nullptr, inner, outer));
    EXPECT_EQ(inner, "snieg.bmp");
}

TEST(TerrainTextureDialog, AMissingTerrainFolderIsSaid) {
    // The new textures folder is empty, so the terrain subfolder does not exist.
    TexturesFolder textures;
    ui::MessageCapture messages;
    DriveDialog<CTerrainTextureDlg> drive([&](CTerrainTextureDlg& d) {
        EXPECT_TRUE(d.Inner().List()->IsEmpty());
        Press(d, wxID_OK);
    });
    wxString inner = "trawa01.jpg", outer = "ziemia.jpg";
    EXPECT_TRUE(CTerrainTextureDlg::Choose(nullptr, inner, outer));
    EXPECT_EQ(inner, "trawa01.jpg");
    EXPECT_EQ(outer, "ziemia.jpg");
    // Both lists read the same missing folder, yet the user is told only once.
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Calls()[0].text.EndsWith("terrain   nie znaleziono!!!"));
}

// --- growth ---------------------------------------------------------------------------------

TEST(GrowthSimulationDialog, TheSliderAndTheAnimationApplyTheirStages) {
    std::vector<int> applied;
    DriveDialog<CGrowthSimulationDlg> drive([&](CGrowthSimulationDlg& d) {
        EXPECT_EQ(d.GetTitle(), "Symulacja wzrostu");
        EXPECT_EQ(d.Slider()->GetMin(), 1);
        EXPECT_EQ(d.Slider()->GetMax(), 100);
        EXPECT_EQ(d.Slider()->GetValue(), 20);
        EXPECT_EQ(d.PercentField()->GetValue(), "20");
        // Opening the dialog already applies its starting stage, 20, so the list is cleared before
        // each later step to show only what that step caused.
        EXPECT_EQ(applied, std::vector<int>{20});
        applied.clear();
        // Setting the value from code sends no slider event, so the one a user's drag would cause
        // is built and sent by hand.
        d.Slider()->SetValue(64);
        wxCommandEvent moved(wxEVT_SLIDER, d.Slider()->GetId());
        moved.SetEventObject(d.Slider());
        moved.SetInt(64);
        d.Slider()->GetEventHandler()->ProcessEvent(moved);
        EXPECT_EQ(d.PercentField()->GetValue(), "64");
        EXPECT_EQ(applied, std::vector<int>{64});
        applied.clear();
        Press(d, CGrowthSimulationDlg::kAnimate);
        // The whole animation runs inside the button's handler, so all of its stages are present
        // as soon as Press returns.
        EXPECT_EQ(applied, CGrowthSimulationDlg::AnimationSteps());
        EXPECT_EQ(d.PercentField()->GetValue(), "100");
        EXPECT_EQ(d.Slider()->GetValue(), 100);
        applied.clear();
        Press(d, wxID_OK);
    });
    EXPECT_TRUE(CGrowthSimulationDlg::Run(nullptr, [&](int p) { applied.push_back(p); }));
    // OK keeps what the garden shows: nothing more to apply.
    EXPECT_TRUE(applied.empty());
}

TEST(GrowthSimulationDialog, ATypedPercentageIsCheckedAndKept) {
    ui::MessageCapture messages;
    std::vector<int> applied;
    DriveDialog<CGrowthSimulationDlg> drive([&](CGrowthSimulationDlg& d) {
        // Drops the stage applied on opening, so that only the typed value can appear in the final
        // check.
        applied.clear();
        // ChangeValue alters the text without sending a text event, so the number is first
        // examined when OK is pressed.
        d.PercentField()->ChangeValue("150");
        Press(d, wxID_OK);  // refused: the dialog stays
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_EQ(messages.Calls()[0].text, wxString::FromUTF8("Wprowadź liczbę całkowitą z zakresu od 1 do 100."));
        // A refused value must not end the modal loop, or the corrected entry below would have no
        // dialog to go to.
        EXPECT_TRUE(d.IsModal());
        d.PercentField()->ChangeValue("45");
        Press(d, wxID_OK);
    });
    EXPECT_TRUE(CGrowthSimulationDlg::Run(nullptr, [&](int p) { applied.push_back(p); }));
    // OK applies a typed value that is not yet shown. The refused 150 left no trace in the list.
    EXPECT_EQ(applied, std::vector<int>{45});

    DriveDialog<CGrowthSimulationDlg> cancel([&](CGrowthSimulationDlg& d) { Press(d, wxID_CANCEL); });
    // An empty callback is accepted, although the dialog applies a stage as soon as it opens.
    EXPECT_FALSE(CGrowthSimulationDlg::Run(nullptr, {}));
}

// --- the control panel's buttons --------------------------------------------------------------

class PanelDialogs : public ::testing::Test {
protected:
    // Builds the frame, plan and tool pane first and shows them, because the project windows are
    // created inside them. The panel's dialogs need the 3D window, which takes some turns of the
    // event loop to start.
    void SetUp() override {
        doc.OnNewDocument();
        doc.ResetPlan();
        frame = new wxFrame(nullptr, wxID_ANY, "Hortivo", wxPoint(0, 0), wxSize(900, 700));
        plan = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 700));
        pane = new CToolView(frame);
        pane->SetSize(600, 0, 260, 700);
        frame->Show();
        Pump(50);
        windows.Create(frame, *pane, plan, &doc, {}, {});
        // Waits for a limited number of turns and then gives up without failing; each test has to
        // assert Running() itself.
        for (int i = 0; i < 300 && !Running(); ++i) Pump(10);
    }
    bool Running() { return windows.Host().Get3DWindow() && windows.Host().Get3DWindow()->IsRunning(); }
    void TearDown() override {
        // The project windows go before the frame that holds their parent. The frame's own
        // deletion is deferred by wxWidgets, so the event loop is run once more to let it happen
        // before the members are destroyed.
        windows.Destroy(pane);
        frame->Destroy();
        Pump(20);
    }

    CVerdelDoc doc;
    wxFrame* frame = nullptr;
    wxWindow* plan = nullptr;
    CToolView* pane = nullptr;
    C3DProjectWindows windows;
};

TEST_F(PanelDialogs, GroundAndSkyButtonsChooseThroughTheirDialogs) {
    ASSERT_NE(windows.Panel(), nullptr);
    ASSERT_TRUE(Running());
    ASSERT_NE(g_pTerrainMesh, nullptr);
    ui::MessageCapture messages;
    CTerrainTextures& terrain = *g_pTerrainMesh;
    const wxString inner = terrain.InnerName();
    DriveDialog<CTerrainTextureDlg> ground([&](CTerrainTextureDlg& d) {
        // The dialog must open on the terrain's current inner texture, read before the button was
        // pressed.
        EXPECT_EQ(d.Inner().m_strName, inner);
        // Takes the last entry so that the outer texture changes without the test depending on how
        // many pictures the sample folder holds.
        const int last = int(d.Outer().List()->GetCount()) - 1;
        ASSERT_GE(last, 0);
        Choose(d.Outer().List(), last);
        Press(d, wxID_OK);
    });
    windows.Panel()->OnGroundTextures();
    EXPECT_EQ(ground.seen, 1);
    EXPECT_EQ(terrain.InnerName(), inner);
    EXPECT_NE(terrain.OuterName(), "ziemia.jpg");
    ASSERT_FALSE(doc.m_undo.IsEmpty());
    // The newest undo record must be of the terrain kind, so that the user can take the texture
    // change back.
    EXPECT_EQ(doc.m_undo.GetNewest()->m_nKind, kUndoTerrainTextures);

    DriveDialog<CSkyTextureDlg> sky([&](CSkyTextureDlg& d) {
        EXPECT_EQ(d.m_nSkyId, 40);
        EXPECT_TRUE(d.PreviewBitmap().IsOk());
        Choose(d.List(), 14);
        Press(d, wxID_OK);
    });
    windows.Panel()->OnSkyPicture();
    EXPECT_EQ(sky.seen, 1);
    // Entry 14 of the list is id 40 + 14 = 54, stored in the document once the dialog is accepted.
    EXPECT_EQ(doc.m_nSkyId, 54);
    EXPECT_TRUE(messages.Calls().empty());
}

// --- the picture ------------------------------------------------------------------------------

TEST(SceneDialogsPicture, ThreeDialogsSideBySide) {
    // The sample data's ground pictures.
    CSeasonsDlg seasons(nullptr);
    // The starting values are set before Show, so that the dialogs are already filled in when they
    // appear.
    seasons.m_nPosition = 35;
    CTerrainTextureDlg terrain(nullptr);
    terrain.m_strInner = "trawa01.jpg";
    terrain.m_strOuter = "ziemia.jpg";
    CGrowthSimulationDlg growth(nullptr);
    int x = 0;
    for (wxDialog* d : std::initializer_list<wxDialog*>{&seasons, &terrain, &growth}) {
        d->Move(x, 0);
        d->Show();
        // Moves on by each dialog's width and a gap of 10, so x ends up as the width of the
        // picture to save.
        x += d->GetSize().x + 10;
    }
    // The dialogs are shown without a modal loop, so events must be run here for them to be
    // painted before the screen is captured.
    Pump(400);
    const int height = std::max({seasons.GetSize().y, terrain.GetSize().y, growth.GetSize().y});
    EXPECT_TRUE(testing_support::SaveScreenPicture(std::filesystem::path(HORTIVO_BINARY_DIR) / "scene-dialogs.png", 0, 0,
                                                   x, height));
}

}  // namespace
