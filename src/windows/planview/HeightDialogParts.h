// What the two height dialogs share: a height field in centimetres, the slope slider between
// its "strome" and "łagodne" ends, and the reading of a whole number held to a range.
#pragma once

#include <wx/string.h>

class CNumEdit;
class wxFlexGridSizer;
class wxSizer;
class wxSlider;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

namespace heightdialog {

// Heights of points are centimetres relative to the base level.
constexpr int kMinHeight = -300;
constexpr int kMaxHeight = 700;

// A row "label [field] cm" of a three-column grid.
CNumEdit* AddHeightRow(wxWindow* dialog, wxFlexGridSizer* grid, int id, const wxString& label);
// The slider (range 5 to 100) in its box "Rodzaj zbocza"; more controls of the box are made
// as children of `box`'s static box.
wxSlider* AddSlopeSlider(wxWindow* dialog, wxSizer* column, int id, wxStaticBoxSizer** box = nullptr);
// The OK and Cancel row closing the dialog.
void Finish(wxWindow* dialog, wxSizer* column);

// True and `value` when the field holds a whole number from low to high; otherwise the range
// message, the field takes the focus and `value` stays.
bool ReadField(wxWindow* dialog, wxTextCtrl* field, int low, int high, int& value);
void ShowField(wxTextCtrl* field, int value);

}  // namespace heightdialog
