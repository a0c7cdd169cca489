// The properties of a placed model: its width, height and depth, a scale that multiplies them,
// its height above the terrain and its turn. A photo has no depth to edit.
#pragma once

#include <wx/dialog.h>

class CNumEdit;
class wxFlexGridSizer;

class CObjectTransformDlg : public wxDialog {
public:
    enum : int { kElevation = 1031, kWidth = 1029, kHeight = 1030, kDepth = 1098, kScale = 1221, kRotation = 1224 };

    CObjectTransformDlg(wxWindow* parent, bool photo, float width, float height, float depth, float elevation,
                        int rotation);

    float m_fWidth;
    float m_fHeight;
    float m_fElevation;
    float m_fDepth;
    float m_fScale = 1.0f;
    int m_nRotation;
    bool m_bPhoto;

    // What leaving the scale field does: the data read, the three dimensions multiplied.
    void ApplyScale();

private:
    CNumEdit* AddField(wxWindow* parent, wxFlexGridSizer* grid, int id, const char* label, float* value, float low,
                       float high, int digits);
};
