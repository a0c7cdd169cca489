// The camera fly-through over the sample terrain: keys recorded from the 3D view's camera, the
// camera put back on a key, a short flight written into a film and read back, a stopped
// export, and the fields' range message.
#include "Host3DFixture.h"

#include "platform/avi/AviReader.h"
#include "view3d/CCameraPathDlg.h"
#include "view3d/CCameraPathWnd.h"
#include "view3d/CKeyframeStrip.h"

#include "../support/TestSupport.h"

#include <wx/button.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cmath>

namespace {

namespace fs = std::filesystem;
using host_testing::Host3D;
using host_testing::WaitFor;

// Runs the fly-through dialog against a real 3D window, from recording camera keys to reading back
// the finished film. Tests place the camera through the window's manager, add keys, fill in the
// fields and press the dialog's buttons, then wait for the run while events are handled. File and
// compression dialogs are replaced by callbacks, and the film opener only notes the path in
// opened. The dialog is opened on the host's frame and 3D window, so it is created after the host
// and destroyed before it.
class Flight3D : public Host3D {
protected:
    void SetUp() override {
        Host3D::SetUp();
        flight = std::make_unique<CCameraPathDlg>();
        flight->SetFilmOpener([this](const wxString& path) { opened.push_back(path); });
        flight->Open(frame, host->Get3DWindow());
    }
    void TearDown() override {
        flight.reset();
        Host3D::TearDown();
    }

    // Position and direction are given relative to the scene with y as up, so a key's expected
    // values can be read straight from the call.
    void PlaceCamera(float x, float y, float z, float dx, float dy, float dz) {
        const rm::FramePtr& camera = host->Get3DWindow()->Manager().GetCamera();
        const rm::FramePtr& scene = host->Get3DWindow()->Manager().GetScene();
        camera->SetPosition(scene, x, y, z);
        camera->SetOrientation(scene, dx, dy, dz, 0, 1, 0);
    }
    // From where the camera stands to a view from above the plot's right side.
    void AddTwoKeys() {
        flight->AddKey();
        PlaceCamera(15, 12, 0, -1, -0.5f, 0.2f);
        flight->AddKey();
    }
    void Press(int id) { Click(flight->GetWindow()->FindWindow(id), wxEVT_BUTTON); }
    // ChangeValue sends no text event, so the dialog learns the new text only when it reads its
    // fields, in TakeValues or on a button press.
    void SetField(wxTextCtrl* field, const char* value) { field->ChangeValue(value); }

    std::unique_ptr<CCameraPathDlg> flight;
    std::vector<wxString> opened;
};

TEST_F(Flight3D, KeysComeFromTheCameraAndTheFlightPutsItBack) {
    ASSERT_TRUE(Running() && flight->IsCreated());
    EXPECT_EQ(flight->GetWindow()->GetTitle(), "Animacja");
    PlaceCamera(-10, 4, -10, 0, 0, 1);
    Press(CCameraPathWnd::kAdd);
    PlaceCamera(5, 6, -5, 1, -0.4f, 1);
    Press(CCameraPathWnd::kAdd);
    PlaceCamera(10, 3, 10, -1, 0, 0);
    Press(CCameraPathWnd::kAdd);
    ASSERT_EQ(flight->Path().Keys().size(), 3u);
    // Three keys make two stretches of 2 s each, so the total is 4 and the second key lies at 2 s.
    EXPECT_EQ(flight->GetWindow()->TotalTimeField()->GetValue(), "4");
    EXPECT_EQ(flight->GetWindow()->Strip()->GetRange(), 4.0f);

    // Moves the camera away from all keys first, so the position found below can only come from
    // EvaluatePath.
    PlaceCamera(0, 0, 0, 0, 0, 1);
    flight->EvaluatePath(2.0f);
    const rm::FramePtr& camera = host->Get3DWindow()->Manager().GetCamera();
    const rm::FramePtr& scene = host->Get3DWindow()->Manager().GetScene();
    const rm::Vector at = camera->GetPosition(scene);
    EXPECT_NEAR(at.x, 5.0f, 1e-4);
    EXPECT_NEAR(at.y, 6.0f, 1e-4);
    rm::Vector dir, up;
    camera->GetOrientation(scene, dir, up);
    // The second key looked along (1, -0.4, 1), whose length is the root of 2.16, about 1.47. The
    // camera gives back the unit vector, roughly (0.68, -0.27, 0.68).
    const float length = std::sqrt(1 + 0.16f + 1);
    EXPECT_NEAR(dir.x, 1 / length, 1e-4);
    EXPECT_NEAR(dir.y, -0.4f / length, 1e-4);
    EXPECT_NEAR(dir.z, 1 / length, 1e-4);

    Press(CCameraPathWnd::kClear);
    EXPECT_TRUE(flight->Path().IsEmpty());
    EXPECT_EQ(flight->GetWindow()->TotalTimeField()->GetValue(), "0");
}

TEST_F(Flight3D, AShortFlightBecomesAFilm) {
    ASSERT_TRUE(Running());
    testing_support::TempDir dir;
    PlaceCamera(-20, 3, -20, 1, -0.1f, 1);
    AddTwoKeys();
    SetField(flight->GetWindow()->TotalTimeField(), "1");
    // Carries the 1 s from the field into the path. StartExport is called directly here, without
    // the button that would read the fields.
    ASSERT_TRUE(flight->TakeValues());
    const wxString path = wxString::FromUTF8((dir / "flight.avi").string());
    ASSERT_TRUE(flight->StartExport(path, {avi::Codec::Mjpg, 80}));
    EXPECT_FALSE(flight->StartExport(path, {avi::Codec::Dib, 80})) << "one run at a time";
    WaitFor([&] { return !flight->IsRunning(); }, 6000);
    // The wait can also end by running out of time, so the end of the run is checked before the
    // film is read.
    ASSERT_FALSE(flight->IsRunning());
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Przygotowanie pliku avi zakończone pomyślnie.")));
    EXPECT_EQ(opened, std::vector<wxString>{path});

    avi::FilmInfo info;
    std::string error;
    ASSERT_TRUE(avi::ReadFilm(dir / "flight.avi", info, error)) << error;
    // One second at 0.05 s a frame.
    EXPECT_EQ(info.frames.size(), 20u);
    EXPECT_EQ(info.handler, "MJPG");
    const rm::DevicePtr& device = host->Get3DWindow()->Manager().GetDevice();
    // Pictures are as large as the 3D device, and that size becomes the film's.
    EXPECT_EQ(info.width, device->GetWidth());
    EXPECT_EQ(info.height, device->GetHeight());
    EXPECT_NE(info.frames.front(), info.frames.back());
    // Only the film may remain in the folder, with no working file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST_F(Flight3D, AStoppedExportLeavesNoFilm) {
    ASSERT_TRUE(Running());
    testing_support::TempDir dir;
    AddTwoKeys();
    // 100 s mean 2000 frames, so the export is still far from done when the slider first moves off
    // 0.
    SetField(flight->GetWindow()->TotalTimeField(), "100");
    ASSERT_TRUE(flight->TakeValues());
    ASSERT_TRUE(flight->StartExport(wxString::FromUTF8((dir / "flight.avi").string()), {avi::Codec::Dib, 80}));
    WaitFor([&] { return flight->GetWindow()->Slider()->GetValue() > 0; }, 2000);
    Press(CCameraPathWnd::kStop);
    EXPECT_FALSE(flight->IsRunning());
    // Handles events the worker may have posted before the stop; they must bring up no message and
    // open no film.
    testing_support::Pump(50);
    EXPECT_TRUE(messages.Calls().empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(Flight3D, GenerateAsksForTheFilmAndItsCompression) {
    ASSERT_TRUE(Running());
    testing_support::TempDir dir;
    AddTwoKeys();
    // Four frames at 0.05 s each, enough for a film and quick to make.
    SetField(flight->GetWindow()->TotalTimeField(), "0.2");
    const wxString folder = wxString::FromUTF8(dir.Path().string());

    wxString answer;
    std::vector<bool> saving;
    wxString startFolder;
    // Answers with whatever answer holds at the time of the press. An empty string acts as a
    // cancelled dialog, and the save flag and start folder are noted for the checks below.
    flight->SetFilmChooser([&](wxWindow*, bool save, const wxString& start, wxString& path) {
        saving.push_back(save);
        startFolder = start;
        path = answer;
        return !answer.empty();
    });
    Press(CCameraPathWnd::kGenerate);
    EXPECT_EQ(saving, std::vector<bool>{true});
    EXPECT_TRUE(messages.Calls().empty()) << "a cancelled file dialog is no failure";

    int asked = 0;
    // Counts the question and refuses. The comma expression returns false, and unlike a cancelled
    // file dialog this refusal is reported as a failed write.
    flight->SetCompressionChooser([&](wxWindow*, avi::Compression&) { return ++asked, false; });
    // The file choice now succeeds, so Generate gets as far as asking for the compression.
    answer = folder + "/cancelled.avi";
    Press(CCameraPathWnd::kGenerate);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wystąpił błąd podczas zapisu pliku avi.")));
    EXPECT_FALSE(flight->IsRunning());
    EXPECT_TRUE(fs::is_empty(dir.Path()));

    flight->SetCompressionChooser([](wxWindow*, avi::Compression& compression) {
        compression.codec = avi::Codec::Dib;
        return true;
    });
    // Given without an extension to see one added on saving. The same answer serves Play below,
    // where the path is opened exactly as chosen.
    answer = folder + "/garden";
    Press(CCameraPathWnd::kGenerate);
    EXPECT_EQ(flight->GetFilmPath(), folder + "/garden.avi") << "the extension is added";
    EXPECT_EQ(flight->GetLastFilmFolder(), folder);
    WaitFor([&] { return !flight->IsRunning(); }, 4000);
    avi::FilmInfo info;
    std::string error;
    ASSERT_TRUE(avi::ReadFilm(dir / "garden.avi", info, error)) << error;
    EXPECT_EQ(info.frames.size(), 4u);
    // Four-character codes are padded with blanks, so the trailing space belongs to the name.
    EXPECT_EQ(info.handler, "DIB ");

    Press(CCameraPathWnd::kPlay);
    // False is the open mode of the chooser: Play asks for an existing film, Generate for a new
    // one.
    EXPECT_EQ(saving.back(), false);
    EXPECT_EQ(startFolder, folder) << "the last film folder";
    EXPECT_EQ(opened.back(), answer);
}

TEST_F(Flight3D, AFilmNeedsTwoKeys) {
    ASSERT_TRUE(Running());
    testing_support::TempDir dir;
    int chosen = 0;
    // Would accept a file at once, so a count of 0 shows that the keys are checked before the user
    // is asked for anything.
    flight->SetFilmChooser([&](wxWindow*, bool, const wxString&, wxString& path) {
        path = wxString::FromUTF8((dir / "still.avi").string());
        return ++chosen, true;
    });
    flight->SetCompressionChooser([](wxWindow*, avi::Compression&) { return true; });
    // No key, then one key with a flight time of its own: nothing to fly along.
    for (int keys = 0; keys < 2; ++keys) {
        SCOPED_TRACE(keys);
        // The first round has no key and the second has one; the dialog is kept between them.
        if (keys) flight->AddKey();
        // A total time above 0, so the refusal can only come from the number of keys.
        SetField(flight->GetWindow()->TotalTimeField(), "1");
        const size_t before = messages.Calls().size();
        Press(CCameraPathWnd::kGenerate);
        EXPECT_EQ(chosen, 0);
        // Exactly one more message in each round. Saw alone could be satisfied in the second round
        // by the message from the first.
        ASSERT_EQ(messages.Calls().size(), before + 1);
        EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Do wygenerowania filmu potrzebne są co najmniej dwa węzły.")));
        // The direct call refuses too, so the rule does not depend on the button.
        EXPECT_FALSE(flight->StartExport(wxString::FromUTF8((dir / "still.avi").string()), {avi::Codec::Dib, 80}));
        EXPECT_FALSE(flight->IsRunning());
    }
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(Flight3D, APreviewFliesToTheEndOfTheSlider) {
    ASSERT_TRUE(Running());
    AddTwoKeys();
    SetField(flight->GetWindow()->TotalTimeField(), "0.5");
    Press(CCameraPathWnd::kPreview);
    EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kPreview);
    // Pressed in mid-flight: the button must have no effect, because the running flight is using
    // the keys.
    Press(CCameraPathWnd::kAdd);
    EXPECT_EQ(flight->Path().Keys().size(), 2u) << "the keys stay while the flight runs";
    WaitFor([&] { return !flight->IsRunning(); }, 2000);
    EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kIdle);
    // A finished preview leaves the slider at its end, although the last frame shown lies before
    // the total time.
    EXPECT_EQ(flight->GetWindow()->Slider()->GetValue(), 100);
    // The second key was recorded one step after the first; the shorter total pulls it to 0.5 s,
    // so the path still ends on its last key.
    EXPECT_FLOAT_EQ(flight->Path().Keys()[1].time, 0.5f);
}

TEST_F(Flight3D, FieldsOutsideTheirRangeStopThePreview) {
    flight->AddKey();
    flight->AddKey();
    // Above the upper limit of 1000, so the preview must stop at the message without starting a
    // run.
    SetField(flight->GetWindow()->TotalTimeField(), "2000");
    Press(CCameraPathWnd::kPreview);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę z zakresu od 0 do 1000.")));
    EXPECT_FALSE(flight->IsRunning());
    SetField(flight->GetWindow()->TotalTimeField(), "3");
    // The decimal comma is accepted: this reads as 0.5 and fails on the lower limit of 1, not as
    // text that is no number.
    SetField(flight->GetWindow()->StepField(), "0,5");
    Press(CCameraPathWnd::kPreview);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę z zakresu od 1 do 20.")));
    // Not a number at all, which brings a different message from the one about the range.
    SetField(flight->GetWindow()->StepField(), "x");
    EXPECT_FALSE(flight->TakeValues());
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę.")));
    SetField(flight->GetWindow()->StepField(), "2,5");
    EXPECT_TRUE(flight->TakeValues());
    // Both fields passed, so both values reach the path; the total of 3 was typed before the
    // failed attempts and is still in its field.
    EXPECT_FLOAT_EQ(flight->Path().m_fStep, 2.5f);
    EXPECT_FLOAT_EQ(flight->Path().m_fTotalTime, 3.0f);
}

}  // namespace
