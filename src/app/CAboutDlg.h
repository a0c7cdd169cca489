// The "Info" box: one picture with a close box and two links drawn into it.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);

    static const wxRect kPicture;
    static const wxRect kCloseBox;
    static const wxRect kWebLink;
    static const wxRect kMailLink;

private:
    static wxBitmap MakePicture();
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    wxBitmap m_bitmap;
};
