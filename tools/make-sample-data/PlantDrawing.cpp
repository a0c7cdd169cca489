// The drawn plant silhouettes: a plant in the form of its group and the colours of its leaf,
// flower and autumn columns, through the year. Deciduous woody plants stand bare in winter
// (and flower on bare wood when they bloom in winter or early spring), deciduous herbs wither,
// evergreens keep their leaves; ground covers are seen from above as the mat they form. The
// maker runs without a display, so the pictures are drawn straight into image pixels.
#include "PlantDrawing.h"

#include "Paint.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 200;      // the frame the dialogs show them in
constexpr int kGround = 188;    // the line plants stand on
constexpr double kPi = 3.14159265358979323846;

// Only the dialog previews use this background; the billboard pictures start from black.
const Rgb kBackground{232, 240, 246};
const Rgb kTrunk{112, 78, 50};
const Rgb kTwig{138, 112, 88};
const Rgb kWater{92, 140, 196};
const Rgb kStraw{206, 184, 122};
const Rgb kWithered{150, 112, 64};
const Rgb kHip{196, 36, 30};

// Colour words of the catalogue by their stems, so that compounds such as "niebieskozielony"
// blend their parts and "ciemno-", "jasno-", "blado-" change the tone.
struct ColourStem {
    const char* stem;
    Rgb rgb;
};
// The stems are compared byte by byte and with regard to case, so "biały" and "białe" both match
// while "Biały" does not. The catalogue text has to be in the same encoding as this source.
const ColourStem kStems[] = {
    {"biał", {250, 250, 244}},      {"żółt", {246, 208, 40}},       {"czerwon", {208, 36, 40}},
    {"róż", {238, 120, 168}},       {"fiolet", {136, 72, 188}},     {"niebiesk", {70, 112, 218}},
    {"purpur", {150, 34, 112}},     {"pomarańcz", {244, 136, 30}},  {"lili", {188, 148, 220}},
    {"brąz", {132, 82, 42}},        {"zielon", {62, 146, 52}},      {"srebrzyst", {204, 208, 212}},
    {"słomkow", {222, 202, 138}},   {"miedzian", {190, 108, 58}},   {"szar", {150, 154, 150}},
    {"sin", {96, 130, 156}},
};

// The colours of a colour text ("żółty, pomarańczowy" gives two), none for an empty text.
std::vector<Rgb> Colours(const std::string& text) {
    std::vector<Rgb> colours;
    size_t start = 0;
    // The `<=` lets the part after the last comma through. An empty text gives one empty item,
    // which finds no stem, and then start passes the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        // Each stem is kept with its position, because the order of the words in the text decides
        // the mix and the order of the table must not.
        std::vector<std::pair<size_t, Rgb>> found;
        for (const ColourStem& s : kStems) {
            const size_t at = item.find(s.stem);
            // "sin" only as a word of its own, not inside another.
            if (at != std::string::npos && (std::string(s.stem) != "sin" || at == 0)) found.push_back({at, s.rgb});
        }
        // An item without a known stem adds nothing, so the result can be shorter than the list in
        // the text.
        if (found.empty()) continue;
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Rgb colour = found[0].second;
        // In a compound the last part names the colour, the first tints it.
        if (found.size() > 1) colour = Mix(found.back().second, found[0].second, 0.4);
        // The tone words are looked for separately from the stems and can add up. "ciemnozielony"
        // scales the green (62, 146, 52) to about (38, 91, 32); "jasnozielony" lightens it to
        // about (120, 179, 113).
        if (item.find("ciemno") != std::string::npos) colour = Scale(colour, 0.62);
        if (item.find("jasno") != std::string::npos) colour = Mix(colour, {255, 255, 255}, 0.3);
        if (item.find("blado") != std::string::npos) colour = Mix(colour, {255, 255, 255}, 0.45);
        colours.push_back(colour);
    }
    return colours;
}

// The month a flowering time begins with (1 = January), 0 when it names none.
int FirstMonth(const std::string& text) {
    static const struct {
        const char* stem;
        int month;
    } kMonths[] = {{"stycz", 1}, {"lut", 2},    {"mar", 3},    {"kwie", 4},   {"maj", 5},    {"czerw", 6},
                   {"lip", 7},   {"sierp", 8}, {"wrze", 9},   {"paźdz", 10}, {"listop", 11}, {"grud", 12}};
    // npos is the largest size_t, so it serves as "nothing yet": any real position is smaller, and
    // a stem that is not found can never win.
    size_t first = std::string::npos;
    int month = 0;
    for (const auto& m : kMonths) {
        const size_t at = text.find(m.stem);
        // The earliest place in the text wins, not the earliest month of the year, so
        // "grudzień-luty" gives 12.
        if (at < first) first = at, month = m.month;
    }
    return month;
}

// A small deterministic generator, seeded from the species' name, so each plant gets its
// own variations and every build draws the same pictures.
class Random {
public:
    // Each byte is mixed in and multiplied, so the order of the letters counts too. Later draws
    // carry the state on, which means that one extra draw in a drawing function changes everything
    // drawn after it.
    explicit Random(const std::string& seed) {
        for (unsigned char c : seed) m_state = (m_state ^ c) * 1099511628211ull;
    }
    double Next() {  // [0, 1)
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        // The shift leaves 53 bits, which a double holds exactly, and dividing by 2 to the 53rd
        // keeps the result below 1.
        return double((m_state * 2685821657736338717ull) >> 11) / double(1ull << 53);
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }
    // Both ends are included. Int(2, 3) multiplies by 2 and cuts to 0 or 1; because Next stays
    // below 1, the result cannot reach high + 1.
    int Int(int low, int high) { return low + int(Next() * (high - low + 1)); }

private:
    uint64_t m_state = 1469598103934665603ull;
};

// A fixed square of pixels with y growing downwards. Shapes overwrite what lies under them without
// blending, so the order of the calls decides what is in front.
class Canvas {
public:
    // The image is created uncleared because the loop sets every pixel at once.
    explicit Canvas(Rgb background) : m_image(kSize, kSize, false) {
        unsigned char* p = m_image.GetData();
        for (int i = 0; i < kSize * kSize; ++i, p += 3) Put(p, background);
    }

    wxImage& Image() { return m_image; }

    void Ellipse(double cx, double cy, double rx, double ry, Rgb c, double angle = 0) {
        // The larger radius is used as the reach in both directions, so the searched square holds
        // the ellipse at any angle.
        const double ca = std::cos(angle), sa = std::sin(angle), reach = std::max(rx, ry);
        for (int y = Clamp(cy - reach); y <= Clamp(cy + reach); ++y)
            for (int x = Clamp(cx - reach); x <= Clamp(cx + reach); ++x) {
                const double dx = x - cx, dy = y - cy;
                // The offset is turned into the ellipse's own axes and divided by the radii, which
                // must therefore not be zero. As y points down, a positive angle tips the right
                // end of the long axis downwards.
                const double u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
                if (u * u + v * v <= 1.0) Set(x, y, c);
            }
    }
    void Disc(double cx, double cy, double r, Rgb c) { Ellipse(cx, cy, r, r, c); }

    void Rect(double x0, double y0, double x1, double y1, Rgb c) {
        for (int y = Clamp(y0); y <= Clamp(y1); ++y)
            for (int x = Clamp(x0); x <= Clamp(x1); ++x) Set(x, y, c);
    }

    void Triangle(double ax, double ay, double bx, double by, double cx, double cy, Rgb c) {
        auto edge = [](double x0, double y0, double x1, double y1, double x, double y) {
            // The result is twice the signed area of the triangle made by the edge and the point,
            // so its sign tells on which side the point lies.
            return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
        };
        const double area = edge(ax, ay, bx, by, cx, cy);
        // Three points on one line have no area and would divide by zero below.
        if (area == 0) return;
        for (int y = Clamp(std::min({ay, by, cy})); y <= Clamp(std::max({ay, by, cy})); ++y)
            for (int x = Clamp(std::min({ax, bx, cx})); x <= Clamp(std::max({ax, bx, cx})); ++x) {
                // Dividing by the area makes the three weights positive inside whichever way round
                // the corners were given, so callers need not care about their order.
                const double w0 = edge(bx, by, cx, cy, x, y) / area, w1 = edge(cx, cy, ax, ay, x, y) / area,
                             w2 = edge(ax, ay, bx, by, x, y) / area;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) Set(x, y, c);
            }
    }

    void Line(double x0, double y0, double x1, double y1, double width, Rgb c) {
        // Discs are stamped about a pixel apart. At least one step is taken, so a line of no
        // length draws a dot and does not divide by zero.
        const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0)));
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            // A radius of at least 0.5 keeps the thinnest lines from falling between pixel
            // centres.
            Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, std::max(width / 2, 0.5), c);
        }
    }

    // A quadratic curve from (x0, y0) through the pull of (mx, my) to (x1, y1).
    void Curve(double x0, double y0, double mx, double my, double x1, double y1, double width, Rgb c) {
        // The middle point pulls the curve without lying on it: from (0, 0) with a pull of (10,
        // 20) to (20, 0), the curve passes through (10, 10) halfway. Rose and Fern repeat this
        // formula to place leaves on their stems, so the three must stay alike.
        double px = x0, py = y0;
        for (int i = 1; i <= 24; ++i) {
            const double t = i / 24.0, s = 1 - t;
            const double x = s * s * x0 + 2 * s * t * mx + t * t * x1, y = s * s * y0 + 2 * s * t * my + t * t * y1;
            Line(px, py, x, y, width, c);
            px = x;
            py = y;
        }
    }

private:
    // Rounding and clamping together give loop bounds that stay within the image even for shapes
    // hanging over its edge.
    static int Clamp(double v) { return std::clamp(int(std::lround(v)), 0, kSize - 1); }
    static void Put(unsigned char* p, Rgb c) {
        p[0] = Byte(c.r);
        p[1] = Byte(c.g);
        p[2] = Byte(c.b);
    }
    void Set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) Put(m_image.GetData() + 3 * (y * kSize + x), c);
    }

    wxImage m_image;
};

// What the drawing needs of a catalogue line.
struct Plant {
    // PlantOf fills these by position, so the order here and the order of its columns must be kept
    // the same.
    std::string latin, kind, group, habit, leaf, foliage, autumn, flowering, flower, groundCover;
    double height = 1;
    bool Has(const std::string& text, const char* word) const { return text.find(word) != std::string::npos; }
    bool HabitIs(const char* word) const { return Has(habit, word); }
    bool GroupIs(const char* word) const { return Has(group, word); }
    // This compares the whole text, while habit and group are searched for a word. Any other
    // foliage text makes the plant count as deciduous.
    bool Evergreen() const { return foliage == "zimozielone"; }
    bool Woody() const { return kind == "drzewiaste" || kind == "krzewiaste"; }
    // Searching backwards from position 0 tests only the beginning. The space after the name keeps
    // out longer words that start with the same letters.
    bool IsRose() const { return latin.rfind("Rosa ", 0) == 0; }
    bool IsGroundCover() const { return groundCover == "Bodendecker"; }
    // Flowers that open before the leaves: from November to March.
    bool BloomsOnBareWood() const {
        const int month = FirstMonth(flowering);
        // The season runs over the turn of the year, hence the `or`. Month 0 means an unknown time
        // and needs its own test, since it would pass as `<= 3`.
        return !Evergreen() && Woody() && month != 0 && (month >= 11 || month <= 3);
    }
};

Plant PlantOf(const std::vector<std::string>& col) {
    // The row needs at least 38 columns, 37 being the highest index read. Height is parsed on its
    // own because it is the one number among texts.
    Plant plant{col[1], col[5], col[6], col[7], col[14], col[15], col[16], col[17], col[18], col[37]};
    text::ParseDouble(col[10], plant.height);
    return plant;
}

struct Palette {
    Rgb leaf;
    std::vector<Rgb> flowers;  // empty: the plant shows no flowers
    bool bare = false;         // woody plants without their leaves
    bool fruit = false;        // roses' hips
    // The index wraps round, so callers can pass a running counter and get the colours in turn.
    // The list must not be empty, which the callers test first.
    Rgb Flower(size_t i) const { return flowers[i % flowers.size()]; }
};

void Blossoms(Canvas& c, Random& rnd, const Palette& p, double cx, double cy, double rx, double ry, int count,
              double size) {
    if (p.flowers.empty()) return;
    for (int i = 0; i < count; ++i) {
        // The square root spreads the flowers evenly over the area; without it they would crowd
        // round the centre.
        const double a = rnd.Range(0, 2 * kPi), d = std::sqrt(rnd.Next());
        c.Disc(cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, size, p.Flower(i));
    }
}

// A crown of overlapping lumps in three tones of the leaf colour.
void Crown(Canvas& c, Random& rnd, Rgb leaf, double cx, double cy, double rx, double ry) {
    // The dark ellipse stays visible between the lumps as shade. A lump's centre lies at most 0.65
    // out and its radius is 0.42, so it can bulge to 1.07 and break the smooth outline.
    c.Ellipse(cx, cy, rx, ry, Scale(leaf, 0.8));
    for (int i = 0; i < 9; ++i) {
        const double a = rnd.Range(0, 2 * kPi), d = rnd.Range(0.2, 0.65);
        c.Ellipse(cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, rx * 0.42, ry * 0.42,
                  Scale(leaf, i % 2 ? 1.0 : 1.12));
    }
}

// Bare wood: a limb from (x, y) in direction `angle` (radians, -pi/2 is up) that forks into
// thinner ones; `droop` bends the last twigs down (weeping trees).
void Limb(Canvas& c, Random& rnd, double x, double y, double angle, double length, double width, int depth,
          double droop = 0) {
    const double x1 = x + std::cos(angle) * length, y1 = y + std::sin(angle) * length;
    // The colour follows the depth, which counts down: depths above 2 are drawn as trunk, the rest
    // as lighter twigs.
    c.Line(x, y, x1, y1, width, depth > 2 ? kTrunk : kTwig);
    // The recursion ends here. Started at depth 5 it draws six generations, with between 32 and
    // 243 twig ends.
    if (depth <= 0) {
        if (droop > 0) c.Curve(x1, y1, x1 + rnd.Range(-6, 6), y1 + droop * 0.3, x1 + rnd.Range(-4, 4), y1 + droop, 1, kTwig);
        return;
    }
    const int forks = rnd.Int(2, 3);
    for (int i = 0; i < forks; ++i) {
        // The forks are spread evenly about the old direction, with factors -1, 0, 1 for three and
        // -0.5, 0.5 for two, and then shaken a little.
        const double spread = (i - (forks - 1) / 2.0) * rnd.Range(0.35, 0.6) + rnd.Range(-0.12, 0.12);
        // The width shrinks by 0.62 at each fork but not below 1: a limb of 7 goes to 4.3, 2.7,
        // 1.7, 1.03 and then stays at 1.
        Limb(c, rnd, x1, y1, angle + spread, length * rnd.Range(0.62, 0.78), std::max(1.0, width * 0.62), depth - 1,
             droop);
    }
}

void DeciduousTree(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    double rx = rnd.Range(52, 76), ry = rnd.Range(46, 62);
    if (plant.HabitIs("jajowat") || plant.HabitIs("owaln")) ry += 12, rx -= 10;
    if (plant.HabitIs("szerok")) rx += 12;
    // The crown's lower edge is kept 40 above the ground whatever its size. With the largest ry of
    // 74 the top comes to exactly row 0, so a taller crown would be cut off.
    const double cy = kGround - 40 - ry;
    const bool weeping = plant.HabitIs("zwisając");
    if (p.bare) {
        // The trunk stops at 0.3 of ry below the crown's centre and the limbs start slightly
        // lower, inside it, so no gap shows between them.
        c.Rect(100 - 6, cy + ry * 0.3, 100 + 6, kGround, kTrunk);
        for (int i = 0; i < 3; ++i)
            Limb(c, rnd, 100, cy + ry * 0.35, -kPi / 2 + (i - 1) * 0.55, ry * 0.5, 7, 5, weeping ? 14 : 0);
        // In winter the palette has no flowers and this draws nothing; when the tree blooms before
        // its leaves, the flowers sit directly on the bare wood.
        Blossoms(c, rnd, p, 100, cy, rx * 0.8, ry * 0.8, rnd.Int(20, 34), 2.5);
        return;
    }
    // The trunk goes first so that the crown covers its upper end.
    c.Rect(100 - 6, cy, 100 + 6, kGround, kTrunk);
    if (weeping) {
        Crown(c, rnd, p.leaf, 100, cy - 10, rx * 0.7, ry * 0.7);
        for (int i = 0; i < 16; ++i) {
            const double x = 100 + rnd.Range(-rx * 0.8, rx * 0.8);
            // The end point is pushed outwards from the middle line: x = 140 ends at 142 and x =
            // 60 at 58, while x = 100 stays. The hanging shoots therefore open slightly towards
            // the ground.
            c.Curve(x, cy - 10, x + rnd.Range(-8, 8), cy + 20, x * 1.05 - 5, cy + ry * rnd.Range(0.6, 1.1), 3, p.leaf);
        }
    } else {
        Crown(c, rnd, p.leaf, 100, cy, rx, ry);
    }
    Blossoms(c, rnd, p, 100, cy, rx * 0.85, ry * 0.85, rnd.Int(14, 30), 3);
}

void ConiferTree(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    // This form is tested before the bare one, so an umbrella-shaped conifer is drawn with its
    // crown whatever the palette says.
    if (plant.HabitIs("parasol")) {  // a bare trunk under a flat crown
        c.Line(100, kGround, 96, 60, 10, kTrunk);
        for (int i = 0; i < 4; ++i)
            c.Ellipse(100 + rnd.Range(-35, 35), rnd.Range(45, 62), rnd.Range(28, 40), 14, Scale(p.leaf, 0.85 + 0.1 * i));
        Blossoms(c, rnd, p, 100, 55, 50, 12, 6, 2);
        return;
    }
    const int tiers = rnd.Int(3, 5);
    const double top = 14, width = rnd.Range(58, 78);
    if (p.bare) {  // a larch in winter: the stem and its whorls of twigs
        c.Line(100, kGround, 100, top, 6, kTrunk);
        for (double y = top + 12; y < kGround - 30; y += 9) {
            // The twigs grow from nothing at the tip to the full width at ground level; halfway
            // down they reach half the width.
            const double reach = width * (y - top) / (kGround - top);
            c.Line(100, y, 100 - reach, y + reach * 0.25, 1.5, kTwig);
            c.Line(100, y, 100 + reach, y + reach * 0.25, 1.5, kTwig);
        }
        return;
    }
    c.Rect(95, kGround - 30, 105, kGround, kTrunk);
    for (int i = 0; i < tiers; ++i) {
        const double t0 = double(i) / tiers, t1 = double(i + 1) / tiers;
        // The factor 0.85 lets a tier begin above the foot of the one before. With three tiers the
        // first ends at row 62 and the second starts at about 55, so no sky shows between them.
        const double y0 = top + (kGround - 30 - top) * t0 * 0.85, y1 = top + (kGround - 30 - top) * t1;
        // Lower tiers are wider, lighter and painted later, so each lies over the foot of the tier
        // above it.
        c.Triangle(100, y0, 100 - width * t1, y1, 100 + width * t1, y1, Scale(p.leaf, 0.8 + 0.08 * i));
    }
    Blossoms(c, rnd, p, 100, 110, width * 0.5, 50, rnd.Int(5, 10), 2.5);
}

void ConiferShrub(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    if (plant.HabitIs("płożąc")) {  // low and spreading
        // The triangles are 44 wide but only 22 apart, so neighbours overlap by half and make one
        // ragged mat.
        for (int i = 0; i < 7; ++i)
            c.Triangle(30 + i * 22, kGround - rnd.Range(40, 70), 8 + i * 22, kGround, 52 + i * 22, kGround,
                       Scale(p.leaf, 0.8 + 0.05 * (i % 3)));
    } else if (plant.HabitIs("stożk") || plant.HabitIs("kolumn")) {
        const double w = plant.HabitIs("kolumn") ? 26 : 40;
        c.Triangle(100, 20, 100 - w, kGround, 100 + w, kGround, Scale(p.leaf, 0.85));
        // A second, brighter triangle leaning to the left gives the cone a lit side.
        c.Triangle(100, 28, 100 - w * 0.4, kGround, 100 + w * 0.2, kGround, Scale(p.leaf, 1.0));
    } else {
        for (int i = 0; i < 5; ++i)
            c.Ellipse(100 + (i - 2) * 26, kGround - 40 - rnd.Range(0, 20), 34, 42, Scale(p.leaf, 0.78 + 0.06 * i));
    }
    Blossoms(c, rnd, p, 100, kGround - 60, 50, 30, rnd.Int(4, 8), 2.5);
}

void Shrub(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    // A shrub counts as low either by its habit words or by a height under 0.7, so a missing word
    // does not make a dwarf shrub tall.
    const bool low = plant.HabitIs("płożąc") || plant.HabitIs("niski") || plant.height < 0.7;
    const double h = low ? rnd.Range(35, 50) : rnd.Range(70, 95), w = low ? rnd.Range(70, 88) : rnd.Range(55, 78);
    if (plant.HabitIs("przewisając")) {
        // Long arching shoots, green ones on a winter jasmine.
        const Rgb shoot = p.bare ? (plant.Has(plant.latin, "Jasminum") ? Scale(p.leaf, 0.8) : kTwig) : p.leaf;
        for (int i = 0; i < 14; ++i) {
            const double x = 100 + rnd.Range(-w, w);
            // The pull lies 1.6 h up, but the shoot itself only gets to about 0.88 h before it
            // bends down to end at 0.3 h.
            c.Curve(100 + rnd.Range(-10, 10), kGround, (x + 100) / 2, kGround - h * 1.6, x * 1.1 - 10, kGround - h * 0.3,
                    p.bare ? 2 : 4, Scale(shoot, rnd.Range(0.8, 1.1)));
        }
        Blossoms(c, rnd, p, 100, kGround - h, w, h * 0.6, rnd.Int(30, 50), 2.5);
        return;
    }
    if (p.bare) {
        const int stems = rnd.Int(5, 8);
        // Depth 3 gives just the first piece of each stem the trunk colour; the forks above it are
        // twigs.
        for (int i = 0; i < stems; ++i)
            Limb(c, rnd, 100 + rnd.Range(-12, 12), kGround, -kPi / 2 + rnd.Range(-0.7, 0.7), h * 0.42, 3, 3);
        Blossoms(c, rnd, p, 100, kGround - h * 0.8, w * 0.85, h * 0.5, rnd.Int(24, 40), 2.5);
        return;
    }
    for (int i = 0; i < 7; ++i) {
        const double x = 100 + rnd.Range(-w * 0.6, w * 0.6);
        c.Ellipse(x, kGround - h * rnd.Range(0.45, 0.65), w * 0.45, h * 0.5, Scale(p.leaf, rnd.Range(0.78, 1.1)));
    }
    // Ball-shaped habits get flowers of radius 5, larger than the usual 3.
    Blossoms(c, rnd, p, 100, kGround - h * 0.6, w * 0.85, h * 0.45, rnd.Int(18, 34), plant.HabitIs("kulist") ? 5 : 3);
}

// A rose bush: arching thorny canes with pinnate leaves, open five-petalled flowers with a
// yellow heart in June, and red hips that stay on the bare canes into the winter.
void Rose(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    const bool compact = plant.HabitIs("zwart");
    const double h = compact ? rnd.Range(95, 115) : rnd.Range(120, 140), w = compact ? 60 : 80;
    const Rgb cane = p.bare ? Rgb{122, 58, 44} : Rgb{96, 92, 46};
    struct Tip {
        double x, y;
    };
    // Tips are collected while the canes are drawn and painted afterwards, so that a later cane or
    // leaf cannot cover an earlier flower.
    std::vector<Tip> tips;
    const int canes = rnd.Int(11, 14);
    for (int i = 0; i < canes; ++i) {
        // Canes fan out from the base: the middle ones stand high, the outer ones arch over.
        const double lean = (i - (canes - 1) / 2.0) / ((canes - 1) / 2.0) + rnd.Range(-0.08, 0.08);
        const double x0 = 100 + lean * 8, tipX = 100 + lean * w + rnd.Range(-6, 6);
        // The middle cane rises to 0.9 h and the outermost to 0.35 h, before up to 10 pixels are
        // added.
        const double tipY = kGround - h * (0.9 - 0.55 * lean * lean) - rnd.Range(0, 10);
        // The pull is kept above the tip, which makes the cane rise first and then arch over.
        const double pullX = 100 + lean * w * 0.55, pullY = std::min(tipY, kGround - h * 0.9) - h * rnd.Range(0.1, 0.25);
        c.Curve(x0, kGround, pullX, pullY, tipX, tipY, 2.5, cane);
        // Leaflets in pairs along the cane, and its flowers or hips.
        for (int k = 2; k <= 11; ++k) {
            // The position repeats the curve just drawn, so the leaflets sit on the cane. Starting
            // at k = 2 leaves its foot bare.
            const double t = k / 12.0, s = 1 - t;
            const double x = s * s * x0 + 2 * s * t * pullX + t * t * tipX;
            const double y = s * s * kGround + 2 * s * t * pullY + t * t * tipY;
            if (!p.bare) {
                const Rgb leaf = Scale(p.leaf, rnd.Range(0.78, 1.12));
                c.Ellipse(x - 7, y - 1, 7, 4, leaf, -0.5);
                c.Ellipse(x + 7, y - 1, 7, 4, leaf, 0.5);
                c.Ellipse(x, y - 6, 4.5, 6, Scale(leaf, 1.06));
            }
            // k = 4 and 8 add two side shoots, and the cane's own end follows below: three tips
            // per cane, 33 to 42 on the bush.
            if (k % 4 == 0) tips.push_back({x + rnd.Range(-5, 5), y - 7});
        }
        tips.push_back({tipX, tipY});
    }
    for (const Tip& tip : tips) {
        if (!p.flowers.empty()) {
            // Indexes 0 to 3 wrap round in Flower, so this works with fewer than four colours too.
            const Rgb petal = p.Flower(size_t(rnd.Int(0, 3)));
            for (int k = 0; k < 5; ++k) {
                const double a = k * 2 * kPi / 5 + 0.3;
                c.Disc(tip.x + std::cos(a) * 4.2, tip.y + std::sin(a) * 4.2, 3.6, petal);
            }
            c.Disc(tip.x, tip.y, 2.2, {246, 208, 40});
        } else if (p.fruit) {
            c.Ellipse(tip.x, tip.y, 3, 4, kHip);
        }
    }
}

void Climber(Canvas& c, Random& rnd, const Plant&, const Palette& p) {
    const int posts = rnd.Int(2, 4);
    for (int i = 0; i < posts; ++i) {
        // There are always at least two posts, which keeps the divisor above zero. Three posts
        // stand at 50, 100 and 150.
        const double x = 50 + 100.0 * i / (posts - 1);
        c.Line(x, kGround, x, 18, 3, kTrunk);
    }
    for (int y = 40; y < kGround; y += 45) c.Line(50, y, 150, y, 2, kTrunk);
    const double phase = rnd.Range(0, 2 * kPi), wave = rnd.Range(0.22, 0.45), leaf = rnd.Range(6, 12);
    const int vines = rnd.Int(1, 3);
    for (int vine = 0; vine < vines; ++vine) {
        double px = 100, py = kGround;
        for (int i = 1; i <= 40; ++i) {
            // The vines share one wave but are shifted by equal parts of a full turn, so two of
            // them swing to opposite sides and cross on the trellis. Forty steps of 4.2 end at row
            // 20, just under the tops of the posts.
            const double y = kGround - i * 4.2, x = 100 + std::sin(i * wave + phase + vine * 2 * kPi / vines) * 45;
            c.Line(px, py, x, y, p.bare ? 2 : 3, p.bare ? kTwig : Scale(p.leaf, 0.75));
            if (!p.bare && i % 3 == 0)
                c.Ellipse(x, y, leaf, leaf * 0.65, Scale(p.leaf, rnd.Range(0.9, 1.15)), rnd.Range(0, kPi));
            if (i % 5 == 0 && !p.flowers.empty()) c.Disc(x + 6, y - 4, 4, p.Flower(i / 5));
            px = x;
            py = y;
        }
    }
}

void Grass(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    const double h = plant.height >= 1 ? rnd.Range(140, 165) : rnd.Range(80, 110);
    const int blades = rnd.Int(26, 40);
    for (int i = 0; i < blades; ++i) {
        // Blades that lean further end lower: an upright one keeps the full height, one at full
        // lean has 0.55 of it, which rounds the tuft.
        const double lean = rnd.Range(-1, 1), tipX = 100 + lean * 80, tipY = kGround - h * (1 - 0.45 * std::abs(lean));
        c.Curve(100 + lean * 8, kGround, 100 + lean * 30, kGround - h * 0.8, tipX, tipY, 2.5,
                Scale(p.leaf, rnd.Range(0.8, 1.15)));
        if (!p.flowers.empty() && i % 4 == 0) c.Ellipse(tipX, tipY, 3, 9, p.Flower(i), lean * 0.8);
    }
}

void Bamboo(Canvas& c, Random& rnd, const Plant&, const Palette& p) {
    // The stems take the leaf colour moved a third of the way to yellow, so they stand out from
    // the leaves yet follow the season's palette.
    const Rgb stem = Mix(p.leaf, {220, 200, 80}, 0.35);
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 24 + rnd.Range(-6, 6), top = rnd.Range(14, 50);
        c.Line(x, kGround, x + rnd.Range(-8, 8), top, 5, stem);
        for (double y = kGround - 25; y > top; y -= 24) {
            c.Line(x - 4, y, x + 4, y, 2, Scale(stem, 0.7));
            c.Ellipse(x + 14, y - 6, 14, 3.5, Scale(p.leaf, rnd.Range(0.85, 1.1)), rnd.Range(-0.6, 0.2));
        }
    }
}

void Fern(Canvas& c, Random& rnd, const Plant&, const Palette& p) {
    const int fronds = rnd.Int(6, 9);
    for (int i = 0; i < fronds; ++i) {
        // The angles run from 0.12 to 0.88 of a half turn, so the fan is symmetrical and the outer
        // fronds stay clear of the ground. With six fronds or more the divisor cannot be zero.
        const double a = kPi * (0.12 + 0.76 * i / (fronds - 1)), len = rnd.Range(95, 130);
        const double tx = 100 - std::cos(a) * len, ty = kGround - std::sin(a) * len;
        c.Curve(100, kGround, 100 - std::cos(a) * len * 0.4, kGround - len, tx, ty, 2.5, Scale(p.leaf, 0.8));
        for (int k = 2; k < 12; ++k) {
            const double t = k / 12.0, s = 1 - t;
            // The same three points as in the curve above are used, so the leaflets follow the
            // frond; changing one without the other would detach them.
            const double x = s * s * 100 + 2 * s * t * (100 - std::cos(a) * len * 0.4) + t * t * tx;
            const double y = s * s * kGround + 2 * s * t * (kGround - len) + t * t * ty;
            // Leaflets shorten towards the tip, from about 12.4 at k = 2 to about 5 at k = 11.
            const double leaflet = 14 * (1 - t * 0.7);
            c.Ellipse(x - leaflet * 0.5, y, leaflet * 0.6, 3, Scale(p.leaf, 1.05), -0.4);
            c.Ellipse(x + leaflet * 0.5, y, leaflet * 0.6, 3, Scale(p.leaf, 1.05), 0.4);
        }
    }
}

void Vegetable(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    if (plant.HabitIs("rurkowat")) {  // upright tubes over a bulb
        for (int i = 0; i < 7; ++i) c.Line(100 + (i - 3) * 6, kGround - 20, 100 + (i - 3) * 14, 40 + rnd.Range(0, 30), 5, p.leaf);
        // The bulb is painted after the tubes and hides where they start.
        c.Ellipse(100, kGround - 14, 24, 18, {214, 178, 120});
        return;
    }
    const bool upright = plant.HabitIs("wzniesion");
    const double h = upright ? 150 : 60;
    if (upright) c.Line(100, kGround, 100, kGround - h, 4, Scale(p.leaf, 0.7));
    for (int i = 0; i < 11; ++i) {
        const double a = rnd.Range(-kPi * 0.9, -kPi * 0.1), y = kGround - (upright ? rnd.Range(20, h) : 10);
        c.Ellipse(100 + std::cos(a) * 38, y + std::sin(a) * 22, 26, 10, Scale(p.leaf, rnd.Range(0.8, 1.1)), a);
    }
    // The crop in the flower colour: tomatoes on the stem, a pumpkin on the ground.
    if (!p.flowers.empty()) {
        // The crop has fixed colours. The palette's flowers decide only whether crop and blossoms
        // appear, so both are gone in the seasons that clear them.
        if (upright) {
            for (int i = 0; i < 5; ++i) c.Disc(100 + rnd.Range(-35, 35), kGround - rnd.Range(30, h - 20), 8, {214, 48, 40});
        } else if (plant.HabitIs("płożąc")) {
            c.Ellipse(130, kGround - 20, 30, 22, {236, 140, 30});
        }
        Blossoms(c, rnd, p, 100, kGround - h * 0.6, 40, h * 0.3, 6, 3);
    }
}

void WaterPlant(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    // The water is laid down first so that leaves and flowers come out on top of it. It reaches
    // the bottom row, so StandOnTheBottom finds nothing to move.
    c.Rect(0, kGround - 24, kSize - 1, kSize - 1, kWater);
    // Perennials among the water plants stand upright; other water plants get leaves and flowers
    // floating at the surface.
    if (plant.GroupIs("byliny")) {  // upright leaves out of the water
        for (int i = 0; i < 9; ++i) {
            const double lean = rnd.Range(-0.6, 0.6);
            c.Line(100 + lean * 10, kGround - 20, 100 + lean * 70, rnd.Range(40, 80), 5, Scale(p.leaf, rnd.Range(0.85, 1.1)));
        }
        Blossoms(c, rnd, p, 100, 60, 40, 20, rnd.Int(3, 6), 7);
        return;
    }
    for (int i = 0; i < 5; ++i) c.Ellipse(30 + i * 35, kGround - 24 + rnd.Range(-4, 10), 24, 8, Scale(p.leaf, 0.8 + 0.07 * i));
    if (!p.flowers.empty())
        for (int i = 0; i < 3; ++i) {
            const double x = 55 + i * 45;
            c.Triangle(x, kGround - 50, x - 14, kGround - 26, x + 14, kGround - 26, p.Flower(i));
            c.Disc(x, kGround - 30, 4, {246, 208, 40});
        }
}

// Stems with flower heads, in one of four styles per species.
void Flowers(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    const bool low = plant.HabitIs("płożąc") || plant.HabitIs("niski") || plant.HabitIs("kobierc") || plant.height < 0.35;
    const double top = low ? rnd.Range(120, 145) : rnd.Range(30, 70);
    const int stems = plant.HabitIs("jednopędow") ? 1 : rnd.Int(4, 9);
    // The style is drawn before the palette is looked at, so a species keeps it in every season. A
    // spike named in the habit takes style 2 without using up a draw.
    const int style = plant.HabitIs("kłos") ? 2 : rnd.Int(0, 3);
    for (int i = 0; i < 10; ++i)
        c.Ellipse(100 + rnd.Range(-45, 45), kGround - rnd.Range(6, 22), rnd.Range(14, 22), 7, Scale(p.leaf, rnd.Range(0.8, 1.1)),
                  rnd.Range(-0.5, 0.5));
    for (int i = 0; i < stems; ++i) {
        const double x0 = 100 + (stems > 1 ? (i - (stems - 1) / 2.0) * 10 : 0);
        // The feet stand 10 apart and the heads 14 to 22 apart, both counted from the middle stem,
        // so the bunch opens upwards. A single stem stays in the centre.
        const double x1 = stems > 1 ? 100 + (i - (stems - 1) / 2.0) * rnd.Range(14, 22) : 100;
        const double y1 = top + rnd.Range(0, 25);
        c.Curve(x0, kGround, (x0 + x1) / 2 + rnd.Range(-6, 6), (kGround + y1) / 2, x1, y1, 2.5, Scale(p.leaf, 0.75));
        c.Ellipse((x0 + x1) / 2 + 6, (kGround + y1) / 2, 8, 3, p.leaf, -0.5);
        // The stem and its leaf are already drawn, so a plant out of bloom keeps its greenery and
        // only loses the head.
        if (p.flowers.empty()) continue;
        const Rgb colour = p.Flower(i);
        // A lone flower gets a radius of 20 so that it fills the picture; among several, low
        // plants get 6 and others 9.
        const double r = stems == 1 ? 20 : (low ? 6 : 9);
        switch (style) {
            case 0:  // petals round a centre
                for (int k = 0; k < 8; ++k)
                    c.Ellipse(x1 + std::cos(k * kPi / 4) * r * 0.8, y1 + std::sin(k * kPi / 4) * r * 0.8, r * 0.55, r * 0.3,
                              colour, k * kPi / 4);
                c.Disc(x1, y1, r * 0.4, stems == 1 ? Rgb{110, 70, 30} : Rgb{246, 200, 60});
                break;
            case 1:  // a cup
                c.Ellipse(x1, y1, r * 0.7, r, colour);
                c.Triangle(x1 - r * 0.7, y1 - r * 0.2, x1, y1 - r * 1.3, x1 + r * 0.7, y1 - r * 0.2, colour);
                break;
            case 2:  // a spike of small bells
                // The bells alternate sides going down from the tip, and each is 3% darker than
                // the one above. At r = 9 the seven cover about 30 pixels.
                for (int k = 0; k < 7; ++k) c.Disc(x1 + (k % 2 ? 3 : -3), y1 + k * r * 0.55, r * 0.4, Scale(colour, 1 - 0.03 * k));
                break;
            default:  // an umbel of tiny flowers
                for (int k = 0; k < 9; ++k) c.Disc(x1 + rnd.Range(-r, r), y1 + rnd.Range(-r * 0.5, r * 0.5), r * 0.3, colour);
                break;
        }
    }
}

// A ground cover seen from above, as it lies on its patch: a round mat of small leaves with
// a ragged edge, its flowers dotted over it.
void GroundMat(Canvas& c, Random& rnd, const Plant& plant, const Palette& p) {
    const double cx = kSize / 2.0, cy = kSize / 2.0, radius = kSize * 0.4;
    // The dark disc shows through as shade between the leaves. It is smaller than the area the
    // leaves are strewn over, so the edge is formed by leaves and not by a circle.
    c.Disc(cx, cy, radius * 0.92, Scale(p.leaf, 0.62));
    const bool ivy = plant.GroupIs("pnącza");
    const double leaf = ivy ? 9 : 5;
    const int count = ivy ? 420 : 900;
    for (int i = 0; i < count; ++i) {
        // The square root keeps the leaves equally dense from the centre to the edge.
        const double a = rnd.Range(0, 2 * kPi), d = radius * std::sqrt(rnd.Next());
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        const Rgb tone = Scale(p.leaf, rnd.Range(0.78, 1.18));
        const double turn = rnd.Range(0, 2 * kPi);
        if (ivy) {  // three lobes round the leaf's base
            for (int k = 0; k < 3; ++k) {
                // The middle lobe points along `turn` and the others lie 1.1 radians to either
                // side.
                const double lobe = turn + (k - 1) * 1.1;
                c.Ellipse(x + std::cos(lobe) * leaf * 0.5, y + std::sin(lobe) * leaf * 0.5, leaf * 0.55, leaf * 0.4, tone, lobe);
            }
        } else {
            c.Ellipse(x, y, leaf, leaf * 0.55, tone, turn);
        }
    }
    if (p.flowers.empty()) return;
    const int flowers = ivy ? 40 : 90;
    for (int i = 0; i < flowers; ++i) {
        // The factor 0.95 keeps the flowers slightly inside the ragged edge.
        const double a = rnd.Range(0, 2 * kPi), d = radius * 0.95 * std::sqrt(rnd.Next());
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        if (ivy) {  // greenish umbels
            for (int k = 0; k < 5; ++k) c.Disc(x + rnd.Range(-3, 3), y + rnd.Range(-3, 3), 1.4, p.Flower(i));
        } else {
            // 1.2566 is a fifth of a full turn in radians, which sets five petals evenly round the
            // heart.
            for (int k = 0; k < 5; ++k) c.Disc(x + std::cos(k * 1.2566) * 2.2, y + std::sin(k * 1.2566) * 2.2, 1.8, p.Flower(i));
            c.Disc(x, y, 1.2, {246, 208, 40});
        }
    }
}

Palette PaletteOf(const Plant& plant) {
    const std::vector<Rgb> leaf = Colours(plant.leaf);
    // Only the first leaf colour counts, while the flowers keep their whole list. A leaf text
    // without a known colour gives the same green as the stem "zielon". The flags stay false, so
    // this palette shows leaves and flowers together.
    return {leaf.empty() ? Rgb{62, 146, 52} : leaf.front(), Colours(plant.flower)};
}

// The plant's palette in a season. Evergreens keep their leaves all year; deciduous woody
// plants lose them in winter, deciduous herbs wither (grasses to straw).
Palette SeasonPalette(const Plant& plant, PlantPictureSeason season) {
    Palette p = PaletteOf(plant);
    switch (season) {
        case PlantPictureSeason::Summer:
            p.flowers.clear();
            break;
        case PlantPictureSeason::Bloom:
            // Bloom is the one season that keeps the flowers, and leaves are dropped only for
            // plants that flower ahead of them.
            p.bare = plant.BloomsOnBareWood();
            break;
        case PlantPictureSeason::Autumn: {
            p.flowers.clear();
            p.fruit = plant.IsRose();
            // Evergreens leave here with their leaf colour unchanged, but the flowers are already
            // cleared and the hips already set.
            if (plant.Evergreen()) break;
            const std::vector<Rgb> autumn = Colours(plant.autumn);
            // Without a named autumn colour the leaf moves just over halfway to ochre: the
            // standard green becomes about (125, 138, 52).
            p.leaf = autumn.empty() ? Mix(p.leaf, {176, 132, 52}, 0.55) : autumn.front();
            break;
        }
        case PlantPictureSeason::Winter:
            p.flowers.clear();
            p.fruit = plant.IsRose();
            if (plant.Evergreen()) {
                p.leaf = Scale(p.leaf, 0.9);
            } else if (plant.Woody()) {
                // The leaf colour is kept although no leaves show, because Shrub still uses it for
                // the green winter shoots of a jasmine.
                p.bare = true;
            } else {
                p.leaf = plant.GroupIs("trawy") ? kStraw : kWithered;
            }
            break;
    }
    return p;
}

void DrawPlant(Canvas& c, const Plant& plant, const Palette& p) {
    // Seeding by name alone gives a species the same draws in each season, so its shape stays
    // recognisable as long as the same branch of its drawing function runs.
    Random rnd(plant.latin);
    // The order of the tests matters, as groups are searched for words. Ground covers come first
    // whatever their group, "krzewy iglaste" must come before the plain "krzewy" it contains, and
    // roses come before climbers and shrubs. A plant that fits none is drawn as a flowering herb.
    if (plant.IsGroundCover()) GroundMat(c, rnd, plant, p);
    else if (plant.GroupIs("wodne")) WaterPlant(c, rnd, plant, p);
    else if (plant.GroupIs("drzewa iglaste")) ConiferTree(c, rnd, plant, p);
    else if (plant.GroupIs("krzewy iglaste")) ConiferShrub(c, rnd, plant, p);
    else if (plant.GroupIs("drzewa liściaste")) DeciduousTree(c, rnd, plant, p);
    else if (plant.IsRose()) Rose(c, rnd, plant, p);
    else if (plant.GroupIs("pnącza")) Climber(c, rnd, plant, p);
    else if (plant.kind == "bambusowe") Bamboo(c, rnd, plant, p);
    else if (plant.GroupIs("trawy")) Grass(c, rnd, plant, p);
    else if (plant.GroupIs("paprocie")) Fern(c, rnd, plant, p);
    else if (plant.GroupIs("warzywa")) Vegetable(c, rnd, plant, p);
    else if (plant.GroupIs("krzewy") || plant.GroupIs("krzewinki") || plant.GroupIs("półkrzewy")) Shrub(c, rnd, plant, p);
    else Flowers(c, rnd, plant, p);
}

// A billboard stands on its lowest row: the drawing moves down until the plant touches it.
void StandOnTheBottom(wxImage& image) {
    const int w = image.GetWidth(), h = image.GetHeight();
    unsigned char* data = image.GetData();
    int lowest = -1;
    // The search goes from the bottom row upwards and stops at the first row with a pixel that is
    // not black, black being the empty colour here.
    for (int y = h - 1; y >= 0 && lowest < 0; --y)
        for (int x = 0; x < w; ++x)
            if (data[3 * (y * w + x)] || data[3 * (y * w + x) + 1] || data[3 * (y * w + x) + 2]) {
                lowest = y;
                break;
            }
    // An entirely black picture has no lowest row and is left alone. If the lowest drawn row is
    // 189 of 200, the shift is 10 and that row lands on 199.
    const int shift = lowest < 0 ? 0 : h - 1 - lowest;
    if (shift == 0) return;
    // Source and target overlap, which memmove allows and memcpy does not. The rows uncovered at
    // the top still hold old pixels and are blackened afterwards.
    std::memmove(data + 3 * shift * w, data, size_t(3) * w * (h - shift));
    std::fill(data, data + 3 * shift * w, 0);
}

}  // namespace

std::vector<std::string> CatalogueColumns(const std::string& line) {
    std::vector<std::string> columns;
    size_t start = 0;
    // Empty fields are kept, because the columns are later read by number: "a", two tabs and "b"
    // give three columns. The text after the last tab is added below, so even an empty line gives
    // one column.
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        columns.push_back(line.substr(start, tab - start));
    columns.push_back(line.substr(start));
    return columns;
}

wxImage DrawPlantPreview(const std::vector<std::string>& col) {
    const Plant plant = PlantOf(col);
    Canvas canvas(kBackground);
    // A ground cover shows its summer look seen from above, the plant dialogs a side view.
    DrawPlant(canvas, plant, PaletteOf(plant));
    return canvas.Image();
}

// The image is returned by value, so it outlives the temporary canvas it came from.
wxImage DrawEmptyPreview() { return Canvas(kBackground).Image(); }

wxImage DrawPlantPicture(const std::vector<std::string>& col, PlantPictureSeason season, bool fromAbove) {
    const Plant plant = PlantOf(col);
    const Palette p = SeasonPalette(plant, season);
    // Black is the billboards' see-through colour.
    Canvas canvas(Rgb{0, 0, 0});
    if (fromAbove) {
        // The added slash gives the view from above a seed of its own, so it does not follow the
        // draws of the side view.
        Random rnd(plant.latin + "/");
        if (p.bare) {
            // Two limbs leave the centre in opposite directions, right and left, and their forks
            // fill the plan view of a leafless plant.
            Limb(canvas, rnd, kSize / 2.0, kSize / 2.0, 0, kSize * 0.2, 3, 3);
            Limb(canvas, rnd, kSize / 2.0, kSize / 2.0, kPi, kSize * 0.2, 3, 3);
        } else {
            Crown(canvas, rnd, p.leaf, kSize / 2.0, kSize / 2.0, kSize * 0.45, kSize * 0.45);
        }
        Blossoms(canvas, rnd, p, kSize / 2.0, kSize / 2.0, kSize * 0.4, kSize * 0.4, rnd.Int(14, 30), 4);
        return canvas.Image();
    }
    DrawPlant(canvas, plant, p);
    // Ground covers are left out because their mat is a view from above, centred in the frame,
    // with no foot to stand on.
    if (!plant.IsGroundCover()) StandOnTheBottom(canvas.Image());
    return canvas.Image();
}
