// "Droga": the pavement picture and the width of a road. Preset the members, ShowModal, read
// them after OK; EditProperties does it for a road of the plan with its undo step.
#pragma once

#include "planview/CHardscapeDlg.h"

class CNumEdit;
class CRoad;
class CVerdelDoc;

class CRoadDlg : public CHardscapeDlg {
public:
    enum ControlId { kList = 1056, kWidth = 1070, kPreview = 1142 };
    static constexpr float kMinWidth = 0.1f;
    static constexpr float kMaxWidth = 10.0f;

    CRoadDlg(wxWindow* parent, const wxString& texture, float width);

    // The road's properties in the dialog; after OK one undo step of kind 7 holds what they
    // were and the road is rebuilt with the new ones. False when cancelled.
    static bool EditProperties(wxWindow* parent, CVerdelDoc& doc, CRoad& road);

    bool TransferDataFromWindow() override;

    float m_fWidth;

private:
    CNumEdit* m_pWidth;
};
