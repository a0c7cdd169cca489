/*
 * Builds a column of check boxes from a layout and copies their states to and from m_nFlags. Boxes
 * are created in flag order, whether framed by a group or not, so the position in m_boxes is the
 * flag number. wxDialog calls the two transfer methods, one when the dialog opens and the other on
 * OK.
 */
#include "plants/CAttributeFilterDlg.h"

#include "controls/OkCancelButtons.h"
#include "resources/CommandIds.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

// The box ids in flag order, the same in every filter.
constexpr int kBoxIds[kMaxCriterionLevels] = {
    ids::IDC_FILTER_BOX1,  ids::IDC_FILTER_BOX2,  ids::IDC_FILTER_BOX3,  ids::IDC_FILTER_BOX4,
    ids::IDC_FILTER_BOX5,  ids::IDC_FILTER_BOX6,  ids::IDC_FILTER_BOX7,  ids::IDC_FILTER_BOX8,
    ids::IDC_FILTER_BOX9,  ids::IDC_FILTER_BOX10, ids::IDC_FILTER_BOX11, ids::IDC_FILTER_BOX12,
    ids::IDC_FILTER_BOX13, ids::IDC_FILTER_BOX14, ids::IDC_FILTER_BOX15};

const FilterBoxGroup* GroupStartingAt(const AttributeFilterLayout& layout, int box) {
    for (const FilterBoxGroup& group : layout.groups)
        if (group.first == box) return &group;
    return nullptr;
}

}  // namespace

CAttributeFilterDlg::CAttributeFilterDlg(wxWindow* parent, const AttributeFilterLayout& layout)
    : wxDialog(parent, layout.resourceId, layout.title) {
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    // Labels beyond the number of box ids are left out.
    const int count = std::min<int>(static_cast<int>(layout.labels.size()), kMaxCriterionLevels);
    for (int i = 0; i < count;) {
        if (const FilterBoxGroup* group = GroupStartingAt(layout, i)) {
            auto* framed = new wxStaticBoxSizer(wxVERTICAL, this, group->title);
            // Only this loop moves i past a group, so a group needs last >= first; one reaching
            // beyond the labels ends with them.
            for (; i <= group->last && i < count; ++i) {
                m_boxes.push_back(new wxCheckBox(framed->GetStaticBox(), kBoxIds[i], layout.labels[i]));
                framed->Add(m_boxes.back(), 0, wxALL, 3);
            }
            boxes->Add(framed, 0, wxEXPAND | wxBOTTOM, 6);
        } else {
            m_boxes.push_back(new wxCheckBox(this, kBoxIds[i], layout.labels[i]));
            boxes->Add(m_boxes.back(), 0, wxALL, 3);
            ++i;
        }
    }

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(boxes, 1, wxEXPAND | wxALL, 10);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

bool CAttributeFilterDlg::TransferDataToWindow() {
    // Any non-zero flag shows as a tick and comes back as 1; flags without a box keep their value.
    for (int i = 0; i < FlagCount(); ++i) m_boxes[i]->SetValue(m_nFlags[i] != 0);
    return true;
}

bool CAttributeFilterDlg::TransferDataFromWindow() {
    for (int i = 0; i < FlagCount(); ++i) m_nFlags[i] = m_boxes[i]->GetValue() ? 1 : 0;
    return true;
}
