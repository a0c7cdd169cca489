#include "controls/CNumEdit.h"

#include "controls/NumEditFilter.h"

CNumEdit::CNumEdit(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxTextCtrl(parent, id, value, pos, size, style) {
    Bind(wxEVT_CHAR, &CNumEdit::OnChar, this);
    Bind(wxEVT_TEXT, &CNumEdit::OnUpdate, this);
}

void CNumEdit::OnChar(wxKeyEvent& event) {
    // Character events here also carry cursor keys, Delete, Tab, Enter and Esc: they must go
    // on, or editing and dialog navigation stop working.
    const int code = event.GetKeyCode();
    const wxChar uc = event.GetUnicodeKey();
    if (uc == WXK_NONE || code == WXK_TAB || code == WXK_RETURN || code == WXK_ESCAPE ||
        code == WXK_DELETE || code == WXK_BACK) {
        event.Skip();
        return;
    }
    if (event.ControlDown() || event.AltDown() || code < 32) return;  // Ctrl+C, Ctrl+V ...
    long from = 0, to = 0;
    GetSelection(&from, &to);
    if (numedit::AcceptChar(GetValue(), from, to, uc)) event.Skip();
}

void CNumEdit::OnUpdate(wxCommandEvent& event) {
    const wxString text = GetValue();
    const wxString fixed = numedit::FixComma(text);
    if (fixed != text) {
        long from = 0, to = 0;
        GetSelection(&from, &to);
        ChangeValue(fixed);  // sends no second event
        SetSelection(from, to);
        ShowPosition(to);
    }
    event.Skip();
}
