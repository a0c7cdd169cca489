/*
 * Edits the keys and timing of one camera path in its own window and flies the 3D view's camera
 * along it, as a preview or into an AVI film. Starting a flight takes the typed values into
 * m_path, fits the keys to the total time and hands m_run a duration and callbacks. The run then
 * asks ShowFrame for one moment after another, and EvaluatePath poses the camera and renders. The
 * path, not the window, holds the state, so the window can be closed and reopened on it. Keys
 * cannot be added or cleared while a flight runs.
 */
#include "view3d/CCameraPathDlg.h"

#include "view3d/C3DWindow.h"
#include "view3d/CCameraPathWnd.h"
#include "view3d/CKeyframeStrip.h"

#include "platform/avi/CompressionDialog.h"
#include "platform/d3dx/D3DXTypes.h"
#include "platform/resources/ImageHandlers.h"
#include "platform/shell/Shell.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cmath>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

const char* const kFilmFilter = "pliki AVI (*.avi)|*.avi|Wszystkie pliki (*.*)|*.*";
const char* const kDefaultFilm = "film.avi";

// %g keeps six significant digits and drops trailing zeros: 10.0 shows as "10", 12.34567 as
// "12.3457". TakeValues reads that text back, so the rounded number is what the path then gets.
wxString FieldText(float value) { return wxString::FromUTF8(text::Format("%g", double(value))); }

// The field's number, or false. A decimal comma is read as a point.
bool ReadField(const wxTextCtrl& field, float& value) {
    wxString input = field.GetValue();
    input.Trim(true).Trim(false);
    input.Replace(",", ".");
    if (input.empty()) return false;
    float parsed = 0.0f;
    // NaN has to be refused here: it compares false with both limits in TakeValues and would pass
    // as in range. `value` is written only on success.
    if (!text::ParseFloat(input.utf8_string(), parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// Saving asks before overwriting; opening wants an existing file.
bool ChooseFilm(wxWindow* parent, bool save, const wxString& folder, wxString& path) {
    wxFileDialog dialog(parent, wxString(), folder, kDefaultFilm, kFilmFilter,
                        save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return false;
    path = dialog.GetPath();
    return true;
}

}  // namespace

// The film chooser, player and compression dialog are held as replaceable functions; Generate and
// Play check them for being empty before calling.
CCameraPathDlg::CCameraPathDlg()
    : m_chooseFilm(&ChooseFilm),
      m_openFilm([](const wxString& path) { shell::OpenDocument(path); }),
      m_chooseCompression(&avi::ChooseCompression) {}

// Stops a flight before the members go, since the run's callbacks capture `this`.
CCameraPathDlg::~CCameraPathDlg() { DestroyWindow(); }

void CCameraPathDlg::Set3DWindow(C3DWindow* window) { m_p3DWindow = window; }

// With the window already open this only switches the 3D view and raises it. A new window is
// filled from m_path before it is shown.
void CCameraPathDlg::Open(wxWindow* parent, C3DWindow* window) {
    m_p3DWindow = window;
    if (!IsCreated()) {
        m_pWindow = new CCameraPathWnd(parent, *this);
        m_pWindow->SetInterpolation(m_path.m_nInterpolation);
        ShowValues();
        ShowKeys();
        m_pWindow->Show();
    }
    m_pWindow->Raise();
}

void CCameraPathDlg::DestroyWindow() {
    m_run.Stop();
    if (CCameraPathWnd* window = m_pWindow.get()) {
        // Cleared before Destroy, so that code reached from there finds no window to touch.
        m_pWindow = nullptr;
        window->Destroy();
    }
}

// Places the camera in scene coordinates at time `t` and renders at once. Without a running view,
// or when the path yields no pose, the picture stays as it was.
void CCameraPathDlg::EvaluatePath(float t) {
    CCameraPath::Pose pose;
    C3DWindow* view = m_p3DWindow.get();
    if (!view || !view->IsRunning() || !m_path.Evaluate(t, pose)) return;
    const rm::FramePtr& camera = view->Manager().GetCamera();
    const rm::FramePtr& scene = view->Manager().GetScene();
    if (!camera) return;
    camera->SetQuaternion(scene, ToRmQuaternion(pose.orientation));
    camera->SetPosition(scene, pose.position.x, pose.position.y, pose.position.z);
    view->Render(0.0f);
}

// Takes both fields or neither: they are read into locals and stored only once both have passed,
// so a bad step cannot leave a new total time behind. Without a window the path's own values stand
// and the answer is true.
bool CCameraPathDlg::TakeValues() {
    CCameraPathWnd* window = m_pWindow.get();
    if (!window) return true;
    struct Field {
        wxTextCtrl* control;
        float low, high;
        float* target;
    };
    float total = m_path.m_fTotalTime, step = m_path.m_fStep;
    const Field fields[] = {{window->TotalTimeField(), CCameraPath::kTotalTimeMin, CCameraPath::kTotalTimeMax, &total},
                            {window->StepField(), CCameraPath::kStepMin, CCameraPath::kStepMax, &step}};
    for (const Field& field : fields) {
        float value = 0.0f;
        const bool read = ReadField(*field.control, value);
        // Both limits are themselves allowed.
        if (!read || value < field.low || value > field.high) {
            ui::ShowMessage(read ? wxString::Format(U("Wprowadź liczbę z zakresu od %s do %s."), FieldText(field.low),
                                                    FieldText(field.high))
                                 : U("Wprowadź liczbę."),
                            wxString(), wxOK | wxICON_EXCLAMATION, window);
            field.control->SetFocus();
            field.control->SelectAll();
            return false;
        }
        *field.target = value;
    }
    m_path.m_fTotalTime = total;
    m_path.m_fStep = step;
    return true;
}

void CCameraPathDlg::ShowValues() {
    if (CCameraPathWnd* window = m_pWindow.get()) {
        // ChangeValue, unlike SetValue, sends no text event.
        window->TotalTimeField()->ChangeValue(FieldText(m_path.m_fTotalTime));
        window->StepField()->ChangeValue(FieldText(m_path.m_fStep));
    }
}

void CCameraPathDlg::ShowKeys() {
    if (CCameraPathWnd* window = m_pWindow.get()) {
        // An empty path gives the strip a length of 1 instead of its own duration.
        window->Strip()->SetKeys(&m_path.Keys(), m_path.IsEmpty() ? 1.0f : m_path.m_fDuration);
        window->Strip()->SetEditable(!IsRunning());
    }
}

void CCameraPathDlg::AddKey() {
    // The keys stay as they are while a flight runs.
    if (IsRunning() || !TakeValues()) return;
    C3DWindow* view = m_p3DWindow.get();
    if (!view || !view->Manager().GetCamera()) return;
    const rm::FramePtr& camera = view->Manager().GetCamera();
    const rm::FramePtr& scene = view->Manager().GetScene();
    rm::Vector direction, up;
    camera->GetOrientation(scene, direction, up);
    m_path.AddKey(camera->GetPosition(scene), direction);
    ShowKeys();
    ShowValues();
}

void CCameraPathDlg::ClearKeys() {
    if (IsRunning()) return;
    m_path.Clear();
    ShowKeys();
    ShowValues();
}

void CCameraPathDlg::FitKeysForRun() {
    m_path.FitToTotalTime();
    // The slider counts in percent, as ShowSliderPosition expects.
    if (CCameraPathWnd* window = m_pWindow.get()) window->Slider()->SetRange(0, 100);
    ShowKeys();
}

void CCameraPathDlg::OnRunChanged() {
    if (CCameraPathWnd* window = m_pWindow.get()) window->Strip()->SetEditable(!IsRunning());
}

// One step of a flight; false when the view is gone or there is no device to read. EvaluatePath
// has already rendered, so the picture read afterwards shows this pose. A null `picture` means the
// frame is only shown.
bool CCameraPathDlg::ShowFrame(float t, int slider, wxImage* picture) {
    C3DWindow* view = m_p3DWindow.get();
    if (!view || !view->IsRunning()) return false;
    EvaluatePath(t);
    if (CCameraPathWnd* window = m_pWindow.get()) window->Slider()->SetValue(slider);
    if (picture) {
        const rm::DevicePtr& device = view->Manager().GetDevice();
        if (!device) return false;
        *picture = device->ReadImage();
    }
    return true;
}

void CCameraPathDlg::Preview() {
    // The run state is asked of the class as well as of this dialog, so a flight started elsewhere
    // also blocks this one.
    if (IsRunning() || CFlightRun::GetRunState() != CFlightRun::kIdle || !TakeValues()) return;
    FitKeysForRun();
    if (CCameraPathWnd* window = m_pWindow.get()) window->Raise();
    m_run.StartPreview(
        m_path.m_fDuration, [this](float t, int slider, wxImage* picture) { return ShowFrame(t, slider, picture); },
        [this](bool) {
            if (CCameraPathWnd* window = m_pWindow.get()) window->Slider()->SetValue(100);
            OnRunChanged();
        });
    // FitKeysForRun left the strip editable, as nothing was running yet; this locks it now.
    OnRunChanged();
}

void CCameraPathDlg::Generate() {
    if (IsRunning() || CFlightRun::GetRunState() != CFlightRun::kIdle) return;
    if (!TakeValues()) return;
    if (!HasFlight()) {
        ui::ShowMessage(U("Do wygenerowania filmu potrzebne są co najmniej dwa węzły."), wxString(),
                        wxOK | wxICON_EXCLAMATION, m_pWindow.get());
        return;
    }
    FitKeysForRun();
    wxString path;
    if (!m_chooseFilm || !m_chooseFilm(m_pWindow.get(), true, m_strLastFilmFolder, path)) return;
    // "garden" becomes "garden.avi"; a name with another extension keeps it.
    if (wxFileName(path).GetExt().empty()) path += ".avi";
    m_strLastFilmFolder = wxFileName(path).GetPath();
    // A film with frames is written in the compression the user picks now; cancelling is a
    // failed export.
    avi::Compression compression = m_compression;
    if (CCameraPath::FrameCount(m_path.m_fDuration) > 0) {
        if (!m_chooseCompression || !m_chooseCompression(m_pWindow.get(), compression)) {
            m_strFilmPath = path;
            OnExportFinished(false);
            return;
        }
        m_compression = compression;
    }
    StartExport(path, compression);
}

bool CCameraPathDlg::StartExport(const wxString& path, const avi::Compression& compression) {
    // Checked again because this can be called without going through Generate.
    if (IsRunning() || CFlightRun::GetRunState() != CFlightRun::kIdle || !HasFlight()) return false;
    FitKeysForRun();
    m_strFilmPath = path;
    resources::EnsureImageHandlers();
    const bool started = m_run.StartExport(
        m_path.m_fDuration, std::make_unique<CAviWriter>(path, -1, -1, compression),
        [this](float t, int slider, wxImage* picture) { return ShowFrame(t, slider, picture); },
        [this](bool ok) { OnExportFinished(ok); });
    // Needed after a failed start too: the strip follows IsRunning, not `started`.
    OnRunChanged();
    return started;
}

void CCameraPathDlg::OnExportFinished(bool ok) {
    // Comes before the message, which holds this function up until it is closed.
    OnRunChanged();
    if (ok) {
        ui::ShowMessage(U("Przygotowanie pliku avi zakończone pomyślnie."), wxString(), wxOK | wxICON_INFORMATION,
                        m_pWindow.get());
        if (m_openFilm) m_openFilm(m_strFilmPath);
    } else {
        ui::ShowMessage(U("Wystąpił błąd podczas zapisu pliku avi."), wxString(), wxOK | wxICON_EXCLAMATION,
                        m_pWindow.get());
    }
}

void CCameraPathDlg::StopRun() {
    m_run.Stop();
    OnRunChanged();
}

// Needs no path or 3D view. It opens in the folder of the last generated film but does not change
// it.
void CCameraPathDlg::Play() {
    wxString path;
    if (m_chooseFilm && m_chooseFilm(m_pWindow.get(), false, m_strLastFilmFolder, path) && m_openFilm) m_openFilm(path);
}

void CCameraPathDlg::ShowSliderPosition(int position, bool released) {
    if (IsRunning()) return;
    // The percentage is of the keys' duration once released, of the total time while dragging.
    // With a total of 20 and a duration of 10, position 50 gives 10 while dragging and 5 on
    // release.
    EvaluatePath(float(position) * (released ? m_path.m_fDuration : m_path.m_fTotalTime) / 100.0f);
}
