/*
 * Paints a small picture for each category index from simple shapes. CategoryIcon hands a drawing
 * function to res::PaintIcon, and DrawCategory picks the picture by index, calling Fill wherever
 * the colour changes. Later shapes cover earlier ones, so the order of calls within a case is part
 * of the picture. Coordinates are fixed and fit a square of 32 pixels; the size asked for goes to
 * PaintIcon alone.
 */
#include "planview/ObjectLibraryIcons.h"

#include "resources/Icons.h"

#include <wx/dc.h>

namespace objlib {

namespace {

// Pen and brush stay set until the next call, so the shapes that follow share the colour. Lines
// use just the pen and come out dark whatever the colour.
void Fill(wxDC& dc, const wxColour& colour) {
    dc.SetPen(wxPen(wxColour(40, 40, 40)));
    dc.SetBrush(wxBrush(colour));
}

void DrawCategory(wxDC& dc, int index) {
    const wxColour wood(150, 95, 45), red(190, 40, 30), green(50, 130, 60), blue(60, 110, 200), grey(140, 140, 145),
        yellow(240, 210, 80), skin(235, 190, 150);
    switch (index) {
        // The braces give `roof` its own scope; without them the later case labels would jump past
        // its initialisation, which C++ rejects.
        case 0: {  // a house
            Fill(dc, wxColour(230, 220, 190));
            dc.DrawRectangle(6, 14, 20, 14);
            Fill(dc, red);
            const wxPoint roof[] = {{3, 15}, {16, 4}, {29, 15}};
            dc.DrawPolygon(3, roof);
            Fill(dc, wood);
            dc.DrawRectangle(14, 20, 5, 8);
            break;
        }
        case 1: {  // a greenhouse
            Fill(dc, wxColour(190, 230, 210));
            dc.DrawRectangle(5, 14, 22, 14);
            const wxPoint roof[] = {{5, 14}, {16, 6}, {27, 14}};
            dc.DrawPolygon(3, roof);
            dc.DrawLine(12, 14, 12, 28);
            dc.DrawLine(20, 14, 20, 28);
            break;
        }
        case 2:  // a bench
            Fill(dc, wood);
            dc.DrawRectangle(4, 16, 24, 4);
            dc.DrawRectangle(4, 9, 24, 4);
            dc.DrawRectangle(6, 20, 3, 8);
            dc.DrawRectangle(23, 20, 3, 8);
            break;
        case 3:  // a swing
            Fill(dc, wood);
            dc.DrawLine(6, 28, 11, 5);
            dc.DrawLine(26, 28, 21, 5);
            dc.DrawRectangle(9, 4, 14, 3);
            dc.DrawLine(13, 7, 13, 21);
            dc.DrawLine(19, 7, 19, 21);
            Fill(dc, red);
            dc.DrawRectangle(11, 21, 10, 3);
            break;
        case 4:  // a person
            Fill(dc, skin);
            dc.DrawCircle(16, 7, 4);
            Fill(dc, red);
            dc.DrawRectangle(11, 12, 10, 9);
            Fill(dc, blue);
            dc.DrawRectangle(11, 21, 4, 8);
            dc.DrawRectangle(17, 21, 4, 8);
            break;
        case 5:  // a car
            Fill(dc, red);
            dc.DrawRectangle(3, 15, 26, 8);
            dc.DrawRectangle(9, 9, 13, 7);
            Fill(dc, wxColour(30, 30, 30));
            // The wheels reach from y 21 to 27 and overlap the body, which ends at 23, so they are
            // drawn after it.
            dc.DrawCircle(9, 24, 3);
            dc.DrawCircle(23, 24, 3);
            break;
        case 6:  // a statue on its plinth
            Fill(dc, grey);
            dc.DrawRectangle(9, 20, 14, 9);
            Fill(dc, wxColour(225, 225, 220));
            dc.DrawCircle(16, 7, 3);
            dc.DrawRectangle(13, 10, 6, 10);
            break;
        case 7:  // a compost bin
            Fill(dc, wood);
            // Boards 4 high at 10, 15, 20 and 25 leave a gap of one pixel between them.
            for (int y = 10; y < 28; y += 5) dc.DrawRectangle(6, y, 20, 4);
            break;
        case 8:  // a pond
            Fill(dc, grey);
            dc.DrawEllipse(3, 10, 26, 16);
            Fill(dc, blue);
            // The smaller ellipse leaves a grey rim 3 pixels wide at the sides and 2 at top and
            // bottom.
            dc.DrawEllipse(6, 12, 20, 12);
            break;
        case 9:  // a box
            Fill(dc, wxColour(200, 200, 195));
            dc.DrawRectangle(6, 12, 16, 16);
            {
                // The top and the side share the edge from (22, 12) to (28, 6), which joins them
                // into one solid.
                const wxPoint top[] = {{6, 12}, {12, 6}, {28, 6}, {22, 12}};
                dc.DrawPolygon(4, top);
                const wxPoint side[] = {{22, 12}, {28, 6}, {28, 22}, {22, 28}};
                dc.DrawPolygon(4, side);
            }
            break;
        case 10:  // a lamp
            Fill(dc, wxColour(40, 40, 40));
            dc.DrawRectangle(15, 12, 3, 17);
            Fill(dc, yellow);
            dc.DrawRectangle(11, 4, 11, 9);
            break;
        case 11:  // a photo
            Fill(dc, wxColour(245, 245, 245));
            dc.DrawRectangle(4, 7, 24, 19);
            Fill(dc, green);
            dc.DrawRectangle(7, 17, 18, 6);
            Fill(dc, wxColour(120, 170, 230));
            dc.DrawRectangle(7, 10, 18, 7);
            break;
        // Takes index 12 and also any number outside the table, where CategoryAt would fall back
        // to row 0.
        default:  // an imported model
            Fill(dc, wxColour(120, 160, 220));
            dc.DrawRectangle(6, 12, 16, 16);
            dc.SetTextForeground(wxColour(20, 20, 20));
            dc.DrawText("3D", 8, 2);
            break;
    }
}

}  // namespace

wxBitmap CategoryIcon(int index, int size) {
    return res::PaintIcon(size, size, [index](wxDC& dc) { DrawCategory(dc, index); });
}

}  // namespace objlib
