// The object library: a few models for each of its categories under "Obiekty", each a
// zip-packed ".wrc" holding its ".wrl" and the pictures it names, with a 64 x 64 thumbnail on
// magenta beside it; the water models with their winter twins; the fallback thumbnails; an
// imported plain ".wrl"; and the pictures the solids, photos and landscapes choose from.
#include "ModelKit.h"
#include "SampleData.h"
#include "TileNoise.h"

#include "platform/zip/ArchiveWriter.h"

#include <wx/mstream.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr double kPi = 3.14159265358979;

// These are shape colours on a scale of 0 to 1, as ModelPart takes them. The picture shaders
// further down return 0 to 255, which Byte rounds and clamps, so a constant from here would paint
// almost black there.
const Rgb kWood{0.55, 0.36, 0.18}, kDarkWood{0.38, 0.24, 0.12}, kWhite{0.92, 0.92, 0.9}, kGrey{0.5, 0.5, 0.52},
    kDark{0.15, 0.15, 0.17}, kRed{0.75, 0.12, 0.1}, kGreen{0.2, 0.5, 0.25}, kSkin{0.93, 0.75, 0.6},
    kBlue{0.2, 0.3, 0.7}, kStone{0.62, 0.6, 0.56}, kWater{0.2, 0.45, 0.7}, kIce{0.85, 0.92, 0.97};

// Smooth noise in [0, 1] over a 64-pixel tile.
double Noise(int x, int y, int period, int octaves) {
    // Dividing by 64 makes one 64-pixel tile span 0 to 1 in noise coordinates, so callers can pass
    // plain pixel positions.
    return TileNoise(29, period).Fractal(x / 64.0, y / 64.0, octaves);
}

// Pictures: a size x size tile painted per pixel.
wxImage Bricks() {
    return Paint(64, [](int x, int y, int) {
        // Courses are 16 pixels high with 2 pixels of mortar, and odd courses shift by half of the
        // 32-pixel brick. Upright joints start at x = 0 and 32 in course 0, and at x = 16 and 48
        // in course 1, where (16 + 16) % 32 is 0. Both patterns divide 64 evenly, so the tile
        // repeats without a broken joint.
        const bool joint = y % 16 < 2 || (x + (y / 16 % 2) * 16) % 32 < 2;
        // The factor keeps the mottling faint: noise of 1 gives n = 0.15 and lifts the red only
        // from 165 to 174.
        const double n = Noise(x, y, 8, 3) * 0.15;
        return joint ? Rgb{205, 200, 190} : Rgb{165 + 60 * n, 70 + 30 * n, 45 + 20 * n};
    });
}
wxImage RoofTiles() {
    return Paint(64, [](int x, int y, int) {
        // Four whole waves fit in the 64 pixels, so the left and right edges meet when the tile
        // repeats. The sine is moved from -1..1 to 0..1; at x = 4 it peaks and the red reaches
        // 170.
        const double ridge = std::sin(x / 64.0 * 2 * kPi * 4) * 0.5 + 0.5;
        const bool edge = y % 16 < 2;
        return edge ? Rgb{70, 30, 25} : Rgb{120 + 50 * ridge, 45 + 20 * ridge, 35};
    });
}
wxImage Planks() {
    return Paint(64, [](int x, int y, int) {
        // Multiplying y by 8 makes the noise change eight times faster down the tile than across
        // it, which draws it out into streaks.
        const double grain = Noise(x, y * 8, 16, 3);
        const bool gap = x % 16 == 0;
        return gap ? Rgb{60, 40, 20} : Rgb{150 + 50 * grain, 100 + 35 * grain, 55 + 20 * grain};
    });
}
wxImage Sand() {
    return Paint(64, [](int x, int y, int) {
        const double n = Noise(x, y, 4, 4);
        return Rgb{215 + 30 * n, 190 + 30 * n, 130 + 25 * n};
    });
}
wxImage Hills() {
    return Paint(128, [](int x, int y, int size) {
        // The near ridge stays between 0.25 and 0.65 of the height and the far one between 0.45
        // and 0.65, so the divisions by h and by 1 - far below cannot meet zero.
        const double h = 0.45 + 0.12 * std::sin(x * 0.07) + 0.08 * std::sin(x * 0.19 + 1.0);
        const double far = 0.55 + 0.1 * std::sin(x * 0.045 + 2.0);
        // Image rows count downwards, so the height is turned round: row 0 gives 1.0. The near
        // hill is tested first and hides the far one wherever it is higher.
        const double v = 1.0 - double(y) / size;
        if (v < h) return Mix(Rgb{70, 120, 50}, Rgb{100, 150, 70}, v / h);
        if (v < far) return Rgb{120, 150, 130};
        return Mix(Rgb{175, 205, 235}, Rgb{110, 160, 220}, (v - far) / (1 - far));
    });
}
wxImage Photo(Rgb sky, Rgb ground) {
    return Paint(64, [=](int x, int y, int size) {
        // The sun's centre lies at (44.8, 19.2) in a 64-pixel picture. The limit of 60 is a
        // squared radius in pixels, about 7.7, and does not grow with the size.
        const double dx = x - size * 0.7, dy = y - size * 0.3;
        if (dx * dx + dy * dy < 60) return Rgb{250, 230, 120};
        // Sky fills rows 0 to 38. It moves towards a tone 1.2 times as strong but gets only about
        // 0.59 of the way by the horizon. A scaled channel may pass 255, since Byte clamps it on
        // storing.
        return y < size * 0.6 ? Mix(sky, Scale(sky, 1.2), double(y) / size) : ground;
    });
}

// The name does double duty: Dress writes it into the model as the url, and WritePacked uses that
// url as the archive entry's name, so the two agree.
struct Picture {
    std::string name;
    wxImage image;
};

std::string Jpeg(const wxImage& image) {
    // The quality option is stored in the image, and the argument is const, hence the copy. Saving
    // needs wxWidgets' JPEG handler to have been registered beforehand.
    wxImage copy = image;
    copy.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    wxMemoryOutputStream out;
    copy.SaveFile(out, wxBITMAP_TYPE_JPEG);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A part shows `picture` under its url, repeated `scale` times per metre.
void Dress(ModelPart& part, const Picture& picture, double scale) {
    part.url = picture.name;
    part.picture = picture.image;
    // White replaces the colour the shape was built with, so the kWood or kRed handed to Box or
    // GableRoof does not survive dressing.
    part.colour = {1, 1, 1};
    // The coordinates are projected from the points as they stand now, so a shape has to be in its
    // final place before it is dressed.
    MapPicture(part, scale);
}

// ---- the models ----

Model House(const Picture& bricks, const Picture& tiles) {
    Model m;
    Dress(m.Box({-4, 0, -3}, {4, 3, 3}, kWhite), bricks, 0.5);
    Dress(m.GableRoof({-4, 0, -3}, {4, 3, 3}, 5.4, 0.4, kRed), tiles, 0.5);
    // The chimney starts at 4.2, below the ridge at 5.4, so that it grows out of the roof, and
    // ends 0.6 above the ridge.
    m.Box({2, 4.2, -1.5}, {2.7, 6.0, -0.8}, kRed);
    // The front wall lies at z = -3. The door stands 0.05 out of it and the windows 0.04, since
    // faces in the wall's own plane would compete with it.
    m.Box({-0.6, 0, -3.05}, {0.6, 2.1, -3.0}, kDarkWood);
    for (double x : {-3.0, -1.8, 1.4, 2.6}) m.Box({x, 1.2, -3.04}, {x + 0.9, 2.2, -3.0}, {0.55, 0.7, 0.85});
    return m;
}

// No part here gets a url, so WritePacked puts nothing but the ".wrl" into the archive.
Model Cottage() {
    Model m;
    m.Box({-3, 0, -2.5}, {3, 2.6, 2.5}, {0.85, 0.78, 0.6});
    m.GableRoof({-3, 0, -2.5}, {3, 2.6, 2.5}, 4.4, 0.35, {0.3, 0.32, 0.35});
    m.Box({-0.5, 0, -2.55}, {0.5, 2.0, -2.5}, kGreen);
    for (double x : {-2.3, 1.3}) m.Box({x, 1.0, -2.54}, {x + 1.0, 1.9, -2.5}, {0.55, 0.7, 0.85});
    return m;
}

Model Greenhouse() {
    Model m;
    // h is the top of the walls, and the ridge is h + 1.0. That sum is repeated in the roof, the
    // rafters and the ridge bar, which must change together to keep meeting.
    const double w = 2.0, d = 3.0, h = 2.0;
    m.Box({-w, 0, -d}, {w, 0.3, d}, kStone);
    // The pane is set in by 0.05 while the posts reach 0.04 inwards from the same line, which
    // leaves 0.01 between glass and wood. The reference is used before the next shape is added,
    // because parts live in a vector that may move them when it grows.
    auto& glass = m.Box({-w + 0.05, 0.3, -d + 0.05}, {w - 0.05, h, d - 0.05}, {0.75, 0.9, 0.85});
    glass.transparency = 0.5;
    auto& roof = m.GableRoof({-w, 0.3, -d}, {w, h, d}, h + 1.0, 0.05, {0.75, 0.9, 0.85});
    roof.transparency = 0.5;
    for (double x : {-w, w})
        for (double z : {-d, -d / 3, d / 3, d}) m.Bar({x, 0.3, z}, {x, h, z}, 0.08, kWhite);
    for (double z : {-d, -d / 3, d / 3, d}) {
        m.Bar({-w, h, z}, {0, h + 1.0, z}, 0.08, kWhite);
        m.Bar({w, h, z}, {0, h + 1.0, z}, 0.08, kWhite);
    }
    m.Bar({0, h + 1.0, -d}, {0, h + 1.0, d}, 0.08, kWhite);
    return m;
}

Model Arbour(const Picture& planks) {
    Model m;
    Dress(m.Cylinder({0, 0, 0}, 2.0, 0.15, 8, kWood), planks, 1.0);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8;
        // The posts stand on a circle of 1.85, inside the floor's 2.0 and under the roof's 2.4,
        // one for each of the eight sides.
        m.Bar({1.85 * std::cos(a), 0.15, 1.85 * std::sin(a)}, {1.85 * std::cos(a), 2.3, 1.85 * std::sin(a)}, 0.14, kDarkWood);
    }
    m.Cone({0, 2.3, 0}, 2.4, 1.4, 8, {0.35, 0.2, 0.15});
    // Starting at 1 leaves the span between posts 0 and 1 without a rail, as the way in. The last
    // turn, i = 7, ends at a full circle and so closes on post 0.
    for (int i = 1; i < 8; ++i) {
        const double a0 = 2 * kPi * i / 8, a1 = 2 * kPi * (i + 1) / 8;
        m.Bar({1.85 * std::cos(a0), 0.9, 1.85 * std::sin(a0)}, {1.85 * std::cos(a1), 0.9, 1.85 * std::sin(a1)}, 0.08, kWood);
    }
    return m;
}

Model Bench(const Picture& planks) {
    Model m;
    // Slats 0.12 deep are set every 0.14, which leaves gaps of 0.02 between them.
    for (double z : {-0.22, -0.08, 0.06}) Dress(m.Box({-0.9, 0.42, z}, {0.9, 0.46, z + 0.12}, kWood), planks, 2.0);
    for (double y : {0.6, 0.75}) Dress(m.Box({-0.9, y, 0.2}, {0.9, y + 0.1, 0.24}, kWood), planks, 2.0);
    // The x values are left edges of legs 0.05 wide, so -0.8 and 0.75 stand symmetrically. The
    // rear pair goes up to 0.9 to carry the back slats, the front pair stops under the seat at
    // 0.42.
    for (double x : {-0.8, 0.75}) {
        m.Box({x, 0, -0.22}, {x + 0.05, 0.42, -0.17}, kDark);
        m.Box({x, 0, 0.13}, {x + 0.05, 0.9, 0.18}, kDark);
    }
    return m;
}

Model TableAndChairs() {
    Model m;
    m.Cylinder({0, 0.72, 0}, 0.6, 0.04, 16, kWhite);
    m.Cylinder({0, 0, 0}, 0.05, 0.72, 8, kGrey);
    m.Cylinder({0, 0, 0}, 0.3, 0.03, 12, kGrey);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 2 * i, cx = 1.0 * std::cos(a), cz = 1.0 * std::sin(a);
        // (ox, oz) points from the table out through the chair and (px, pz) lies at a right angle
        // to it. For i = 1 the chair is at (0, 1), outward is (0, 1) and sideways is (-1, 0).
        const double ox = std::cos(a), oz = std::sin(a), px = -oz, pz = ox;
        // The seat is never turned. It fits because the chairs differ by quarter turns and the
        // seat is square; at other angles the legs would turn and the seat would not.
        m.Box({cx - 0.22, 0.42, cz - 0.22}, {cx + 0.22, 0.46, cz + 0.22}, kGreen);
        // The signs s and t pick the four corners: for the first chair, s = t = 1 puts a leg at
        // (1.19, 0.19).
        for (double s : {-1.0, 1.0})
            for (double t : {-1.0, 1.0})
                m.Bar({cx + 0.19 * (s * ox + t * px), 0, cz + 0.19 * (s * oz + t * pz)},
                      {cx + 0.19 * (s * ox + t * px), 0.42, cz + 0.19 * (s * oz + t * pz)}, 0.03, kGrey);
        // The back stands at the outer edge of the seat, so the chair faces the table.
        m.Bar({cx + 0.21 * ox - 0.2 * px, 0.46, cz + 0.21 * oz - 0.2 * pz},
              {cx + 0.21 * ox - 0.2 * px, 0.9, cz + 0.21 * oz - 0.2 * pz}, 0.04, kGreen);
        m.Bar({cx + 0.21 * ox + 0.2 * px, 0.46, cz + 0.21 * oz + 0.2 * pz},
              {cx + 0.21 * ox + 0.2 * px, 0.9, cz + 0.21 * oz + 0.2 * pz}, 0.04, kGreen);
        m.Bar({cx + 0.21 * ox - 0.2 * px, 0.85, cz + 0.21 * oz - 0.2 * pz},
              {cx + 0.21 * ox + 0.2 * px, 0.85, cz + 0.21 * oz + 0.2 * pz}, 0.1, kGreen);
    }
    return m;
}

Model Swing() {
    Model m;
    for (double x : {-1.2, 1.2}) {
        // Two bars meet at (x, 2.2, 0) to form an A at either end; the crossbar lies through both
        // peaks and sticks out by 0.1.
        m.Bar({x, 0, -0.8}, {x, 2.2, 0}, 0.1, kWood);
        m.Bar({x, 0, 0.8}, {x, 2.2, 0}, 0.1, kWood);
    }
    m.CylinderX({0, 2.2, 0}, 0.07, 2.6, 8, kDarkWood);
    // The ropes end at 0.5, the top of the seat below, so the seat's height and this number belong
    // together.
    for (double x : {-0.35, 0.35}) m.Bar({x, 2.2, 0}, {x, 0.5, 0}, 0.02, kGrey);
    m.Box({-0.4, 0.45, -0.15}, {0.4, 0.5, 0.15}, kRed);
    return m;
}

Model Sandpit(const Picture& sand) {
    Model m;
    // The sand's surface is at 0.18, lower than the boards at 0.3. The cone and the bucket start
    // at the same 0.18 and would float or sink if only the sand were changed.
    Dress(m.Box({-1.2, 0, -1.2}, {1.2, 0.18, 1.2}, {0.9, 0.8, 0.5}), sand, 1.0);
    m.Box({-1.35, 0, -1.35}, {1.35, 0.3, -1.2}, kWood);
    m.Box({-1.35, 0, 1.2}, {1.35, 0.3, 1.35}, kWood);
    // The side boards run only between the front and back ones, so the corners do not overlap.
    m.Box({-1.35, 0, -1.2}, {-1.2, 0.3, 1.2}, kWood);
    m.Box({1.2, 0, -1.2}, {1.35, 0.3, 1.2}, kWood);
    m.Cone({0.5, 0.18, 0.3}, 0.3, 0.25, 10, {0.85, 0.72, 0.45});
    m.Cylinder({-0.5, 0.18, -0.4}, 0.12, 0.15, 10, kRed);
    return m;
}

Model Person() {
    Model m;
    m.Box({-0.18, 0, -0.1}, {-0.03, 0.85, 0.08}, kBlue);
    m.Box({0.03, 0, -0.1}, {0.18, 0.85, 0.08}, kBlue);
    m.Box({-0.22, 0.85, -0.12}, {0.22, 1.45, 0.1}, kRed);
    m.Bar({-0.27, 1.42, 0}, {-0.32, 0.85, 0}, 0.09, kRed);
    m.Bar({0.27, 1.42, 0}, {0.32, 0.85, 0}, 0.09, kRed);
    m.Ball({-0.32, 0.82, 0}, 0.05, kSkin);
    m.Ball({0.32, 0.82, 0}, 0.05, kSkin);
    m.Cylinder({0, 1.45, -0.01}, 0.06, 0.08, 8, kSkin);
    m.Ball({0, 1.62, -0.01}, 0.12, kSkin, 1.15);
    // This ball is slightly larger than the head, 0.06 higher and 0.02 further back, so it covers
    // the crown and leaves the lower front of the face showing.
    m.Ball({0, 1.68, 0.01}, 0.125, {0.35, 0.22, 0.1}, 0.9);
    return m;
}

Model Dog() {
    Model m;
    const Rgb fur{0.6, 0.4, 0.2};
    m.Box({-0.3, 0.3, -0.12}, {0.3, 0.52, 0.12}, fur);
    // The legs run up to 0.32 while the body starts at 0.3, so they join without a visible seam.
    for (double x : {-0.25, 0.2})
        for (double z : {-0.1, 0.05}) m.Box({x, 0, z}, {x + 0.06, 0.32, z + 0.05}, fur);
    m.Box({0.28, 0.45, -0.09}, {0.48, 0.65, 0.09}, fur);
    m.Box({0.48, 0.48, -0.05}, {0.58, 0.56, 0.05}, {0.45, 0.3, 0.15});
    m.Box({0.57, 0.53, -0.02}, {0.59, 0.56, 0.02}, kDark);
    for (double z : {-0.09, 0.06}) m.Box({0.32, 0.5, z}, {0.4, 0.68, z + 0.03}, {0.35, 0.22, 0.1});
    m.Bar({-0.3, 0.48, 0}, {-0.45, 0.65, 0}, 0.04, fur);
    return m;
}

Model Car() {
    Model m;
    m.Box({-2.1, 0.3, -0.85}, {2.1, 0.95, 0.85}, kRed);
    m.Box({-1.1, 0.95, -0.8}, {1.0, 1.45, 0.8}, kRed);
    // The glass is one box through the whole cabin, wider by 0.01 on both sides and shorter at the
    // ends, so it shows only as side windows. The thin box after it makes the windscreen.
    m.Box({-1.05, 1.0, -0.81}, {0.95, 1.38, 0.81}, {0.35, 0.45, 0.55});
    m.Box({0.99, 1.0, -0.75}, {1.01, 1.4, 0.75}, {0.35, 0.45, 0.55});
    for (double x : {-1.35, 1.35})
        for (double z : {-0.8, 0.8}) {
            // The wheel is built at the origin because exchanging x and z would exchange its
            // position too; the loop adds the place afterwards. Its centre height equals its
            // radius, so it rests on y = 0.
            auto& wheel = m.CylinderX({0, 0.32, 0}, 0.32, 0.22, 12, kDark);
            // Turn the lying cylinder so that it rolls along x: swap its x and z.
            for (Vec3& p : wheel.points) p = {x + p.z, p.y, z + p.x};
        }
    for (double z : {-0.6, 0.45}) m.Box({2.1, 0.65, z}, {2.12, 0.8, z + 0.15}, {1.0, 0.95, 0.7});
    return m;
}

Model Bicycle() {
    Model m;
    // The rim is a ring of 16 short bars. Its centre is at 0.35 and its radius 0.33, and half the
    // bar's thickness adds 0.02, so the tyre just reaches the ground.
    auto wheel = [&](double x) {
        for (int i = 0; i < 16; ++i) {
            const double a0 = 2 * kPi * i / 16, a1 = 2 * kPi * (i + 1) / 16;
            m.Bar({x + 0.33 * std::cos(a0), 0.35 + 0.33 * std::sin(a0), 0},
                  {x + 0.33 * std::cos(a1), 0.35 + 0.33 * std::sin(a1), 0}, 0.04, kDark);
        }
        m.Bar({x - 0.3, 0.35, 0}, {x + 0.3, 0.35, 0}, 0.01, kGrey);
        m.Bar({x, 0.05, 0}, {x, 0.65, 0}, 0.01, kGrey);
    };
    wheel(-0.55);
    wheel(0.55);
    // The frame repeats the hub positions (-0.55 and 0.55 at height 0.35) as plain numbers, so
    // moving a wheel means moving the bars that end there.
    const Vec3 crank{0, 0.35, 0}, seat{-0.15, 0.85, 0}, head{0.42, 0.9, 0};
    m.Bar({-0.55, 0.35, 0}, crank, 0.035, kBlue);
    m.Bar(crank, seat, 0.035, kBlue);
    m.Bar(seat, {-0.55, 0.35, 0}, 0.03, kBlue);
    m.Bar(seat, head, 0.035, kBlue);
    m.Bar(crank, head, 0.035, kBlue);
    m.Bar(head, {0.55, 0.35, 0}, 0.03, kBlue);
    m.Box({-0.25, 0.88, -0.06}, {-0.05, 0.93, 0.06}, kDark);
    m.Bar({0.42, 0.9, 0}, {0.4, 1.0, 0}, 0.03, kGrey);
    m.Bar({0.4, 1.0, -0.25}, {0.4, 1.0, 0.25}, 0.03, kGrey);
    return m;
}

Model BirdBath() {
    Model m;
    m.Cylinder({0, 0, 0}, 0.25, 0.08, 12, kStone);
    m.Cylinder({0, 0.08, 0}, 0.1, 0.62, 12, kStone);
    m.Cone({0, 0.9, 0}, 0.45, -0.2, 16, kStone);
    m.Cylinder({0, 0.88, 0}, 0.45, 0.06, 16, kStone);
    // The water's top is at 0.95, just above the rim's 0.94. The rim is a solid cylinder and would
    // hide the water if it were any lower than that.
    m.Cylinder({0, 0.9, 0}, 0.4, 0.05, 16, kWater);
    return m;
}

Model Statue() {
    Model m;
    m.Box({-0.35, 0, -0.35}, {0.35, 0.8, 0.35}, kStone);
    m.Box({-0.42, 0.8, -0.42}, {0.42, 0.88, 0.42}, kStone);
    const Rgb marble{0.88, 0.87, 0.84};
    m.Cone({0, 0.88, 0}, 0.28, 1.1, 12, marble);
    m.Cylinder({0, 1.6, 0}, 0.13, 0.35, 10, marble);
    m.Ball({0, 2.1, 0}, 0.13, marble, 1.1);
    m.Bar({-0.12, 1.9, 0}, {-0.3, 2.2, 0}, 0.06, marble);
    m.Bar({0.12, 1.9, 0}, {0.25, 1.55, 0}, 0.06, marble);
    return m;
}

Model CompostBin(const Picture& planks) {
    Model m;
    for (int i = 0; i < 5; ++i) {
        // Five courses of boards 0.14 high start every 0.19, from 0.05 to 0.81, which leaves gaps
        // of 0.05. The 20 boards share one url, and WritePacked stores its picture once.
        const double y = 0.05 + i * 0.19;
        Dress(m.Box({-0.6, y, -0.6}, {0.6, y + 0.14, -0.55}, kWood), planks, 2.0);
        Dress(m.Box({-0.6, y, 0.55}, {0.6, y + 0.14, 0.6}, kWood), planks, 2.0);
        Dress(m.Box({-0.6, y, -0.55}, {-0.55, y + 0.14, 0.55}, kWood), planks, 2.0);
        Dress(m.Box({0.55, y, -0.55}, {0.6, y + 0.14, 0.55}, kWood), planks, 2.0);
    }
    for (double x : {-0.62, 0.56})
        for (double z : {-0.62, 0.56}) m.Box({x, 0, z}, {x + 0.06, 1.05, z + 0.06}, kDarkWood);
    // The heap fills the inside between the boards and shows through the gaps; at 0.7 it stays
    // below the top course.
    m.Box({-0.55, 0, -0.55}, {0.55, 0.7, 0.55}, {0.3, 0.2, 0.1});
    return m;
}

// A pond: a winding outline of water in a rim of stones; in winter the water is ice with snow.
Model Pond(bool winter) {
    Model m;
    std::vector<Vec3> outline;
    for (int i = 0; i < 18; ++i) {
        // The two waves change the radius by at most 0.28, so r stays between 0.72 and 1.28 and
        // the outline cannot fold through the centre. It does not depend on `winter`, so both
        // twins have the same shore.
        const double a = 2 * kPi * i / 18, r = 1.0 + 0.18 * std::sin(3 * a) + 0.1 * std::cos(5 * a);
        outline.push_back({2.0 * r * std::cos(a), 0, 1.4 * r * std::sin(a)});
    }
    m.Floor(outline, 0.02, winter ? kIce : kWater);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 p = outline[i];
        // The remainder cycles through 0, 1 and 2 as i rises, so the stones measure 0.18, 0.24 and
        // 0.30 in turn without a random source.
        const double s = 0.18 + 0.06 * ((i * 7) % 3);
        // The factor 1.06 moves each stone slightly outside the shore, so it covers the edge of
        // the water.
        m.Ball({p.x * 1.06, 0.02, p.z * 1.06}, s, winter ? kWhite : kStone, 0.6);
    }
    if (!winter) {
        m.Cylinder({0.6, 0.02, 0.3}, 0.25, 0.02, 10, kGreen);
        m.Cylinder({-0.5, 0.02, -0.35}, 0.18, 0.02, 10, kGreen);
    }
    return m;
}

Model SolidBox() {
    Model m;
    // Coordinates are made although no picture is set, so that one given to the solid later has
    // something to lie on. Dress would also fix a url and turn the colour white.
    MapPicture(m.Box({-0.5, 0, -0.5}, {0.5, 1, 0.5}, {0.75, 0.75, 0.72}), 1.0);
    return m;
}

Model SolidCylinder() {
    Model m;
    MapPicture(m.Cylinder({0, 0, 0}, 0.5, 1.0, 16, {0.75, 0.75, 0.72}), 1.0);
    return m;
}

Model PostLamp() {
    Model m;
    m.Cylinder({0, 0, 0}, 0.12, 0.1, 10, kDark);
    m.Cylinder({0, 0.1, 0}, 0.04, 2.2, 8, kDark);
    // The heights build on each other: 0.1 + 2.2 puts the lantern at 2.3, and its top at 2.6 is
    // where the cap begins.
    m.Box({-0.15, 2.3, -0.15}, {0.15, 2.6, 0.15}, {1.0, 0.95, 0.7});
    m.Cone({0, 2.6, 0}, 0.22, 0.2, 4, kDark);
    return m;
}

Model BallLamp() {
    Model m;
    m.Cylinder({0, 0, 0}, 0.1, 0.5, 10, kGrey);
    m.Ball({0, 0.7, 0}, 0.2, {1.0, 0.97, 0.85});
    return m;
}

// A picture standing upright; the photo it shows is chosen when it is placed.
Model PhotoFrame(const Picture& picture) {
    Model m;
    ModelPart& panel = m.Panel({-0.6, 0.3, 0}, {0.6, 1.2, 0}, 0, kWhite);
    // Dress is bypassed here: it would project the picture by the metre and so repeat it across
    // the 1.2 m panel. The panel keeps the coordinates and the colour it was made with.
    panel.url = picture.name;
    panel.picture = picture.image;
    return m;
}

// Colours alone are used, so the plain ".wrl" written from this model depends on no picture file.
Model Fountain() {
    Model m;
    m.Cylinder({0, 0, 0}, 1.0, 0.4, 16, kStone);
    m.Cylinder({0, 0.4, 0}, 0.9, 0.01, 16, kWater);
    m.Cylinder({0, 0.4, 0}, 0.12, 0.8, 10, kStone);
    m.Cylinder({0, 1.2, 0}, 0.4, 0.1, 12, kStone);
    m.Cone({0, 1.3, 0}, 0.1, 0.5, 8, {0.7, 0.85, 1.0});
    return m;
}

// ---- writing ----

bool Fail(const fs::path& file) {
    // The result is fixed at false so that a caller can report and give up in one `return
    // Fail(...)`.
    std::fprintf(stderr, "make-sample-data: cannot write %s\n", file.c_str());
    return false;
}

// `folder`/`name`.wrc with the pictures its parts name, and `name`.bmp beside it.
bool WritePacked(const fs::path& folder, const std::string& name, const Model& model) {
    // An error in creating the folders is not reported here; the archive write below is the step
    // that reports a failure.
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::vector<zip::NewEntry> entries{{name + ".wrl", model.Vrml()}};
    for (const ModelPart& part : model.Parts()) {
        if (part.url.empty()) continue;
        bool packed = false;
        // A url that is already an entry is skipped, so parts sharing a picture store it once. The
        // image of the first part with that url is the one packed.
        for (const zip::NewEntry& e : entries) packed = packed || e.name == part.url;
        if (!packed) entries.push_back({part.url, Jpeg(part.picture), false});
    }
    if (!zip::WriteArchive(folder / (name + ".wrc"), entries)) return Fail(folder / (name + ".wrc"));
    // The thumbnail is written only after the archive has succeeded.
    return SavePicture(model.Thumbnail(), folder / (name + ".bmp"), wxBITMAP_TYPE_BMP);
}

// A "?" or a "VRML" badge on magenta: the thumbnails of models without their own.
wxImage FallbackThumbnail(bool vrml) {
    return Paint(64, [vrml](int x, int y, int) {
        // The frame covers pixels 11 to 53 and is three wide: 11 to 13 on one side, 51 to 53 on
        // the other. Whatever lies neither in it nor inside it becomes magenta.
        const bool border = x > 10 && x < 54 && y > 10 && y < 54 && (x < 14 || x > 50 || y < 14 || y > 50);
        const bool inside = x >= 14 && x <= 50 && y >= 14 && y <= 50;
        if (border) return Rgb{60, 60, 70};
        if (!inside) return Rgb{255, 0, 255};
        // A cube's three faces for VRML, a grey question for the rest.
        if (vrml) return x + y < 64 ? Rgb{120, 160, 220} : (x > y ? Rgb{80, 110, 170} : Rgb{150, 190, 240});
        const double dx = x - 32, dy = y - 27;
        // The hook is a ring between radius 6 and 10 round (32, 27) with its lower left quarter
        // cut out. The stem then runs from row 34 to 40 and the dot from 43 to 46.
        const bool ring = dx * dx + dy * dy < 100 && dx * dx + dy * dy > 36 && !(dy > 0 && dx < 0);
        const bool stem = x >= 30 && x <= 34 && ((y >= 34 && y <= 40) || (y >= 43 && y <= 46));
        return ring || stem ? Rgb{80, 80, 90} : Rgb{225, 225, 225};
    });
}

}  // namespace

// Work stops at the first failure and returns false; files written up to then stay in place.
bool MakeObjectLibrary(const SampleContext& ctx) {
    const fs::path objects = ctx.output / "Obiekty";
    // The pictures are painted once, before the table, because its lambdas hold them by reference.
    // They must outlive the loop that calls those lambdas.
    const Picture bricks{"dom1_cegla.jpg", Bricks()}, tiles{"dom1_dachowka.jpg", RoofTiles()},
        arbourWood{"altana_deski.jpg", Planks()}, benchWood{"lawka_deski.jpg", Planks()},
        binWood{"kompostownik_deski.jpg", Planks()}, sand{"piaskownica_piasek.jpg", Sand()}, photo{"ramka_zdjecie.jpg", Photo({90, 150, 220}, {80, 140, 60})};
    // `name` carries no extension, since WritePacked adds ".wrl", ".wrc" and ".bmp" to it.
    // std::function lets plain functions and capturing lambdas stand in the same table, and a
    // model is built only when its turn comes.
    struct Entry {
        const char* folder;
        const char* name;
        std::function<Model()> make;
    };
    const Entry entries[] = {
        {"houses", "dom1", [&] { return House(bricks, tiles); }},
        {"houses", "domek", Cottage},
        {"ghouses", "szklarnia", Greenhouse},
        {"ghouses", "altana", [&] { return Arbour(arbourWood); }},
        {"furniture", "lawka", [&] { return Bench(benchWood); }},
        {"furniture", "stol_z_krzeslami", TableAndChairs},
        {"funstuff", "hustawka", Swing},
        {"funstuff", "piaskownica", [&] { return Sandpit(sand); }},
        {"creatures", "czlowiek", Person},
        {"creatures", "pies", Dog},
        {"vehicles", "samochod", Car},
        {"vehicles", "rower", Bicycle},
        {"elements", "poidelko", BirdBath},
        {"elements", "posag", Statue},
        {"other", "kompostownik", [&] { return CompostBin(binWood); }},
        {"water", "staw", [] { return Pond(false); }},
        {"water", "staw_zima", [] { return Pond(true); }},
        {"solids", "szescian", SolidBox},
        {"solids", "walec", SolidCylinder},
        {"lamps", "latarnia", PostLamp},
        {"lamps", "lampa_kula", BallLamp},
        {"photos", "ramka", [&] { return PhotoFrame(photo); }},
    };
    for (const Entry& e : entries)
        if (!WritePacked(objects / e.folder, e.name, e.make())) return false;
    // An imported model is a plain ".wrl" with no thumbnail of its own.
    {
        // The "import" folder has to exist already: fopen creates none, and no entry of the table
        // uses it.
        const fs::path file = objects / "import" / "fontanna.wrl";
        FILE* out = std::fopen(file.c_str(), "wb");
        const std::string text = Fountain().Vrml();
        // A short write counts as a failure as well. The file is closed first if it was opened, so
        // the handle is not lost on that way out.
        if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
            if (out) std::fclose(out);
            return Fail(file);
        }
        std::fclose(out);
    }
    if (!SavePicture(FallbackThumbnail(false), objects / "null.bmp", wxBITMAP_TYPE_BMP) ||
        !SavePicture(FallbackThumbnail(true), objects / "vrml.bmp", wxBITMAP_TYPE_BMP))
        return false;
    // The pictures a solid, a photo or a landscape is given.
    const fs::path textures = ctx.output / "Tekstury";
    // SavePicture creates no folders, so these must be there beforehand. The chain stops at the
    // first picture that cannot be written.
    return SavePicture(Bricks(), textures / "solids" / "cegla.jpg", wxBITMAP_TYPE_JPEG) &&
           SavePicture(Planks(), textures / "solids" / "deski.jpg", wxBITMAP_TYPE_JPEG) &&
           SavePicture(Photo({90, 150, 220}, {80, 140, 60}), textures / "photos" / "lato.jpg", wxBITMAP_TYPE_JPEG) &&
           SavePicture(Photo({200, 120, 80}, {60, 70, 50}), textures / "photos" / "zachod.jpg", wxBITMAP_TYPE_JPEG) &&
           SavePicture(Hills(), textures / "landscapes" / "wzgorza.jpg", wxBITMAP_TYPE_JPEG);
}
