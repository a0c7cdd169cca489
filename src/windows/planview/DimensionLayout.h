// Where the parts of a dimension line go, apart from any device context: its direction, the
// ticks at its ends, its two texts and where they stand (on the line's middle when both fit,
// beside an end with a leader when they do not). Pixels are logical or client pixels, y down.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

namespace dimension {

struct Direction {
    double textAngle = 0.0;  // radians, counterclockwise on the screen (w)
    double degrees = 0.0;    // the direction from the first point to the second (B), -180 .. 180
    bool vertical = false;
    bool horizontal = false;
    double slope = 0.0;      // dy / dx of a slanted line
};

Direction DirectionOf(wxPoint p0, wxPoint p1);

// The tick across the line at an end, `across` and `down` its half-lengths.
void Tick(wxPoint end, const Direction& direction, int across, int down, wxPoint& from, wxPoint& to);

// The escapement of the texts in degrees, in the tenths of a degree a font takes.
double TextDegrees(const Direction& direction);

wxString LengthText(double metres);   // "%.2f m"
wxString AngleText(double degrees);   // "%.1f °"

// Both texts fit on a line `length` pixels long when each text box's diagonal is shorter.
bool TextsFit(double lengthDiagonal, double angleDiagonal, double length);

enum class Align { CentreTop, CentreBottom, LeftTop, LeftBottom };

struct TextPlacement {
    wxPoint lengthAt;   // the reference point of each text
    wxPoint angleAt;
    Align lengthAlign = Align::CentreBottom;
    Align angleAlign = Align::CentreTop;
    bool leader = false;
    wxPoint leaderFrom;
    wxPoint leaderTo;
};

// The texts of a complete line; the diagonals measure the two texts' boxes.
TextPlacement PlaceTexts(wxPoint p0, wxPoint p1, const Direction& direction, double lengthDiagonal,
                         double angleDiagonal);

// The top-left corner to draw a text box of `extent` from, so that the reference point of
// `align` lands on `at` when the box is turned by `degrees` about that corner.
wxPoint RotatedTextOrigin(wxPoint at, wxSize extent, Align align, double degrees);

}  // namespace dimension
