// A text label on the plan: one line of text whose top-left corner stands at a point relative
// to the plot centre. Its drawing comes with the plan view.
#pragma once

#include <wx/string.h>

class CVerdelDoc;

class CPlanLabel {
public:
    // A new label takes the next label id; undo gives a restored label its old id back, so
    // older steps that name the label reach it again.
    explicit CPlanLabel(CVerdelDoc* doc, int id = 0);
    virtual ~CPlanLabel() = default;

    int GetId() const { return m_nId; }
    void SetPosition(float x, float y);
    // Strictly inside the box the last drawing measured (never hit before the first draw).
    bool HitTest(float x, float y) const;

    wxString m_strText;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fRight = 1.0f;   // box edges in metres, updated by every draw
    float m_fBottom = 1.0f;
    CVerdelDoc* m_pDoc;

private:
    int m_nId;
};
