// "Mur" or "Żywopłot": the picture, height, thickness and absolute height of a wall or hedge.
// Preset the members, ShowModal, read them after OK; EditProperties does it for a wall of the
// plan with its undo step.
#pragma once

#include "planview/CHardscapeDlg.h"

class CNumEdit;
class CVerdelDoc;
class CWall;
class wxCheckBox;

class CWallDlg : public CHardscapeDlg {
public:
    enum ControlId { kHeight = 1058, kThickness = 1060, kAbsoluteHeight = 1061, kList = 1100, kPreview = 1143,
                     kMode = 1225 };

    // `type`: kTypeWall or kTypeHedge; `mode` 1 stands the wall at the absolute height.
    CWallDlg(wxWindow* parent, int type, const wxString& texture, float height, float thickness, float absoluteHeight,
             int mode);

    static bool EditProperties(wxWindow* parent, CVerdelDoc& doc, CWall& wall);

    bool TransferDataFromWindow() override;

    int m_nType;
    float m_fHeight;
    float m_fThickness;
    float m_fAbsoluteHeight;
    int m_nMode;

private:
    CNumEdit* m_pHeight;
    CNumEdit* m_pThickness;
    CNumEdit* m_pAbsoluteHeight;
    wxCheckBox* m_pMode;
};
