// "Ustawienia siatki": the grid's spacing along X and Y (one of four fixed steps or a free
// one), whether it is rectangular (a square grid takes the X spacing for Y), its rotation and
// the radius within which the cursor snaps to a grid point. A free spacing may be at most half
// the plot's side, and the radius at most half the smaller spacing.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include <map>

class CVerdelDoc;
class wxTextCtrl;

class CGridSettingsDlg : public wxDialog {
public:
    enum ControlId {
        kRadius = 1189,
        kX0125 = 1191,
        kX025 = 1194,
        kX05 = 1196,
        kX1 = 1199,
        kXFree = 1202,
        kXSpacing = 1204,
        kRotation = 1206,
        kRotationOn = 1208,
        kY0125 = 1210,
        kRectangular = 1212,
        kY025 = 1214,
        kY05 = 1217,
        kY1 = 1220,
        kYFree = 1222,
        kYSpacing = 1226,
    };
    static constexpr int kFreeChoice = 4;
    static constexpr float kMinRadius = 1.0f;
    static constexpr float kMaxRadius = 1000.0f;
    static constexpr float kMaxSpacing = 500.0f;
    static constexpr float kMaxRotation = 180.0f;

    struct Settings {
        bool rectangular = false;
        bool rotation = false;
        int xChoice = 3;
        int yChoice = 3;
        float radius = 0.0f;  // centimetres
        float x = 1.0f;       // metres
        float y = 1.0f;
        float angle = 0.0f;   // degrees
    };

    explicit CGridSettingsDlg(wxWindow* parent);

    // The plot whose sides bound a free spacing; before the dialog runs.
    void SetDocument(const CVerdelDoc* doc);
    void SetPlotSize(float width, float length) {
        m_fPlotWidth = width;
        m_fPlotLength = length;
    }

    // The choice of a spacing: its fixed step by exact comparison, else the free one.
    static int ChoiceOf(float spacing);
    static float StepOf(int choice);
    static wxString SpacingMessage(float limit);
    static wxString RadiusMessage(float largest);
    // The rules of OK after the fields were read: a free spacing beyond half its side, then a
    // radius beyond half the smaller spacing, give their message (the dialog stays open); a
    // square grid takes Y from X. Empty when the settings may be taken; `field` is then the
    // control the message is about.
    static wxString CheckSettings(Settings& settings, float plotWidth, float plotLength, int* field = nullptr);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // A spacing edit losing the focus: beyond half its side it shows the message and takes
    // its value back (a square grid's Y follows X).
    void OnSpacingFocusLost(bool x);
    // The radios and checks, as the user's click runs them.
    void Click(int id);
    wxWindow* GetControl(int id) const;

    Settings m_settings;

private:
    void BuildControls();
    wxTextCtrl* Edit(int id) const;
    void EnableControls();
    // A radio of X or Y chosen.
    void ChooseSpacing(bool x, int choice);
    void ShowSpacing(bool x);
    // A field out of its range: the range message, the focus on it.
    bool Refuse(int id, const wxString& message);

    float m_fPlotWidth = 50.0f;
    float m_fPlotLength = 50.0f;
    std::map<int, wxWindow*> m_controls;
};
