// The fly-through's worker: it asks the user-interface thread for every frame and writes the
// film itself; one run at a time; Stop ends it between frames and leaves no film. The "user-
// interface thread" here is the test's own, which runs the posted calls from a queue.
#include "scene3d/CAviWriter.h"
#include "scene3d/CFlightRun.h"

#include "platform/avi/AviReader.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Lets a CFlightRun worker run against the test's own thread in place of a window. The worker
// posts calls through the Dispatcher into a locked queue, PumpUntil takes them out and runs them
// on the test thread, and FakeView answers each frame request with a picture and a record of time,
// slider and thread. Nothing advances unless a test pumps, which lets the tests look at a run
// right after its start or stop it at a chosen frame. A queue must outlive the runs that post to
// it, because the Dispatcher holds a bare pointer to it.
class UiQueue {
public:
    CFlightRun::Dispatcher Dispatcher() {
        return [this](std::function<void()> call) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(std::move(call));
        };
    }
    // Runs queued calls until `done` or the time is up.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            // Moved out under the lock but run after it is released, so the worker can post its
            // next call while this one runs.
            std::function<void()> call;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_calls.empty()) {
                    call = std::move(m_calls.front());
                    m_calls.pop_front();
                }
            }
            if (call) call();
            else std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked again after the loop, so a call that meets the condition just as time runs out
        // still counts.
        return done();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};

// What the 3D view would make: a small picture that changes with the flight time.
struct FakeView {
    std::vector<float> times;
    std::vector<int> sliders;
    std::thread::id thread;
    // Number of frames shown before Show starts to fail; a negative value means it does not fail.
    int failAfter = -1;
    bool Show(float t, int slider, wxImage* picture) {
        thread = std::this_thread::get_id();
        // Tested before anything is recorded, so times holds only frames that succeeded: with
        // failAfter 5 the sixth request fails and five times remain.
        if (failAfter >= 0 && int(times.size()) >= failAfter) return false;
        times.push_back(t);
        sliders.push_back(slider);
        // The picture may be null; the time and slider are recorded either way.
        if (picture) {
            *picture = wxImage(8, 6);
            // Red follows the time, 0 at the start and 199 at 9.95 s, so the first and last frames
            // of a film differ. It fits a byte up to 12.75 s.
            picture->SetRGB(wxRect(0, 0, 8, 6), (unsigned char)(t * 20), 50, 90);
        }
        return true;
    }
};

// The two -1 values leave the film size open until the first frame arrives.
std::unique_ptr<CAviWriter> Writer(const fs::path& path) {
    return std::make_unique<CAviWriter>(wxString::FromUTF8(path.string()), -1, -1,
                                        avi::Compression{avi::Codec::Dib, 90});
}

TEST(FlightRun, TenSecondsExportTwoHundredFrames) {
    TempDir dir;
    UiQueue ui;
    FakeView view;
    CFlightRun run(ui.Dispatcher());
    int finished = 0;
    bool result = false;
    ASSERT_TRUE(run.StartExport(
        10.0f, Writer(dir / "film.avi"), [&](float t, int s, wxImage* p) { return view.Show(t, s, p); },
        [&](bool ok) { ++finished, result = ok; }));
    // Looked at before the queue is pumped, so no frame has been made yet and the run cannot be
    // over.
    EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kExport);
    ASSERT_TRUE(ui.PumpUntil([&] { return finished > 0; }));
    EXPECT_TRUE(result);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kIdle);
    EXPECT_EQ(view.thread, std::this_thread::get_id()) << "frames are made on the user-interface thread";
    // Frames are 0.05 s apart, so 10 s give 200 of them, from 0 to 199 * 0.05 = 9.95. The end time
    // itself gets no frame.
    ASSERT_EQ(view.times.size(), 200u);
    EXPECT_FLOAT_EQ(view.times[1], 0.05f);
    EXPECT_NEAR(view.times.back(), 9.95f, 1e-5);
    EXPECT_EQ(view.sliders.front(), 0);
    // The last frame lies at 99.5 percent of the flight, and the slider is expected at the whole
    // percent below it.
    EXPECT_EQ(view.sliders.back(), 99);

    avi::FilmInfo info;
    std::string error;
    ASSERT_TRUE(avi::ReadFilm(dir / "film.avi", info, error)) << error;
    EXPECT_EQ(info.frames.size(), 200u);
    EXPECT_EQ(info.width, 8);
    EXPECT_NE(info.frames.front(), info.frames.back());
}

TEST(FlightRun, OneRunAtATime) {
    TempDir dir;
    UiQueue ui;
    FakeView view;
    // Two objects, because the run state is shared by all of them: a second object is refused as
    // well as a second start on the first.
    CFlightRun first(ui.Dispatcher()), second(ui.Dispatcher());
    auto show = [&](float t, int s, wxImage* p) { return view.Show(t, s, p); };
    ASSERT_TRUE(first.StartPreview(5.0f, show, {}));
    EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kPreview);
    EXPECT_FALSE(first.StartPreview(5.0f, show, {}));
    EXPECT_FALSE(second.StartExport(5.0f, Writer(dir / "film.avi"), show, {}));
    // The queue is not pumped in this test, so Stop has to return without waiting for a posted
    // call to be run.
    first.Stop();
    EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kIdle);
    EXPECT_FALSE(fs::exists(dir / "film.avi"));
}

TEST(FlightRun, AStoppedExportLeavesNoFilm) {
    TempDir dir;
    UiQueue ui;
    FakeView view;
    int finished = 0;
    {
        // An inner scope, so that the final check on finished also covers the destructor of a
        // stopped run.
        CFlightRun run(ui.Dispatcher());
        ASSERT_TRUE(run.StartExport(
            10.0f, Writer(dir / "film.avi"), [&](float t, int s, wxImage* p) { return view.Show(t, s, p); },
            [&](bool) { ++finished; }));
        // Stops at about 20 of 200 frames, when the export is under way and far from its end.
        ASSERT_TRUE(ui.PumpUntil([&] { return view.times.size() >= 20; }));
        run.Stop();
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kIdle);
        // The calls the worker posted before the stop do nothing now.
        const std::size_t frames = view.times.size();
        // The condition is never met, so this pumps for the full 100 ms and gives leftover calls
        // every chance to show a frame.
        ui.PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ(view.times.size(), frames);
    }
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(FlightRun, AViewThatGoesEndsTheExportAsAFailure) {
    TempDir dir;
    UiQueue ui;
    FakeView view;
    view.failAfter = 5;
    CFlightRun run(ui.Dispatcher());
    int finished = 0;
    bool result = true;
    ASSERT_TRUE(run.StartExport(
        10.0f, Writer(dir / "film.avi"), [&](float t, int s, wxImage* p) { return view.Show(t, s, p); },
        [&](bool ok) { ++finished, result = ok; }));
    ASSERT_TRUE(ui.PumpUntil([&] { return finished > 0; }));
    // The finish callback still comes, unlike after Stop, but reports false, and the five frames
    // already made leave no file.
    EXPECT_FALSE(result);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(FlightRun, AnExportWithoutFramesWritesNoFilmAndFails) {
    TempDir dir;
    UiQueue ui;
    FakeView view;
    CFlightRun run(ui.Dispatcher());
    int finished = 0;
    bool result = true;
    ASSERT_TRUE(run.StartExport(
        0.0f, Writer(dir / "film.avi"), [&](float t, int s, wxImage* p) { return view.Show(t, s, p); },
        [&](bool ok) { ++finished, result = ok; }));
    ASSERT_TRUE(ui.PumpUntil([&] { return finished > 0; }));
    EXPECT_FALSE(result);
    EXPECT_TRUE(view.times.empty());
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(FlightRun, APreviewRunsInRealTimeToTheEnd) {
    UiQueue ui;
    FakeView view;
    CFlightRun run(ui.Dispatcher());
    int finished = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(run.StartPreview(0.3f, [&](float t, int s, wxImage* p) { return view.Show(t, s, p); },
                                 [&](bool) { ++finished; }));
    ASSERT_TRUE(ui.PumpUntil([&] { return finished > 0; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // A preview follows the clock, so the number of frames depends on the machine. Only their
    // order and limits can be checked: start at 0, strictly rising, and below the total time.
    ASSERT_GE(view.times.size(), 2u);
    EXPECT_FLOAT_EQ(view.times.front(), 0.0f);
    for (std::size_t i = 1; i < view.times.size(); ++i) EXPECT_GT(view.times[i], view.times[i - 1]);
    EXPECT_LT(view.times.back(), 0.3f);
    EXPECT_EQ(CFlightRun::GetRunState(), CFlightRun::kIdle);
}

TEST(AviWriterFrames, SizeComesFromTheFirstFrameAndOthersAreScaledToIt) {
    TempDir dir;
    const fs::path film = dir / "film.avi";
    CAviWriter writer(wxString::FromUTF8(film.string()), -1, -1, {avi::Codec::Dib, 90});
    auto frame = [](int w, int h, unsigned char red) {
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), red, 50, 90);
        return image;
    };
    EXPECT_TRUE(writer.AddFrame(frame(6, 4, 10)));
    // Twice the first frame's size, then one pixel narrower than it: both are accepted and scaled
    // to 6 by 4.
    EXPECT_TRUE(writer.AddFrame(frame(12, 8, 200))) << "the view grew";
    EXPECT_TRUE(writer.AddFrame(frame(5, 4, 120))) << "the view shrank";
    EXPECT_TRUE(writer.IsOK());
    EXPECT_EQ(writer.GetFrameCount(), 3);
    ASSERT_TRUE(writer.Close());
    avi::FilmInfo info;
    std::string error;
    ASSERT_TRUE(avi::ReadFilm(film, info, error)) << error;
    EXPECT_EQ(info.width, 6);
    EXPECT_EQ(info.height, 4);
    EXPECT_EQ(info.frames.size(), 3u);

    CAviWriter broken(wxString::FromUTF8((dir / "broken.avi").string()), -1, -1, {avi::Codec::Dib, 90});
    EXPECT_TRUE(broken.AddFrame(wxImage(6, 4)));
    // An invalid image fails the writer for good: IsOK and Close report it, and the file is gone
    // although the first frame was accepted.
    EXPECT_FALSE(broken.AddFrame(wxImage()));
    EXPECT_FALSE(broken.IsOK());
    EXPECT_FALSE(broken.Close());
    EXPECT_FALSE(fs::exists(dir / "broken.avi"));
}

}  // namespace
