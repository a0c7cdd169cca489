// The floating dialog window of the 3D host: resizable, with caption and system menu, no
// controls of its own. Its close box only hides it; its first paint has the host make the 3D
// view inside it.
#pragma once

#include <wx/dialog.h>

class C3DHostDlg;

class C3DHostWindow : public wxDialog {
public:
    C3DHostWindow(wxWindow* owner, C3DHostDlg& host, const wxRect& screenRect);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);

    C3DHostDlg& m_host;
    wxPoint m_place;
    bool m_bFirstPaint = true;
};
