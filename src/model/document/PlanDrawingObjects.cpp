/*
 * Fills the shared pens, brushes and font for drawing the plan, either for the screen or for a
 * printer. Both creators drop the old objects first and then use the same slots, so only one set
 * exists at a time. The screen set relies on colours and small tiled patterns, while the printer
 * set uses black, greys and white with sizes derived from the resolution.
 */
#include "document/PlanDrawingObjects.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <algorithm>
#include <cstring>

// These stay empty until one of the creators has run. wxWidgets needs an initialised application
// before real pens, brushes or fonts are made, so none may be built in these definitions.
wxPen g_planPens[kPlanPenCount];
wxBrush g_planBrushes[kPlanBrushCount];
wxFont g_planFont;

namespace {

// An 8 x 8 fill pattern: each character of the rows picks a colour of the palette.
wxBitmap PatternBitmap(const char* const rows[8], const wxColour palette[], const char* keys) {
    wxImage image(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char* key = std::strchr(keys, rows[y][x]);
            // A character's position in keys is its palette index, so both must be in the same
            // order: with "ykg", k is entry 1. A character that is not in keys takes entry 0.
            const wxColour& c = palette[key ? key - keys : 0];
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    }
    return wxBitmap(image);
}

// Roads: yellow gravel with black and green grains.
wxBitmap RoadPattern() {
    static const char* const rows[8] = {"yyyyyyyk", "yygyyyyy", "yyyykyyy", "kyyyyyyg",
                                        "yyyyygyy", "yykyyyyy", "yyyyyyky", "ygyyyyyy"};
    const wxColour palette[] = {wxColour(255, 255, 0), wxColour(0, 0, 0), wxColour(0, 128, 0)};
    return PatternBitmap(rows, palette, "ykg");
}

// Walls: white bricks with black joints and grey shading.
wxBitmap WallPattern() {
    // Rows 0 and 4 are the level joints. The upright joint sits in column 3 above and column 1
    // below, which staggers the two courses when the tile repeats.
    static const char* const rows[8] = {"kkkkkkkk", "wwwkwwww", "wwwkwwgw", "wwwkwwww",
                                        "kkkkkkkk", "wkwwwwww", "wkwwgwww", "wkwwwwww"};
    const wxColour palette[] = {wxColour(255, 255, 255), wxColour(0, 0, 0), wxColour(128, 128, 128)};
    return PatternBitmap(rows, palette, "wkg");
}

// Hedges: leaves in three greens.
wxBitmap HedgePattern() {
    static const char* const rows[8] = {"mdmmlmdm", "dmlmmdmm", "mmmdlmml", "lmdmmmdm",
                                        "mdmmldmm", "mmldmmmd", "dmmmdlmm", "mlmdmmdl"};
    const wxColour palette[] = {wxColour(0, 128, 0), wxColour(0, 64, 0), wxColour(0, 255, 0)};
    return PatternBitmap(rows, palette, "mdl");
}

wxPen SolidPen(const wxColour& colour, int width) { return wxPen(colour, width, wxPENSTYLE_SOLID); }

}  // namespace

// One inch over 127 is 0.2 mm, measured on the finer axis: 600 dpi gives 4 dots. At 96 dpi the
// quotient is 0, and the lower bound of 1 keeps the line visible.
int PlanPrinterPenWidth(int dpiX, int dpiY) { return std::max(1, std::max(dpiX, dpiY) / 127); }

// Eight points at 72 to the inch, as a negative height: 600 dpi gives -66. Multiplying before
// dividing keeps the precision that integer division of the dpi would lose.
int PlanPrinterFontHeight(int dpiY) { return -(8 * dpiY / 72); }

void DeletePlanObjects() {
    // Assigning the null objects gives up this table's reference to the shared wxWidgets data;
    // nothing is deleted by hand.
    for (auto& pen : g_planPens) pen = wxNullPen;
    for (auto& brush : g_planBrushes) brush = wxNullBrush;
    g_planFont = wxNullFont;
}

void CreateScreenPlanObjects() {
    DeletePlanObjects();
    g_planPens[0] = *wxBLACK_PEN;
    g_planPens[1] = SolidPen(wxColour(190, 190, 190), 1);
    g_planPens[2] = SolidPen(wxColour(159, 48, 0), 1);
    g_planPens[3] = SolidPen(wxColour(207, 0, 0), 1);
    g_planPens[4] = SolidPen(wxColour(0, 0, 255), 1);
    g_planPens[5] = SolidPen(wxColour(0, 127, 0), 1);
    g_planBrushes[0] = wxBrush(HedgePattern());
    g_planBrushes[1] = wxBrush(WallPattern());
    g_planBrushes[2] = wxBrush(*wxWHITE, wxBRUSHSTYLE_SOLID);
    g_planBrushes[3] = wxBrush(RoadPattern());
    g_planBrushes[4] = wxBrush(wxColour(255, 255, 0), wxBRUSHSTYLE_SOLID);
    g_planBrushes[5] = wxBrush(wxColour(159, 48, 0), wxBRUSHSTYLE_CROSSDIAG_HATCH);
    g_planBrushes[6] = wxBrush(wxColour(0, 127, 0), wxBRUSHSTYLE_FDIAGONAL_HATCH);
    g_planBrushes[7] = wxBrush(wxColour(255, 0, 0), wxBRUSHSTYLE_SOLID);
    // A small sans face of 8 pixels, in place of the old system's dialog font.
    g_planFont = wxFont(wxFontInfo(wxSize(0, 8)).Family(wxFONTFAMILY_SWISS).FaceName("Sans"));
}

void CreatePrinterPlanObjects(int dpiX, int dpiY) {
    DeletePlanObjects();
    const int w = PlanPrinterPenWidth(dpiX, dpiY);
    g_planPens[0] = SolidPen(*wxBLACK, w);
    g_planPens[1] = SolidPen(wxColour(100, 100, 100), w);
    // Pens 2 to 5, told apart by colour on the screen, all become black on paper.
    for (int i = 2; i < kPlanPenCount; ++i) g_planPens[i] = SolidPen(*wxBLACK, w);
    // Flat greys replace the bitmap patterns of slots 0, 1 and 3, whose 8-pixel tiles have a fixed
    // size in dots and would shrink at printer resolution.
    g_planBrushes[0] = wxBrush(wxColour(200, 200, 200), wxBRUSHSTYLE_SOLID);
    g_planBrushes[1] = wxBrush(wxColour(100, 100, 100), wxBRUSHSTYLE_SOLID);
    g_planBrushes[2] = wxBrush(*wxWHITE, wxBRUSHSTYLE_SOLID);
    g_planBrushes[3] = wxBrush(wxColour(155, 155, 155), wxBRUSHSTYLE_SOLID);
    // Solid white replaces the yellow fill and the two hatches of the screen set.
    for (int i = 4; i <= 6; ++i) g_planBrushes[i] = wxBrush(*wxWHITE, wxBRUSHSTYLE_SOLID);
    // Brush 7 stays empty on paper.
    const int emHeight = -PlanPrinterFontHeight(dpiY);
    // The pixel size is given as a positive number, hence the sign change above; a width of 0
    // leaves the width to the font.
    g_planFont = wxFont(wxFontInfo(wxSize(0, emHeight)).Family(wxFONTFAMILY_SWISS).FaceName("Sans"));
}
