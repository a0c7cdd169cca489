// "Pory roku": the month on a round dial with the twelve month names around it. Dragging the
// dial into another quarter of the year previews that season in 3D through the caller's hook,
// at most every half second; within a quarter the caller applies the month after OK.
//
// Use: preset m_nPosition (5 x the month), SetPreview, ShowModal; after OK the month is
// Month(); after Cancel the caller puts back the month it had.
#pragma once

#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/timer.h>

#include <functional>

class CRoundSliderCtrl;
class wxGenericStaticText;

class CSeasonsDlg : public wxDialog {
public:
    enum ControlId { kDial = 1166, kTimerId = 101 };
    static constexpr int kPreviewMilliseconds = 500;

    // Shows a month in 3D (the document's month, the ground, the plants and a frame).
    using Preview = std::function<void(int month)>;

    explicit CSeasonsDlg(wxWindow* parent);
    ~CSeasonsDlg() override;

    // The season command: the dial at `month`, previews through `preview`; true and the
    // chosen month after OK (the caller then applies it, or puts its month back after Cancel).
    static bool Choose(wxWindow* parent, int& month, Preview preview);

    void SetPreview(Preview preview) { m_preview = std::move(preview); }
    int Month() const;

    // The handlers, also for tests.
    void OnDialScroll();
    void OnLabelClick(int labelId);
    void OnPreviewTimer();

    CRoundSliderCtrl* Dial() const { return m_pDial; }
    wxGenericStaticText* Label(int labelId) const;
    int BoldLabelId() const { return m_nBoldLabel; }
    bool IsPreviewPending() const { return m_bPending; }

    int m_nPosition = 35;  // 1 .. 60

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void MarkLabel(int labelId);
    void NotePosition(int position);

    Preview m_preview;
    CRoundSliderCtrl* m_pDial = nullptr;
    wxFont m_boldFont;
    wxFont m_normalFont;
    int m_nBoldLabel = 0;
    bool m_bPending = false;
    int m_nLastPreviewed = 0;
    bool m_bBusy = false;
    wxTimer m_timer;
};
