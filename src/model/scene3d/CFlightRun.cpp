/*
 * Runs a camera flight on a worker thread that requests one frame after another from the
 * user-interface thread and waits for each. Start claims the process-wide state and gives the run
 * its own Shared block; a run that ends by itself posts a last call that joins the worker and
 * reports the result. Stop sets the flag in Shared, wakes the worker and joins it. Start, Stop and
 * Finish change m_worker and m_shared without a lock, so they belong on the user-interface thread.
 */
#include "scene3d/CFlightRun.h"

#include "scene3d/CCameraPath.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace {

std::atomic<int> g_nRunState{CFlightRun::kIdle};

}  // namespace

// What a run's worker and the calls it posts share. Each run has its own, so a call still
// queued from a stopped run finds its own stop flag set and does nothing.
struct CFlightRun::Shared {
    Dispatcher dispatch;
    std::mutex mutex;
    std::condition_variable changed;
    bool stop = false;
    bool filmWritten = false;  // an export's film stands in place
};

int CFlightRun::GetRunState() { return g_nRunState.load(); }

CFlightRun::CFlightRun(Dispatcher dispatch) : m_dispatch(std::move(dispatch)) {
    if (!m_dispatch)
        m_dispatch = [](std::function<void()> call) {
            if (wxTheApp) wxTheApp->CallAfter(std::move(call));
        };
}

CFlightRun::~CFlightRun() { Stop(); }

bool CFlightRun::OnUiThread(const std::shared_ptr<Shared>& shared, const std::function<void()>& call) {
    // Held by shared pointer because a stopped worker leaves this function while the posted call
    // may still be queued. The call itself can refer to the worker's stack, so the stop test must
    // come before it runs.
    auto done = std::make_shared<bool>(false);
    shared->dispatch([shared, done, call] {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->stop) return;
        }
        // Stop runs on this thread too, so the run cannot be stopped while the call runs.
        call();
        std::lock_guard<std::mutex> lock(shared->mutex);
        *done = true;
        shared->changed.notify_all();
    });
    std::unique_lock<std::mutex> lock(shared->mutex);
    // If the call was completed and a stop came as well, this still returns true, and the stop
    // takes effect at the next request.
    shared->changed.wait(lock, [&] { return *done || shared->stop; });
    return *done;
}

void CFlightRun::PreviewBody(const std::shared_ptr<Shared>& shared, float duration, const ShowFrame& show) {
    // Written as a negation so that a NaN duration also ends here, before the division below.
    if (!(duration > 0.0f)) return;
    const auto start = std::chrono::steady_clock::now();
    float t = 0.0f;
    for (;;) {
        bool shown = false;
        if (!OnUiThread(shared, [&] { shown = show(t, int(t * 100.0f / duration), nullptr); }) || !shown) return;
        const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
        // The next frame is taken at the time the clock has reached, so slow drawing skips parts
        // of the flight instead of lengthening it. With a duration of 10, a frame at 2.5 puts the
        // slider at 25.
        if (elapsed >= duration) return;
        t = elapsed;
    }
}

bool CFlightRun::ExportBody(const std::shared_ptr<Shared>& shared, float duration, CAviWriter& writer,
                            const ShowFrame& show) {
    const int frames = CCameraPath::FrameCount(duration);
    for (int i = 0; i < frames; ++i) {
        // The time comes from the frame number and not from a clock, so slow drawing does not
        // change the film. Frame 30 lies at 30 x 0.05 = 1.5.
        const float t = CCameraPath::FrameTime(i);
        wxImage picture;
        bool shown = false;
        if (!OnUiThread(shared, [&] { shown = show(t, int(t * 100.0f / duration), &picture); })) {
            writer.Discard();
            return false;
        }
        if (!shown) {
            writer.Discard();
            return false;
        }
        writer.AddFrame(picture);
    }
    const bool ok = writer.Close();
    if (!ok) wxLogDebug("film not written: %s", writer.GetError());
    // Stop reads this after the join to decide whether a finished film has to be removed.
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->filmWritten = ok;
    return ok;
}

bool CFlightRun::Start(int state, Body body, Finished finished) {
    int idle = kIdle;
    // IsRunning covers this object's own worker. The exchange succeeds only from kIdle and claims
    // the state in one step, so two objects cannot both start a run.
    if (IsRunning() || !g_nRunState.compare_exchange_strong(idle, state)) return false;
    auto shared = std::make_shared<Shared>();
    shared->dispatch = m_dispatch;
    m_shared = shared;
    try {
        m_worker = std::thread([this, shared, body = std::move(body), finished = std::move(finished)]() mutable {
            const bool ok = body(shared);
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                if (shared->stop) return;
            }
            shared->dispatch([this, shared, ok, finished = std::move(finished)] {
                {
                    std::lock_guard<std::mutex> lock(shared->mutex);
                    // The flag is tested before `this` is used, because the destructor stops the
                    // run and the object may be gone when this call is reached.
                    if (shared->stop) return;
                }
                // Not stopped: this object still owns the worker, which has nothing left to do.
                Finish(shared);
                // The run is already forgotten here, so the callback finds the state idle and can
                // start another run.
                if (finished) finished(ok);
            });
        });
    } catch (const std::system_error&) {
        // No thread to be had: nothing runs.
        m_shared.reset();
        g_nRunState = kIdle;
        return false;
    }
    return true;
}

void CFlightRun::Finish(const std::shared_ptr<Shared>& shared) {
    if (m_worker.joinable()) m_worker.join();
    if (m_shared == shared) m_shared.reset();
    g_nRunState = kIdle;
}

bool CFlightRun::StartPreview(float duration, ShowFrame show, Finished finished) {
    m_filmPath.clear();
    return Start(
        kPreview,
        [duration, show = std::move(show)](const std::shared_ptr<Shared>& shared) {
            PreviewBody(shared, duration, show);
            return true;
        },
        std::move(finished));
}

bool CFlightRun::StartExport(float duration, std::unique_ptr<CAviWriter> writer, ShowFrame show, Finished finished) {
    // Tested before m_filmPath is assigned, since Stop still needs the path of an export in
    // progress.
    if (!writer || IsRunning()) return false;
    m_filmPath = std::filesystem::path(writer->GetFileName().utf8_string());
    // A std::function must be copyable, so the writer moves into a shared pointer that the lambda
    // can hold.
    std::shared_ptr<CAviWriter> film(std::move(writer));
    return Start(
        kExport,
        [duration, film, show = std::move(show)](const std::shared_ptr<Shared>& shared) {
            return ExportBody(shared, duration, *film, show);
        },
        std::move(finished));
}

void CFlightRun::Stop() {
    if (!m_worker.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->changed.notify_all();
    }
    // The lock is released by now, as the worker needs the mutex to wake from its wait.
    m_worker.join();
    // The worker may have completed the film before it heard of the stop.
    if (m_shared->filmWritten) {
        // The error code form does not throw when the file cannot be removed, which matters
        // because the destructor calls Stop.
        std::error_code ec;
        std::filesystem::remove(m_filmPath, ec);
    }
    m_shared.reset();
    g_nRunState = kIdle;
}
