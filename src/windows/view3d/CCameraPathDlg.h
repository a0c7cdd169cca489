// The camera fly-through ("Animacja"): key frames recorded from the 3D view's camera, shown
// on a time strip, flown through as a preview and written into an AVI film that the desktop
// then opens. The object lives as long as its owner (the plan view) and keeps the keys, the
// timing and the last film folder; its modeless window (CCameraPathWnd) is made by Open and
// destroyed by its close box, which also stops a run.
#pragma once

#include "scene3d/CCameraPath.h"
#include "scene3d/CFlightRun.h"

#include "platform/avi/FrameEncoder.h"

#include <wx/string.h>
#include <wx/weakref.h>

#include <functional>

class C3DWindow;
class CCameraPathWnd;
class wxWindow;

class CCameraPathDlg {
public:
    static constexpr int kTemplateId = 295;

    CCameraPathDlg();
    ~CCameraPathDlg();
    CCameraPathDlg(const CCameraPathDlg&) = delete;
    CCameraPathDlg& operator=(const CCameraPathDlg&) = delete;

    // The owner's command: the window made unless it exists, then shown in front; it flies
    // the camera of `window`.
    void Open(wxWindow* parent, C3DWindow* window);
    bool IsCreated() const { return m_pWindow.get() != nullptr; }
    CCameraPathWnd* GetWindow() const { return m_pWindow.get(); }
    // The run stopped and the window destroyed (the close box, or the owner's reset).
    void DestroyWindow();
    void Set3DWindow(C3DWindow* window);

    // The camera where the path is at `t`, one frame rendered.
    void EvaluatePath(float t);

    // The window's buttons.
    void AddKey();
    void ClearKeys();
    void SetInterpolation(int interpolation) { m_path.m_nInterpolation = interpolation; }
    void Preview();
    // Asks for the film's name and compression, then starts the export; a path of fewer than
    // two keys is no flight, and is refused with a message.
    void Generate();
    void StopRun();
    void Play();
    // The slider let go, or moved, while nothing runs: the path shown at that position of
    // the duration (released) or of the total time (moved).
    void ShowSliderPosition(int position, bool released);

    // The export without its dialogs: the keys fitted to the total time, the film written to
    // `path` with `compression`. False when a run exists or the path has fewer than two keys.
    bool StartExport(const wxString& path, const avi::Compression& compression);
    bool HasFlight() const { return m_path.Keys().size() >= 2; }

    // What the window's fields show; Take reads them back (false after a range message).
    bool TakeValues();
    void ShowValues();

    CCameraPath& Path() { return m_path; }
    const wxString& GetFilmPath() const { return m_strFilmPath; }
    const wxString& GetLastFilmFolder() const { return m_strLastFilmFolder; }
    bool IsRunning() const { return m_run.IsRunning(); }

    // Hooks for the film's file dialog, the desktop's player and the compression question
    // (tests answer them). The chooser starts in `folder` with the default name; false when
    // cancelled.
    using FilmChooser = std::function<bool(wxWindow* parent, bool save, const wxString& folder, wxString& path)>;
    void SetFilmChooser(FilmChooser chooser) { m_chooseFilm = std::move(chooser); }
    using FilmOpener = std::function<void(const wxString& path)>;
    void SetFilmOpener(FilmOpener opener) { m_openFilm = std::move(opener); }
    using CompressionChooser = std::function<bool(wxWindow* parent, avi::Compression& compression)>;
    void SetCompressionChooser(CompressionChooser chooser) { m_chooseCompression = std::move(chooser); }

private:
    // Run on the user-interface thread for the worker.
    bool ShowFrame(float t, int slider, wxImage* picture);
    void FitKeysForRun();
    void ShowKeys();
    void OnExportFinished(bool ok);
    void OnRunChanged();

    CCameraPath m_path;
    wxString m_strFilmPath;
    wxString m_strLastFilmFolder;
    avi::Compression m_compression;
    wxWeakRef<C3DWindow> m_p3DWindow;
    wxWeakRef<CCameraPathWnd> m_pWindow;
    CFlightRun m_run;
    FilmChooser m_chooseFilm;
    FilmOpener m_openFilm;
    CompressionChooser m_chooseCompression;
};
