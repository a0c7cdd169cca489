// "Symulacja wzrostu": the growth of the plants in percent of their full size, on a slider or
// as an animation from 0 to 100. Every change is applied at once through the caller's hook
// (the plan view's growth stage), so the garden follows the slider; the caller records the
// plants before and undoes them when the dialog is cancelled.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <vector>

class wxButton;
class wxSlider;
class wxTextCtrl;

class CGrowthSimulationDlg : public wxDialog {
public:
    enum ControlId { kSlider = 1100, kPercentField = 1096, kAnimate = 1099, kPicture = 1111 };
    static constexpr int kMin = 1;
    static constexpr int kMax = 100;
    static constexpr int kStart = 20;
    // A pause after each animation step, so the growth can be watched.
    static constexpr int kAnimationStepMilliseconds = 40;

    using ApplyStage = std::function<void(int percent)>;

    explicit CGrowthSimulationDlg(wxWindow* parent);

    // The growth command: the dialog applying every change through `apply`; true after OK.
    static bool Run(wxWindow* parent, ApplyStage apply);

    // The plan view's growth stage (may be left empty).
    void SetApplyStage(ApplyStage apply) { m_apply = std::move(apply); }

    bool TransferDataToWindow() override;
    // Refuses a percentage outside 1 .. 100 with the range message.
    bool TransferDataFromWindow() override;

    // 0, 5, 10 ... 100.
    static std::vector<int> AnimationSteps();

    // The handlers, also for tests.
    void OnSliderChanged();
    void OnSliderReleased();
    void RunAnimation();

    wxSlider* Slider() const { return m_pSlider; }
    wxTextCtrl* PercentField() const { return m_pField; }
    wxButton* AnimateButton() const { return m_pAnimate; }

    int m_nPercent = kStart;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void Apply(int percent);

    ApplyStage m_apply;
    wxSlider* m_pSlider;
    wxTextCtrl* m_pField;
    wxButton* m_pAnimate;
    int m_nApplied = -1;  // the percentage the garden shows now (-1: none applied yet)
};
