// Where everything goes on a printed page, from the printer's page and the plan on the screen:
// the page count and the summary lines of each page, the text column of the header, and the
// plan page itself (its plan geometry, the offsets that put the plan on it, the masks around
// the plot and the legend). Pure arithmetic, so it is tested without a printer or a display.
#pragma once

#include "document/PlanGeometry.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>

// A printer's page as the print job reports it.
struct PrintDevice {
    int width = 0;     // printable pixels across (HR)
    int height = 0;    // and down (VR)
    int dpiX = 0;
    int dpiY = 0;
    int widthMM = 0;   // the page in millimetres (HS, VS)
    int heightMM = 0;
};

namespace printlayout {

// The header's and the summary's text column: 80 % of the width, centred.
struct TextColumn {
    int left = 0;
    int width = 0;
};
TextColumn Column(const PrintDevice& device);

// The printer font's em height in printer pixels: 10 points.
int FontHeight(int dpiY);
// Summary lines that fit below the header of one page; never fewer than one, so a tiny page or
// a large font still makes a page count.
unsigned LinesPerPage(int pageHeight, int lineHeight);
// The plan page, then as many summary pages as the summary needs.
int LastPage(unsigned summaryLines, unsigned linesPerPage);
// The summary lines page `page` (2 and on) holds, first and last inclusive; none when `count`
// is 0.
struct LineRange {
    unsigned first = 0;
    unsigned last = 0;
    unsigned count = 0;
};
LineRange SummaryLines(int page, unsigned summaryLines, unsigned linesPerPage);

// One uniform scale for the printer's pixels, corrected where its page size in millimetres and
// its resolution disagree (the page's aspect kept).
double PageScale(const PrintDevice& device);

// The plan page. The screen geometry gives the plot, the grid, and (at a fixed scale) the part
// of the plot the window shows, whose centre is printed in the middle of the band.
struct PlanPage {
    PlanGeometry geometry;   // pixels per metre, plot pixels and margins on the page
    float offsetX = 0.0f;    // metres added to every printed point
    float offsetY = 0.0f;
    int bandHeight = 0;      // H': the page less ten lines
    int legendTop = 0;       // where the legend starts
    int boxSize = 0;         // the legend's boxes, about 5 mm
    int legendColumn = 0;    // the legend's column width
    double scaleNumber = 0;  // N of the scale 1:N actually printed
    std::array<wxRect, 4> masks;  // above, left of, right of the plot, below the band
};
// `scale` is N of 1:N when `atScale`, 1..1000.
PlanPage LayPlanPage(const PrintDevice& device, int lineHeight, const PlanGeometry& screen, bool atScale,
                     unsigned scale);

// "Skala: 1:%d (1cm = %.1fm)" for the scale number: rounded half up, and metres per centimetre.
wxString LegendScaleText(double scaleNumber);

}  // namespace printlayout
