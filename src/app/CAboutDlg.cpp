/*
 * Shows a borderless window made of one picture, drawn once in the constructor and copied on every
 * paint. The close box and the two links are not controls: the same fixed rectangles place them in
 * the picture and test the mouse position, so moving one moves both. Pressing the button acts on
 * the area under it, and releasing it anywhere closes the dialog.
 */
#include "app/CAboutDlg.h"

#include "platform/shell/Shell.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

namespace {
const char* const kWebPage = "https://www.kolvane.example/hortivo";
const char* const kMail = "mailto:hortivo@kolvane.example";
}  // namespace

// Corners as given, right and bottom inclusive.
const wxRect CAboutDlg::kPicture(wxPoint(0, 0), wxPoint(650, 500));
// With both corners counted in, this is 10 pixels wide and 9 high.
const wxRect CAboutDlg::kCloseBox(wxPoint(586, 5), wxPoint(595, 13));
const wxRect CAboutDlg::kWebLink(wxPoint(170, 362), wxPoint(290, 380));
const wxRect CAboutDlg::kMailLink(wxPoint(362, 180), wxPoint(482, 193));

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Hortivo - wersja 3.0"), wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE),
      m_bitmap(MakePicture()) {
    // wxAutoBufferedPaintDC needs this style, which also stops the background being erased before
    // each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The client area equals the picture, so mouse positions can be compared with the rectangles
    // unconverted.
    SetClientSize(m_bitmap.GetWidth(), m_bitmap.GetHeight());
    CentreOnParent();
    Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
    Bind(wxEVT_MOTION, &CAboutDlg::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CAboutDlg::OnLeftUp, this);
}

wxBitmap CAboutDlg::MakePicture() {
    wxBitmap bmp(650, 500, 24);
    wxMemoryDC dc(bmp);
    dc.GradientFillLinear(wxRect(0, 0, 650, 500), wxColour(60, 130, 60), wxColour(190, 225, 150), wxSOUTH);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFontInfo(30).Bold());
    dc.DrawText("Hortivo", 40, 40);
    dc.SetFont(wxFontInfo(14));
    dc.DrawText(wxString::FromUTF8("wersja 3.0 — planowanie ogrodu"), 44, 95);
    dc.SetTextForeground(wxColour(20, 40, 110));
    dc.SetFont(wxFontInfo(10).Underlined());
    dc.DrawText("www.kolvane.example", kWebLink.GetLeft(), kWebLink.GetTop());
    dc.DrawText("hortivo@kolvane.example", kMailLink.GetLeft(), kMailLink.GetTop());
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(kCloseBox);
    dc.DrawLine(kCloseBox.GetTopLeft(), kCloseBox.GetBottomRight());
    dc.DrawLine(kCloseBox.GetTopRight(), kCloseBox.GetBottomLeft());
    // Releases the bitmap from the drawing context, as it must not be used elsewhere while
    // selected.
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

void CAboutDlg::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.DrawBitmap(m_bitmap, 0, 0);
}

void CAboutDlg::OnMotion(wxMouseEvent& event) {
    const wxPoint p = event.GetPosition();
    // wxNullCursor brings back the default cursor outside the links.
    SetCursor(kWebLink.Contains(p) || kMailLink.Contains(p) ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

void CAboutDlg::OnLeftDown(wxMouseEvent& event) {
    const wxPoint p = event.GetPosition();
    // The areas do not overlap, so the order of the tests does not matter.
    if (kCloseBox.Contains(p)) EndModal(wxID_CANCEL);
    else if (kWebLink.Contains(p)) shell::OpenDocument(kWebPage);
    else if (kMailLink.Contains(p)) shell::OpenDocument(kMail);
}

void CAboutDlg::OnLeftUp(wxMouseEvent&) {
    // A press on the close box has already ended the modal loop, and EndModal must not be called
    // once the dialog is no longer modal.
    if (IsModal()) EndModal(wxID_OK);
}
