/*
 * Draws the main icon, the toolbar pictures and the house-program pictures with wxDC calls instead
 * of loading image files. The public functions map an id to a drawing routine and mostly pass it
 * to PaintIcon, which supplies the canvas, the scaling and the transparency. The routines
 * therefore use fixed 32 x 32 coordinates and know nothing of the final size. An id without a
 * drawing gives an invalid wxBitmap, which callers can detect with IsOk.
 */
#include "resources/Icons.h"

#include "resources/CommandIds.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>

namespace res {

namespace {

// Any pixel of exactly this colour ends up transparent, so no drawing routine may use it for a
// visible part.
const wxColour kMask(255, 0, 255);

}  // namespace

// The canvas is 32 x 32 whatever size is asked for; scaling comes afterwards, so `draw` never has
// to adapt its coordinates. `draw` must not be empty, because calling an empty std::function
// throws.
wxBitmap PaintIcon(int width, int height, const std::function<void(wxDC&)>& draw) {
    wxBitmap bmp(32, 32, 24);
    {
        // The inner block destroys the DC and so releases the bitmap before ConvertToImage reads
        // it; a bitmap should not be read while still selected into a DC.
        wxMemoryDC dc(bmp);
        dc.SetBackground(wxBrush(kMask));
        dc.Clear();
        draw(dc);
    }
    wxImage img = bmp.ConvertToImage();
    // Nearest-neighbour scaling only copies existing pixels. A smoothing filter would mix magenta
    // into the edges, and those mixed colours would no longer match the mask and would show as a
    // pink fringe.
    if (width != 32 || height != 32) img.Rescale(width, height, wxIMAGE_QUALITY_NEAREST);
    img.SetMaskColour(kMask.Red(), kMask.Green(), kMask.Blue());
    return wxBitmap(img);
}

namespace {

// The outline cuts off the top right corner between (20, 3) and (26, 9); the two lines close that
// cut into a folded corner.
void Page(wxDC& dc) {
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxWHITE_BRUSH);
    const wxPoint outline[] = {{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}};
    dc.DrawPolygon(5, outline);
    dc.DrawLine(20, 3, 20, 9);
    dc.DrawLine(20, 9, 26, 9);
}

void Folder(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(120, 90, 20), 2));
    dc.SetBrush(wxBrush(wxColour(240, 200, 80)));
    dc.DrawRectangle(3, 10, 26, 18);
    dc.DrawRectangle(3, 6, 11, 5);
}

void Disk(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(20, 40, 110), 2));
    dc.SetBrush(wxBrush(wxColour(60, 90, 190)));
    dc.DrawRectangle(4, 4, 24, 24);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(9, 4, 14, 9);
    dc.SetBrush(wxBrush(wxColour(200, 200, 200)));
    dc.DrawRectangle(8, 18, 16, 10);
}

// Painted from back to front: the grey body covers the lower edge of the upper sheet, and the
// lower sheet then covers part of the body.
void Printer(wxDC& dc) {
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(9, 3, 14, 10);
    dc.SetBrush(wxBrush(wxColour(150, 150, 150)));
    dc.DrawRectangle(3, 12, 26, 11);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(9, 20, 14, 9);
}

void Question(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(20, 60, 150), 2));
    dc.SetBrush(wxBrush(wxColour(70, 130, 220)));
    dc.DrawCircle(16, 16, 13);
    wxFont font(wxFontInfo(18).Bold());
    dc.SetFont(font);
    dc.SetTextForeground(*wxWHITE);
    // The size of the glyph depends on the font in use, so it is measured after SetFont and half
    // of it is taken off the circle's centre at 16, 16.
    const wxSize ext = dc.GetTextExtent("?");
    dc.DrawText("?", 16 - ext.x / 2, 16 - ext.y / 2);
}

void House(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(90, 40, 20), 2));
    dc.SetBrush(wxBrush(wxColour(200, 70, 40)));
    const wxPoint roof[] = {{2, 15}, {16, 3}, {30, 15}};
    dc.DrawPolygon(3, roof);
    dc.SetBrush(wxBrush(wxColour(240, 230, 200)));
    dc.DrawRectangle(6, 15, 20, 14);
    dc.SetBrush(wxBrush(wxColour(120, 80, 40)));
    dc.DrawRectangle(13, 20, 6, 9);
}

// All three bars end on the same base line: 22 + 7, 14 + 15 and 6 + 23 are each 29.
void Steps(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(30, 100, 30), 2));
    dc.SetBrush(wxBrush(wxColour(90, 180, 80)));
    dc.DrawRectangle(3, 22, 9, 7);
    dc.DrawRectangle(12, 14, 9, 15);
    dc.DrawRectangle(21, 6, 8, 23);
}

void Garden(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(40, 90, 30), 2));
    dc.SetBrush(wxBrush(wxColour(110, 180, 70)));
    dc.DrawRectangle(2, 20, 28, 10);
    dc.SetBrush(wxBrush(wxColour(40, 130, 40)));
    // Both crowns touch the ground's top edge at y = 20 (12 + 8 and 14 + 6), which is where the
    // trunks below start.
    dc.DrawCircle(11, 12, 8);
    dc.DrawCircle(22, 14, 6);
    dc.SetPen(wxPen(wxColour(110, 70, 30), 3));
    dc.DrawLine(11, 20, 11, 26);
    dc.DrawLine(22, 20, 22, 26);
}

// The export button: a house handing itself over to the garden.
void HouseExport(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(90, 40, 20), 1));
    dc.SetBrush(wxBrush(wxColour(200, 70, 40)));
    const wxPoint roof[] = {{1, 13}, {10, 5}, {19, 13}};
    dc.DrawPolygon(3, roof);
    dc.SetBrush(wxBrush(wxColour(240, 230, 200)));
    dc.DrawRectangle(4, 13, 13, 11);
    dc.SetBrush(wxBrush(wxColour(120, 80, 40)));
    dc.DrawRectangle(9, 17, 4, 7);
    dc.SetPen(wxPen(wxColour(30, 110, 30), 1));
    dc.SetBrush(wxBrush(wxColour(60, 170, 60)));
    const wxPoint arrow[] = {{18, 24}, {24, 24}, {24, 21}, {30, 26}, {24, 31}, {24, 28}, {18, 28}};
    dc.DrawPolygon(7, arrow);
    dc.SetBrush(wxBrush(wxColour(40, 130, 40)));
    dc.DrawCircle(26, 10, 5);
    dc.SetPen(wxPen(wxColour(110, 70, 30), 2));
    dc.DrawLine(26, 15, 26, 19);
}

// The house-design program is missing: its house behind a question mark.
wxBitmap HouseProgramMissing() {
    constexpr int kWidth = 120, kHeight = 90;
    wxBitmap bmp(kWidth, kHeight, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(90, 40, 20), 2));
    dc.SetBrush(wxBrush(wxColour(200, 70, 40)));
    const wxPoint roof[] = {{6, 42}, {40, 12}, {74, 42}};
    dc.DrawPolygon(3, roof);
    dc.SetBrush(wxBrush(wxColour(240, 230, 200)));
    dc.DrawRectangle(14, 42, 52, 40);
    dc.SetBrush(wxBrush(wxColour(150, 200, 230)));
    dc.DrawRectangle(22, 50, 12, 12);
    dc.SetBrush(wxBrush(wxColour(120, 80, 40)));
    dc.DrawRectangle(44, 56, 14, 26);
    dc.SetPen(wxPen(wxColour(170, 30, 30), 3));
    dc.SetBrush(wxBrush(wxColour(250, 235, 235)));
    dc.DrawCircle(92, 34, 22);
    dc.SetFont(wxFont(wxFontInfo(26).Bold()));
    dc.SetTextForeground(wxColour(170, 30, 30));
    const wxSize ext = dc.GetTextExtent("?");
    dc.DrawText("?", 92 - ext.x / 2, 34 - ext.y / 2);
    // Releases the bitmap from the DC before it is handed to the caller.
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

}  // namespace

wxBitmap LoadPicture(int id) {
    switch (id) {
        case IDB_HOUSE_EXPORT: return PaintIcon(32, 32, HouseExport);
        case IDB_HOUSE_PROGRAM_MISSING: return HouseProgramMissing();
        default: return wxBitmap();
    }
}

// Only the main window's icon exists here; the size matters only for that id.
wxBitmap LoadIcon(int id, int width, int height) {
    if (id == IDR_MAINFRAME) return PaintIcon(width, height, Garden);
    return wxBitmap();
}

wxBitmap ToolbarImage(int commandId, int size) {
    switch (commandId) {
        case ids::ID_FILE_NEW: return PaintIcon(size, size, Page);
        case ids::ID_FILE_OPEN: return PaintIcon(size, size, Folder);
        case ids::ID_FILE_SAVE: return PaintIcon(size, size, Disk);
        case ids::ID_FILE_PRINT: return PaintIcon(size, size, Printer);
        case ids::ID_HELP: return PaintIcon(size, size, Question);
        case ids::ID_HOUSE_DESIGNER: return PaintIcon(size, size, House);
        case ids::ID_HELP_TUTORIAL: return PaintIcon(size, size, Steps);
        default: return wxBitmap();
    }
}

}  // namespace res
