// One run of the camera flight in a worker thread: a preview in real time or an export into a
// film. The worker keeps the clock, asks for each frame and, for a film, compresses and
// writes it; the frame itself (camera placed, scene rendered, picture read back) is made on
// the user-interface thread, which alone owns the GL context: the worker hands it the request
// and waits for it. Only one run exists at a time in the process.
//
// A run ends by itself or by Stop, which asks the worker to end between frames and waits for
// it; a stopped export leaves no film.
#pragma once

#include "scene3d/CAviWriter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

class wxImage;

class CFlightRun {
public:
    enum RunState { kIdle = 0, kPreview = 1, kExport = 2 };
    // The process-wide run state.
    static int GetRunState();

    // Runs a call on the user-interface thread later; the default posts it to the application.
    using Dispatcher = std::function<void(std::function<void()>)>;
    // On the user-interface thread: the camera where the flight is at `t`, the slider at
    // `slider` (0 .. 100), one frame rendered and, for an export, read into `picture`. False
    // when no frame can be made (the 3D view went): the run ends.
    using ShowFrame = std::function<bool(float t, int slider, wxImage* picture)>;
    // On the user-interface thread when a run ended by itself; for an export `ok` tells
    // whether the film is complete and in place (always true for a preview).
    using Finished = std::function<void(bool ok)>;

    explicit CFlightRun(Dispatcher dispatch = {});
    // Stops a run that is still going.
    ~CFlightRun();
    CFlightRun(const CFlightRun&) = delete;
    CFlightRun& operator=(const CFlightRun&) = delete;

    // Each false (and nothing started) while any run exists.
    bool StartPreview(float duration, ShowFrame show, Finished finished);
    // Frames at 0, 0.05, 0.10 ... below the duration into `writer`.
    bool StartExport(float duration, std::unique_ptr<CAviWriter> writer, ShowFrame show, Finished finished);
    void Stop();
    bool IsRunning() const { return m_worker.joinable(); }

private:
    struct Shared;
    using Body = std::function<bool(const std::shared_ptr<Shared>&)>;
    bool Start(int state, Body body, Finished finished);
    // From the worker: `call` run on the user-interface thread; false when the run was
    // stopped first.
    static bool OnUiThread(const std::shared_ptr<Shared>& shared, const std::function<void()>& call);
    static void PreviewBody(const std::shared_ptr<Shared>& shared, float duration, const ShowFrame& show);
    static bool ExportBody(const std::shared_ptr<Shared>& shared, float duration, CAviWriter& writer,
                           const ShowFrame& show);
    // The worker joined and the run forgotten, once it ended by itself.
    void Finish(const std::shared_ptr<Shared>& shared);

    Dispatcher m_dispatch;
    std::shared_ptr<Shared> m_shared;  // of the current run
    std::thread m_worker;
    std::filesystem::path m_filmPath;  // of the current export
};
