// Small VRML models written in code for the model loader's tests: boxes, with or without a
// picture, in the line layout the program's models have.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct VrmlBox {
    float min[3] = {0, 0, 0};
    float max[3] = {1, 1, 1};
    float colour[3] = {0.8f, 0.6f, 0.2f};
    float transparency = 0.0f;
    std::string url;  // a picture, or none
};

inline std::string VrmlNumbers(const std::vector<float>& values, int perLine) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += std::to_string(values[i]);
        text += (i + 1) % perLine == 0 ? ",\n" : " ";
    }
    return text;
}

inline std::string VrmlInts(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + (v < 0 ? "\n" : " ");
    return text;
}

// One Shape node of a box; `coordIndex` (triangles, counter-clockwise seen from outside) may be
// replaced to break it.
inline std::string VrmlBoxShape(const VrmlBox& box, std::vector<int> coordIndex = {}) {
    const float x0 = box.min[0], y0 = box.min[1], z0 = box.min[2];
    const float x1 = box.max[0], y1 = box.max[1], z1 = box.max[2];
    const std::vector<float> points = {x0, y0, z0, x1, y0, z0, x1, y1, z0, x0, y1, z0,
                                       x0, y0, z1, x1, y0, z1, x1, y1, z1, x0, y1, z1};
    if (coordIndex.empty())
        coordIndex = {0, 3, 2, -1, 0, 2, 1, -1, 4, 5, 6, -1, 4, 6, 7, -1, 0, 1, 5, -1, 0, 5, 4, -1,
                      3, 7, 6, -1, 3, 6, 2, -1, 0, 4, 7, -1, 0, 7, 3, -1, 1, 2, 6, -1, 1, 6, 5, -1};
    std::vector<int> texIndex;
    for (size_t i = 0; i < coordIndex.size(); ++i) texIndex.push_back(coordIndex[i] < 0 ? -1 : static_cast<int>(i % 4) % 3);
    std::string s = "Shape\n{appearance\nAppearance\n{material\nMaterial\n{\ndiffuseColor " +
                    VrmlNumbers({box.colour[0], box.colour[1], box.colour[2]}, 4) + "\ntransparency " +
                    std::to_string(box.transparency) + "\n}\n";
    if (!box.url.empty()) s += "texture\nImageTexture\n{url\n\"" + box.url + "\"\n}\n";
    s += "}\ngeometry\nIndexedFaceSet\n{coord\nCoordinate\n{point\n[\n" + VrmlNumbers(points, 3) + "]\n}\n";
    s += "texCoord\nTextureCoordinate\n{point\n[\n0 0, 1 0, 1 1\n]\n}\n";
    s += "coordIndex\n[\n" + VrmlInts(coordIndex) + "]\n";
    s += "texCoordIndex\n[\n" + VrmlInts(texIndex) + "]\n}\n}\n";
    return s;
}

inline std::string VrmlFile(const std::vector<std::string>& shapes) {
    std::string s = "#VRML V2.0 utf8\n";
    for (const std::string& shape : shapes) s += shape;
    return s;
}

}  // namespace testing_support
