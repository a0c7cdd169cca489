// Building the sample 3D models from simple solids (boxes, prisms, cylinders, cones, balls,
// roofs), writing them as VRML text in the line layout the program's reader takes, and drawing
// their library thumbnails: a small software rendering of the same triangles on magenta.
#pragma once

#include "Paint.h"

#include <wx/image.h>

#include <string>
#include <vector>

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// One shape of a model: its own points and triangles (counter-clockwise seen from outside),
// one colour, and a picture (a file packed beside the model) or none.
struct ModelPart {
    std::vector<Vec3> points;
    std::vector<int> triangles;       // three point indices each
    std::vector<double> texCoords;    // u, v for every corner of every triangle, in order
    Rgb colour{0.8, 0.8, 0.8};        // 0..1
    double transparency = 0.0;
    std::string url;
    wxImage picture;                  // what `url` shows, for the thumbnail
};

class Model {
public:
    // Every call adds one shape and returns it for its colour or picture.
    ModelPart& Box(Vec3 lo, Vec3 hi, Rgb colour);
    // An upright prism over a polygon given counter-clockwise seen from above.
    ModelPart& Prism(const std::vector<Vec3>& base, double y0, double y1, Rgb colour);
    ModelPart& Cylinder(Vec3 base, double radius, double height, int sides, Rgb colour);
    // A cylinder lying along x (wheels, rollers, bars).
    ModelPart& CylinderX(Vec3 centre, double radius, double length, int sides, Rgb colour);
    ModelPart& Cone(Vec3 base, double radius, double height, int sides, Rgb colour);
    ModelPart& Ball(Vec3 centre, double radius, Rgb colour, double squashY = 1.0);
    // A gable roof over the box lo..hi (ridge along x at height `ridge`), overhanging by `eaves`.
    ModelPart& GableRoof(Vec3 lo, Vec3 hi, double ridge, double eaves, Rgb colour);
    // A bar from a to b with a square section `thickness` wide.
    ModelPart& Bar(Vec3 a, Vec3 b, double thickness, Rgb colour);
    // A flat upright quad in the plane z = `z`, seen from both sides (pictures, signs).
    ModelPart& Panel(Vec3 lo, Vec3 hi, double z, Rgb colour);
    // A flat disc-like polygon at height y, facing up.
    ModelPart& Floor(const std::vector<Vec3>& outline, double y, Rgb colour);

    const std::vector<ModelPart>& Parts() const { return m_parts; }
    std::string Vrml() const;
    // 64 x 64 on magenta, seen from the front left above.
    wxImage Thumbnail(int size = 64) const;

private:
    ModelPart& NewPart(Rgb colour);
    std::vector<ModelPart> m_parts;
};

// Texture coordinates for every triangle corner of `part` by projecting onto the plane that
// faces each triangle most, `scale` picture repeats per metre.
void MapPicture(ModelPart& part, double scale);
