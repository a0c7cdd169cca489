// The resource library of the 3D scenery: the sky dome mesh and the nineteen sky pictures, in
// the order of the sky picture list (40 "Słoneczne" ... 58 "Pochmurne04"). The dome maps a
// picture once across its width and repeats it while the clouds drift, so every picture tiles:
// colour bands follow a whole cosine period and the clouds come from tiling noise.
#include "Paint.h"
#include "SampleData.h"
#include "TileNoise.h"

#include "platform/resources/ImageHandlers.h"
#include "platform/resources/MeshData.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/zip/ArchiveWriter.h"

#include <wx/mstream.h>

#include <cmath>
#include <cstdio>

namespace {

struct Sky {
    Rgb high, low;           // the two ends of the colour band across the picture
    Rgb cloudLit, cloudDark;
    double coverage;         // 0 clear .. 1 overcast
    double softness;         // width of the cloud edges
    int period;              // cloud cells across the picture
    double stars;            // share of star pixels (night)
    std::uint32_t seed;
};

// Index i is sky picture 40 + i.
const Sky kSkies[] = {
    {{40, 110, 215}, {120, 175, 235}, {255, 255, 255}, {205, 215, 230}, 0.18, 0.12, 4, 0, 101},   // Słoneczne
    {{95, 120, 155}, {150, 165, 185}, {236, 238, 242}, {130, 136, 150}, 0.62, 0.22, 4, 0, 102},  // Pochmurne
    {{105, 110, 120}, {150, 145, 135}, {190, 185, 178}, {95, 95, 100}, 0.78, 0.3, 3, 0, 103},    // Późna jesień
    {{70, 95, 170}, {235, 160, 95}, {255, 205, 160}, {150, 100, 110}, 0.3, 0.15, 4, 0, 104},     // Wieczór01
    {{60, 70, 150}, {245, 130, 70}, {255, 180, 120}, {130, 80, 100}, 0.35, 0.15, 5, 0, 105},     // Wieczór02
    {{80, 60, 130}, {230, 100, 80}, {250, 150, 110}, {110, 60, 90}, 0.4, 0.18, 4, 0, 106},       // Wieczór03
    {{45, 45, 110}, {210, 90, 90}, {240, 140, 130}, {80, 50, 90}, 0.3, 0.12, 6, 0, 107},         // Wieczór04
    {{35, 40, 90}, {180, 80, 60}, {220, 120, 90}, {60, 40, 70}, 0.45, 0.2, 3, 0, 108},           // Wieczór05
    {{25, 30, 70}, {140, 70, 80}, {170, 100, 110}, {45, 35, 60}, 0.25, 0.15, 5, 0.001, 109},     // Wieczór06
    {{20, 25, 60}, {100, 60, 90}, {130, 90, 120}, {35, 30, 55}, 0.2, 0.12, 4, 0.002, 110},       // Wieczór07
    {{55, 125, 210}, {165, 195, 225}, {255, 250, 240}, {200, 200, 205}, 0.3, 0.14, 5, 0, 111},   // Popołudnie1
    {{70, 130, 200}, {200, 195, 170}, {255, 240, 215}, {190, 180, 170}, 0.42, 0.16, 4, 0, 112},  // Popołudnie2
    {{6, 10, 30}, {18, 26, 58}, {60, 66, 90}, {20, 24, 40}, 0.15, 0.15, 4, 0.006, 113},          // Noc
    {{10, 12, 24}, {30, 32, 52}, {75, 78, 96}, {28, 30, 42}, 0.45, 0.2, 3, 0.003, 114},          // Noc2
    {{60, 140, 230}, {150, 200, 245}, {255, 255, 255}, {225, 230, 240}, 0.08, 0.1, 6, 0, 115},   // Dzień
    {{110, 130, 160}, {165, 175, 190}, {240, 242, 245}, {150, 155, 165}, 0.5, 0.25, 3, 0, 116},  // Pochmurne01
    {{120, 125, 135}, {160, 162, 168}, {215, 217, 222}, {120, 122, 130}, 0.7, 0.3, 4, 0, 117},   // Pochmurne02
    {{90, 95, 105}, {135, 138, 145}, {180, 182, 188}, {85, 88, 96}, 0.86, 0.3, 3, 0, 118},       // Pochmurne03
    {{130, 150, 180}, {175, 185, 200}, {250, 250, 252}, {170, 175, 185}, 0.55, 0.08, 6, 0, 119}, // Pochmurne04
};

Shader SkyShader(const Sky& sky) {
    const TileNoise clouds(sky.seed, sky.period), shading(sky.seed + 1, sky.period * 2);
    return [=](int x, int y, int size) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        const double band = 0.5 + 0.5 * std::cos(2 * M_PI * v);
        Rgb c = Mix(sky.low, sky.high, band);
        if (sky.stars > 0 && TileNoise::Hash(sky.seed + 7, x, y) < sky.stars) {
            const double bright = 0.6 + 0.4 * TileNoise::Hash(sky.seed + 8, x, y);
            c = Mix(c, {255, 250, 235}, bright);
        }
        const double n = clouds.Fractal(u, v, 5);
        const double edge = 1.0 - sky.coverage;
        const double density = SmoothStep(edge - sky.softness, edge + sky.softness, n);
        const double light = SmoothStep(0.2, 0.8, shading.Fractal(u + 0.03, v + 0.03, 3));
        return Mix(c, Mix(sky.cloudDark, sky.cloudLit, light), density);
    };
}

// A half sphere of radius 1 standing on z = 0 with its top at z = 1, seen from inside: each
// face turns its front (clockwise corners) towards the centre.
resources::MeshData DomeMesh(int segments, int rings) {
    resources::MeshData mesh;
    mesh.positions.push_back({0, 0, 1});
    for (int r = 1; r <= rings; ++r) {
        const double polar = M_PI / 2 * r / rings;
        for (int s = 0; s < segments; ++s) {
            const double around = 2 * M_PI * s / segments;
            mesh.positions.push_back({float(std::cos(around) * std::sin(polar)),
                                      float(std::sin(around) * std::sin(polar)), float(std::cos(polar))});
        }
    }
    auto at = [segments](int ring, int s) { return ring == 0 ? 0u : unsigned(1 + (ring - 1) * segments + s % segments); };
    auto add = [&mesh](unsigned a, unsigned b, unsigned c) {
        const auto& pa = mesh.positions[a];
        const auto& pb = mesh.positions[b];
        const auto& pc = mesh.positions[c];
        const double e1[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
        const double e2[3] = {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]};
        const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
        // The front side's normal is e1 x e2; it must point back towards the centre.
        if (n[0] * pa[0] + n[1] * pa[1] + n[2] * pa[2] > 0) std::swap(b, c);
        mesh.faces.push_back({a, b, c});
    };
    for (int s = 0; s < segments; ++s) add(0, at(1, s), at(1, s + 1));
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            add(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            add(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    return mesh;
}

bool BitmapBytes(const wxImage& image, std::string& bytes) {
    wxMemoryOutputStream stream;
    wxImage copy = image;
    copy.SetOption(wxIMAGE_OPTION_BMP_FORMAT, wxBMP_24BPP);
    if (!copy.SaveFile(stream, wxBITMAP_TYPE_BMP)) return false;
    bytes.resize(stream.GetSize());
    stream.CopyTo(bytes.data(), bytes.size());
    return true;
}

}  // namespace

bool MakeSkyPack(const SampleContext& ctx) {
    using resources::ResourceLibrary;
    resources::EnsureImageHandlers();
    std::vector<zip::NewEntry> entries;
    entries.push_back({ResourceLibrary::MeshEntry(ResourceLibrary::kMeshType, 4), resources::FormatMesh(DomeMesh(32, 10))});
    for (int i = 0; i < int(std::size(kSkies)); ++i) {
        zip::NewEntry entry{ResourceLibrary::BitmapEntry(40 + i), {}};
        if (!BitmapBytes(Paint(256, SkyShader(kSkies[i])), entry.contents)) {
            std::fprintf(stderr, "make-sample-data: cannot encode sky picture %d\n", 40 + i);
            return false;
        }
        entries.push_back(std::move(entry));
    }
    const auto file = ctx.output / ResourceLibrary::kFileName;
    if (!zip::WriteArchive(file, entries)) {
        std::fprintf(stderr, "make-sample-data: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}
