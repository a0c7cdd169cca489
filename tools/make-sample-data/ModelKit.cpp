/*
 * Builds models from simple coloured solids, writes them as VRML text and draws them as small
 * pictures. A shape method starts a part, adds its points and then its triangles; the order
 * matters, because most faces are turned outward by comparing them with the mean of the points
 * present. Points are shared between triangles, but picture coordinates are stored per triangle
 * corner, so they are computed once the triangles exist. The text writer and the thumbnail
 * renderer both walk the same list of parts and leave it unchanged.
 */
#include "ModelKit.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979;

Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Mul(Vec3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero vector comes back unchanged instead of being divided by its length.
Vec3 Normalised(Vec3 a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? Mul(a, 1.0 / l) : a;
}

// The mean of the points, which lies inside any convex solid that has volume; that is what the
// outward test of the faces relies on.
Vec3 Centre(const ModelPart& part) {
    Vec3 c;
    for (const Vec3& p : part.points) c = Add(c, p);
    return part.points.empty() ? c : Mul(c, 1.0 / double(part.points.size()));
}

// Adds triangle a, b, c turned so that its face looks along `outward`.
void Triangle(ModelPart& part, int a, int b, int c, Vec3 outward) {
    // By the right-hand rule n points to the side from which a, b, c run counter-clockwise. For
    // (0,0,0), (1,0,0), (0,0,1) it is (0,-1,0), so with outward (0,1,0) the last two are swapped.
    const Vec3 n = Cross(Sub(part.points[b], part.points[a]), Sub(part.points[c], part.points[a]));
    if (Dot(n, outward) < 0) std::swap(b, c);
    part.triangles.insert(part.triangles.end(), {a, b, c});
}

// The triangles of a closed convex solid: each face turned away from the solid's centre.
void ConvexQuad(ModelPart& part, int a, int b, int c, int d) {
    // Taken from the points the part has now, so the solid's points must all be in place before
    // its first face. The corners a, b, c, d must go round the quad, as it is split along a-c.
    const Vec3 centre = Centre(part);
    const Vec3 mid = Mul(Add(Add(part.points[a], part.points[b]), Add(part.points[c], part.points[d])), 0.25);
    Triangle(part, a, b, c, Sub(mid, centre));
    Triangle(part, a, c, d, Sub(mid, centre));
}

void ConvexTriangle(ModelPart& part, int a, int b, int c) {
    const Vec3 mid = Mul(Add(Add(part.points[a], part.points[b]), part.points[c]), 1.0 / 3.0);
    Triangle(part, a, b, c, Sub(mid, Centre(part)));
}

int AddPoint(ModelPart& part, Vec3 p) {
    part.points.push_back(p);
    return int(part.points.size()) - 1;
}

// Points of a prism: the base ring at y0, then the same ring at y1; sides and both caps.
void PrismFaces(ModelPart& part, int n) {
    // Point i of the second ring must sit at index n + i. For n = 4 the first side is 0, 1, 5, 4,
    // and the modulo closes the last side back to point 0.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        ConvexQuad(part, i, j, n + j, n + i);
    }
    // Each cap is a fan from its first point, n - 2 triangles, which fills the cap correctly only
    // if the ring is convex. A box gets 8 side and 4 cap triangles.
    for (int i = 1; i + 1 < n; ++i) {
        ConvexTriangle(part, 0, i, i + 1);
        ConvexTriangle(part, n, n + i, n + i + 1);
    }
}

std::string Numbers(const std::vector<double>& values, int perLine) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += text::Format("%.4f", values[i]);
        // Ends a group with a comma and a new line after perLine values: 3 for points, 2 for
        // picture coordinates.
        text += (i + 1) % size_t(perLine) == 0 ? ",\n" : " ";
    }
    return text;
}

}  // namespace

// The reference is to the part kept in the model, so whatever a caller sets through it also shows
// in the VRML text and the thumbnail.
ModelPart& Model::NewPart(Rgb colour) {
    m_parts.emplace_back();
    m_parts.back().colour = colour;
    return m_parts.back();
}

// The corners are listed round the rectangle, as a prism's ring must be; their y is 0 because the
// prism takes its heights from lo.y and hi.y.
ModelPart& Model::Box(Vec3 lo, Vec3 hi, Rgb colour) {
    return Prism({{lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z}}, lo.y, hi.y, colour);
}

// The y of the base points is ignored. The base must be convex and listed in order round its edge,
// in either direction, since faces are turned outward afterwards.
ModelPart& Model::Prism(const std::vector<Vec3>& base, double y0, double y1, Rgb colour) {
    ModelPart& part = NewPart(colour);
    for (const Vec3& p : base) AddPoint(part, {p.x, y0, p.z});
    for (const Vec3& p : base) AddPoint(part, {p.x, y1, p.z});
    PrismFaces(part, int(base.size()));
    return part;
}

ModelPart& Model::Cylinder(Vec3 base, double radius, double height, int sides, Rgb colour) {
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * kPi * i / sides;
        ring.push_back({base.x + radius * std::cos(a), 0, base.z + radius * std::sin(a)});
    }
    return Prism(ring, base.y, base.y + height, colour);
}

// The rings stand upright at the two ends along x, which Prism cannot make, but the faces need
// only two matching rings, whatever way they lie.
ModelPart& Model::CylinderX(Vec3 centre, double radius, double length, int sides, Rgb colour) {
    ModelPart& part = NewPart(colour);
    for (int end = 0; end < 2; ++end)
        for (int i = 0; i < sides; ++i) {
            const double a = 2 * kPi * i / sides;
            AddPoint(part, {centre.x + (end ? length / 2 : -length / 2), centre.y + radius * std::cos(a),
                            centre.z + radius * std::sin(a)});
        }
    PrismFaces(part, sides);
    return part;
}

ModelPart& Model::Cone(Vec3 base, double radius, double height, int sides, Rgb colour) {
    ModelPart& part = NewPart(colour);
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * kPi * i / sides;
        AddPoint(part, {base.x + radius * std::cos(a), base.y, base.z + radius * std::sin(a)});
    }
    // The tip has to be added before the first face, or the mean point would lie in the base plane
    // and give the base no outward side.
    const int tip = AddPoint(part, {base.x, base.y + height, base.z});
    for (int i = 0; i < sides; ++i) ConvexTriangle(part, i, (i + 1) % sides, tip);
    for (int i = 1; i + 1 < sides; ++i) ConvexTriangle(part, 0, i, i + 1);
    return part;
}

ModelPart& Model::Ball(Vec3 centre, double radius, Rgb colour, double squashY) {
    ModelPart& part = NewPart(colour);
    constexpr int kRings = 6, kSides = 10;
    // Point 0 is the top, the five rings between the poles take 1 to 50, and the bottom is 51.
    // squashY scales heights only, so the ball stays round seen from above.
    const int top = AddPoint(part, {centre.x, centre.y + radius * squashY, centre.z});
    for (int r = 1; r < kRings; ++r) {
        const double t = kPi * r / kRings;
        for (int i = 0; i < kSides; ++i) {
            const double a = 2 * kPi * i / kSides;
            AddPoint(part, {centre.x + radius * std::sin(t) * std::cos(a), centre.y + radius * squashY * std::cos(t),
                            centre.z + radius * std::sin(t) * std::sin(a)});
        }
    }
    const int bottom = AddPoint(part, {centre.x, centre.y - radius * squashY, centre.z});
    // Rings count from 1 and i wraps, so at(1, 10) is at(1, 0), point 1, and at(5, 9) is point 50.
    auto at = [](int ring, int i) { return 1 + (ring - 1) * kSides + (i % kSides); };
    for (int i = 0; i < kSides; ++i) {
        ConvexTriangle(part, top, at(1, i), at(1, i + 1));
        ConvexTriangle(part, bottom, at(kRings - 1, i), at(kRings - 1, i + 1));
        for (int r = 1; r + 1 < kRings; ++r) ConvexQuad(part, at(r, i), at(r, i + 1), at(r + 1, i + 1), at(r + 1, i));
    }
    return part;
}

ModelPart& Model::GableRoof(Vec3 lo, Vec3 hi, double ridge, double eaves, Rgb colour) {
    ModelPart& part = NewPart(colour);
    const double x0 = lo.x - eaves, x1 = hi.x + eaves, z0 = lo.z - eaves, z1 = hi.z + eaves;
    // Carries the roof slope on past the wall down to the eaves. With walls 4 deep and 3 high, a
    // ridge at 5 and eaves of 0.5, the slope is 2 / 2 and the lower edge lies at 3 - 0.5 = 2.5.
    const double zm = (lo.z + hi.z) / 2, y = hi.y - eaves * (ridge - hi.y) / ((hi.z - lo.z) / 2);
    // Three points per gable: 0 to 2 at x0 and 3 to 5 at x1, each with the two eaves first and the
    // ridge last.
    for (double x : {x0, x1}) {
        AddPoint(part, {x, y, z0});
        AddPoint(part, {x, y, z1});
        AddPoint(part, {x, ridge, zm});
    }
    ConvexTriangle(part, 0, 1, 2);
    ConvexTriangle(part, 3, 4, 5);
    ConvexQuad(part, 0, 3, 5, 2);
    ConvexQuad(part, 1, 4, 5, 2);
    ConvexQuad(part, 0, 1, 4, 3);
    return part;
}

ModelPart& Model::Bar(Vec3 a, Vec3 b, double thickness, Rgb colour) {
    ModelPart& part = NewPart(colour);
    const Vec3 axis = Normalised(Sub(b, a));
    // The helper must not be parallel to the bar, or the cross product vanishes and the bar has no
    // width; a nearly upright bar therefore uses the x axis.
    const Vec3 helper = std::fabs(axis.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 u = Mul(Normalised(Cross(axis, helper)), thickness / 2);
    const Vec3 v = Mul(Normalised(Cross(axis, u)), thickness / 2);
    // The corners u+v, u-v, -u-v, v-u go round the square in order, as the prism faces expect;
    // with u and v half the thickness long, each side measures the full thickness.
    for (Vec3 end : {a, b}) {
        AddPoint(part, Add(end, Add(u, v)));
        AddPoint(part, Add(end, Sub(u, v)));
        AddPoint(part, Sub(end, Add(u, v)));
        AddPoint(part, Add(end, Sub(v, u)));
    }
    PrismFaces(part, 4);
    return part;
}

// Width and height must not be zero, since the picture coordinates are divided by them.
ModelPart& Model::Panel(Vec3 lo, Vec3 hi, double z, Rgb colour) {
    ModelPart& part = NewPart(colour);
    AddPoint(part, {lo.x, lo.y, z});
    AddPoint(part, {hi.x, lo.y, z});
    AddPoint(part, {hi.x, hi.y, z});
    AddPoint(part, {lo.x, hi.y, z});
    // Both faces: a picture seen from behind is still there.
    for (double side : {-1.0, 1.0}) {
        Triangle(part, 0, 1, 2, {0, 0, side});
        Triangle(part, 0, 2, 3, {0, 0, side});
    }
    // The picture spans the panel once, whichever way its triangles were turned.
    for (int index : part.triangles) {
        part.texCoords.push_back((part.points[size_t(index)].x - lo.x) / (hi.x - lo.x));
        part.texCoords.push_back((part.points[size_t(index)].y - lo.y) / (hi.y - lo.y));
    }
    return part;
}

// A fan around the mean of the outline, facing up only. The outline needs at least one point for
// the mean, and that mean must see each edge directly, or triangles would overlap.
ModelPart& Model::Floor(const std::vector<Vec3>& outline, double y, Rgb colour) {
    ModelPart& part = NewPart(colour);
    Vec3 mid;
    for (const Vec3& p : outline) mid = Add(mid, p);
    mid = Mul(mid, 1.0 / double(outline.size()));
    const int centre = AddPoint(part, {mid.x, y, mid.z});
    for (const Vec3& p : outline) AddPoint(part, {p.x, y, p.z});
    const int n = int(outline.size());
    for (int i = 0; i < n; ++i) Triangle(part, centre, 1 + i, 1 + (i + 1) % n, {0, 1, 0});
    return part;
}

// Lays a repeating picture over the part by dropping, per triangle, the axis its face looks along
// most. Call it after the last triangle is added; a second call replaces the first mapping. With
// scale 0.5 the picture repeats every 2 units.
void MapPicture(ModelPart& part, double scale) {
    part.texCoords.clear();
    for (size_t t = 0; t + 2 < part.triangles.size(); t += 3) {
        const Vec3 a = part.points[part.triangles[t]], b = part.points[part.triangles[t + 1]],
                   c = part.points[part.triangles[t + 2]];
        const Vec3 n = Cross(Sub(b, a), Sub(c, a));
        const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        for (const Vec3& p : {a, b, c}) {
            double u, v;
            // Ties go to y first, then to x, so a roof at 45 degrees is mapped from above like a
            // floor.
            if (ay >= ax && ay >= az) u = p.x, v = p.z;
            else if (ax >= az) u = p.z, v = p.y;
            else u = p.x, v = p.y;
            part.texCoords.push_back(u * scale);
            part.texCoords.push_back(v * scale);
        }
    }
}

std::string Model::Vrml() const {
    std::string s = "#VRML V2.0 utf8\n";
    for (const ModelPart& part : m_parts) {
        s += "Shape\n{appearance\nAppearance\n{material\nMaterial\n{\ndiffuseColor " +
             text::Format("%.3f %.3f %.3f", part.colour.r, part.colour.g, part.colour.b) + "\n";
        if (part.transparency > 0) s += text::Format("transparency %.2f\n", part.transparency);
        s += "}\n";
        if (!part.url.empty()) s += "texture\nImageTexture\n{url\n\"" + part.url + "\"\n}\n";
        s += "}\ngeometry\nIndexedFaceSet\n{coord\nCoordinate\n{point\n[\n";
        std::vector<double> points;
        for (const Vec3& p : part.points) points.insert(points.end(), {p.x, p.y, p.z});
        s += Numbers(points, 3) + "]\n}\n";
        std::string faces, corners;
        for (size_t t = 0; t + 2 < part.triangles.size(); t += 3) {
            faces += text::Format("%d %d %d -1\n", part.triangles[t], part.triangles[t + 1], part.triangles[t + 2]);
            // Picture coordinates are stored in corner order, so their indices simply count up:
            // the second triangle has corners 3 4 5 whichever points it uses.
            corners += text::Format("%d %d %d -1\n", int(t), int(t + 1), int(t + 2));
        }
        if (!part.texCoords.empty()) s += "texCoord\nTextureCoordinate\n{point\n[\n" + Numbers(part.texCoords, 2) + "]\n}\n";
        s += "coordIndex\n[\n" + faces + "]\n";
        if (!part.texCoords.empty()) s += "texCoordIndex\n[\n" + corners + "]\n";
        s += "}\n}\n";
    }
    return s;
}

wxImage Model::Thumbnail(int size) const {
    // Seen from the front left and above; x right, y up on the picture.
    const double yaw = 0.6, pitch = 0.45;
    // Turns the model by yaw about the y axis, then tilts it by pitch. There is no perspective, so
    // depth and picture coordinates can be interpolated linearly across a triangle.
    auto view = [&](Vec3 p) {
        const double x = p.x * std::cos(yaw) - p.z * std::sin(yaw);
        const double z1 = p.x * std::sin(yaw) + p.z * std::cos(yaw);
        // Looking down: what is farther away stands higher in the picture.
        const double y = p.y * std::cos(pitch) + z1 * std::sin(pitch);
        const double z = -p.y * std::sin(pitch) + z1 * std::cos(pitch);
        return Vec3{x, y, z};
    };
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const ModelPart& part : m_parts)
        for (const Vec3& p : part.points) {
            const Vec3 v = view(p);
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    const double margin = 3;
    // One scale for both directions keeps the proportions, and the 1e-6 guards a model without
    // extent. At size 96 a view 2 wide and 1 high gets 90 / 2 = 45 pixels a unit, with offsets 3
    // and 25.5.
    const double scale = (size - 2 * margin) / std::max({maxX - minX, maxY - minY, 1e-6});
    const double offX = (size - (maxX - minX) * scale) / 2, offY = (size - (maxY - minY) * scale) / 2;

    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), 255, 0, 255);
    std::vector<double> depth(size_t(size) * size, -std::numeric_limits<double>::infinity());
    const Vec3 light = Normalised({-0.4, 0.8, -0.45});
    for (const ModelPart& part : m_parts) {
        for (size_t t = 0; t + 2 < part.triangles.size(); t += 3) {
            Vec3 s[3], w[3];
            for (int k = 0; k < 3; ++k) {
                w[k] = part.points[part.triangles[t + k]];
                const Vec3 v = view(w[k]);
                // Flipped because picture rows count downwards; the depth stays unscaled, as it is
                // only compared.
                s[k] = {offX + (v.x - minX) * scale, size - (offY + (v.y - minY) * scale), v.z};
            }
            const Vec3 n = Normalised(Cross(Sub(w[1], w[0]), Sub(w[2], w[0])));
            // The absolute value makes brightness independent of the corner order, so both faces
            // of a panel look alike; the result lies between 0.5 and 1.
            const double shade = 0.5 + 0.5 * std::fabs(Dot(n, light));
            // Twice the signed area in pixels. The weights below are divided by it with its sign,
            // so triangles of either turn are drawn; one seen edge-on is skipped before that
            // division.
            const double area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
            if (std::fabs(area) < 1e-9) continue;
            const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
            const int x1 = std::min(size - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
            const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
            const int y1 = std::min(size - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const double px = x + 0.5, py = y + 0.5;
                    // Weights of the three corners at the pixel's centre; they add up to 1, and a
                    // negative one means the centre lies outside the triangle.
                    const double b0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                    const double b1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                    const double b2 = 1 - b0 - b1;
                    if (b0 < 0 || b1 < 0 || b2 < 0) continue;
                    const double z = b0 * s[0].z + b1 * s[1].z + b2 * s[2].z;
                    // Holds the negated z, so larger is nearer and the initial minus infinity
                    // loses to any drawn point. At equal depth the triangle drawn first stays.
                    double& d = depth[size_t(y) * size + x];
                    // Nearer the viewer is smaller z in this view.
                    if (-z <= d) continue;
                    d = -z;
                    Rgb c = part.colour;
                    // A part with a picture but no coordinates for this triangle keeps its plain
                    // colour.
                    if (part.picture.IsOk() && part.texCoords.size() >= (t + 3) * 2) {
                        const double u = b0 * part.texCoords[t * 2] + b1 * part.texCoords[t * 2 + 2] +
                                         b2 * part.texCoords[t * 2 + 4];
                        const double v = b0 * part.texCoords[t * 2 + 1] + b1 * part.texCoords[t * 2 + 3] +
                                         b2 * part.texCoords[t * 2 + 5];
                        const int w = part.picture.GetWidth(), h = part.picture.GetHeight();
                        // The double modulo wraps negative coordinates too: u = -0.25 on a picture
                        // 100 wide gives -25 and then column 75.
                        const int tx = ((int(std::floor(u * w)) % w) + w) % w;
                        // v grows upwards while rows count from the top, so v = 0 reads the bottom
                        // row.
                        const int ty = h - 1 - ((int(std::floor(v * h)) % h) + h) % h;
                        c = {part.picture.GetRed(tx, ty) / 255.0, part.picture.GetGreen(tx, ty) / 255.0,
                             part.picture.GetBlue(tx, ty) / 255.0};
                    }
                    // Glass is only tinted towards a pale blue; what lies behind it is not blended
                    // in, and the pixel's depth is already taken.
                    if (part.transparency > 0) c = Mix(c, {0.85, 0.95, 1.0}, part.transparency * 0.6);
                    image.SetRGB(x, y, Byte(c.r * shade * 255), Byte(c.g * shade * 255), Byte(c.b * shade * 255));
                }
        }
    }
    // Nothing drawn may come out as the mask colour itself.
    unsigned char* p = image.GetData();
    // Untouched pixels still have a depth of minus infinity and keep the mask colour; a drawn 255,
    // 0, 255 becomes 255, 1, 255, which looks the same but is not masked.
    for (size_t i = 0; i < size_t(size) * size; ++i, p += 3)
        if (depth[i] > -std::numeric_limits<double>::infinity() && p[0] == 255 && p[1] == 0 && p[2] == 255) p[1] = 1;
    return image;
}
