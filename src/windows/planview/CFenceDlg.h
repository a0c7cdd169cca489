// "Płot": the picture, height and absolute height of a fence. Preset the members, ShowModal,
// read them after OK; EditProperties does it for a fence of the plan with its undo step.
#pragma once

#include "planview/CHardscapeDlg.h"

class CFence;
class CNumEdit;
class CVerdelDoc;
class wxCheckBox;

class CFenceDlg : public CHardscapeDlg {
public:
    enum ControlId { kList = 1057, kHeight = 1058, kPreview = 1141, kAbsoluteHeight = 1229, kMode = 1230 };

    CFenceDlg(wxWindow* parent, const wxString& texture, float height, float absoluteHeight, int mode);

    static bool EditProperties(wxWindow* parent, CVerdelDoc& doc, CFence& fence);

    bool TransferDataFromWindow() override;

    float m_fHeight;
    float m_fAbsoluteHeight;
    int m_nMode;

private:
    CNumEdit* m_pHeight;
    CNumEdit* m_pAbsoluteHeight;
    wxCheckBox* m_pMode;
};
