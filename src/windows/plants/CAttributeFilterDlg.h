// The level filters of the plant search: one check box per level of an attribute, exchanged
// with an array of flags (box i <-> flag i, ticked = 1). The named filters differ only in
// their title, box labels and group boxes.
#pragma once

#include "catalogue/PlantSearchCriteria.h"

#include <wx/dialog.h>

#include <vector>

class wxCheckBox;

// Boxes first..last (counted from 0) sit together in a group box with this title.
struct FilterBoxGroup {
    const wchar_t* title;
    int first;
    int last;
};

struct AttributeFilterLayout {
    int resourceId;  // the dialog's window id
    const wchar_t* title;
    std::vector<const wchar_t*> labels;  // in flag order
    std::vector<FilterBoxGroup> groups;
};

class CAttributeFilterDlg : public wxDialog {
public:
    // Set by the opener before ShowModal, read back after wxID_OK.
    LevelFlags m_nFlags{};

    int FlagCount() const { return static_cast<int>(m_boxes.size()); }
    wxCheckBox* Box(int flag) const { return m_boxes[flag]; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

protected:
    CAttributeFilterDlg(wxWindow* parent, const AttributeFilterLayout& layout);

private:
    std::vector<wxCheckBox*> m_boxes;
};
