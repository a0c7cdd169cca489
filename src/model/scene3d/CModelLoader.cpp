/*
 * Turns the shapes of a VRML file into one centred triangle mesh on a plan object's 3D frame, and
 * derives the object's outline and size along the way. Load runs Read and, when that fails,
 * Discard. Read calls AddShape for each shape, which adds triangles to the shared builder and
 * their corners to m_footprint. Centring has to wait for the last shape, because the centre comes
 * from the box of the whole model; lamp, outline and extent follow it.
 */
#include "scene3d/CModelLoader.h"

#include "controls/CPercentProgressCtrl.h"
#include "document/LoadProgress.h"
#include "elements/CPlanObject.h"
#include "elements/FootprintOutline.h"
#include "platform/fs/Paths.h"
#include "platform/rm/Light.h"
#include "platform/rm/Mesh.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/zip/Archive.h"
#include "scene3d/CVrmlReader.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float kCreaseAngle = 1.0f;  // radians
constexpr float kLampUmbra = 2.0f;
constexpr float kLampPenumbra = 3.0f;
constexpr float kLampHeight = 0.65f;  // of the model's height, above its foot

std::optional<fsys::Path> FileIn(const wxString& folder, const wxString& name) {
    // An empty folder name means the working directory.
    const fsys::Path base(folder.empty() ? std::string(".") : folder.utf8_string());
    const auto found = fsys::Resolve(base, name.utf8_string());
    if (!found || !std::filesystem::is_regular_file(*found)) return std::nullopt;
    return found;
}

// A picture the model names, inside the model's folder only: the rule of archive entry names
// (no absolute path, no "..") keeps a url from reaching any other file.
std::optional<fsys::Path> PictureFile(const wxString& folder, const wxString& url) {
    std::filesystem::path relative;
    bool isFolder = false;
    if (!zip::Archive::SafeRelativePath(url.utf8_string(), relative, isFolder) || isFolder) return std::nullopt;
    return FileIn(folder, wxString::FromUTF8(relative.generic_string()));
}

// (1 - transparency) as alpha, the colour's components, each times 255 and truncated.
rm::Color GroupColour(float r, float g, float b, float transparency) {
    // A component that is not finite becomes 0, since clamp lets NaN through and converting that
    // to int is undefined. Half-transparent red, with transparency 0.5, gives alpha 127 and so
    // 0x7FFF0000.
    auto byte = [](float f) {
        return static_cast<rm::Color>(std::isfinite(f) ? static_cast<int>(std::clamp(f, 0.0f, 1.0f) * 255.0f) : 0);
    };
    return byte(1.0f - transparency) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// A position past the end gives -1, which the callers treat like an index that names nothing.
int Index(const std::vector<int>& list, size_t at) { return at < list.size() ? list[at] : -1; }

void ShowProgress(int position) {
    if (g_pLoadProgress) g_pLoadProgress->SetPos(position);
}

}  // namespace

bool CModelLoader::Load(CPlanObject& element, const wxString& folder, const wxString& fileName) {
    CModelLoader loader(element, folder);
    if (loader.Read(fileName)) return true;
    // This also runs when the file could not be read at all, so an element that had a model before
    // is left without a mesh.
    loader.Discard();
    return false;
}

CModelLoader::CModelLoader(CPlanObject& element, const wxString& folder) : m_element(element), m_folder(folder) {}

bool CModelLoader::Read(const wxString& fileName) {
    const auto file = FileIn(m_folder, fileName);
    CVrmlReader reader;
    if (!file || !reader.ReadFile(wxString::FromUTF8(file->string()))) return false;

    m_builder = std::make_shared<rm::MeshBuilder>();
    m_element.m_pTexturedMesh = m_builder;
    m_element.m_outline.clear();
    const int shapes = static_cast<int>(reader.Shapes().size());
    if (g_pLoadProgress) {
        g_pLoadProgress->SetRange(0, shapes);
        g_pLoadProgress->SetPos(0);
    }
    for (int i = 0; i < shapes; ++i) {
        if (!AddShape(*reader.Shapes()[static_cast<size_t>(i)])) return false;
        ShowProgress(i);
    }
    // Shapes without geometry are passed over without an error, so a file made only of those gets
    // this far and is refused here.
    if (m_builder->GetFaceCount() == 0) return false;
    m_builder->GenerateNormals2(kCreaseAngle);
    m_builder->SetColorSource(rm::COLOR_FROMVERTEX);

    m_element.Create3DFrame();
    const rm::Box box = m_builder->GetBox();
    // The box and centre keep their values from before the Translate, and the lamp and footprint
    // steps below rely on that. A model reaching from x = 2 to 6 has its centre at 4 and
    // afterwards spans -2 to 2.
    const rm::Vector centre = box.min + (box.max - box.min) * 0.5f;
    m_builder->Translate(-centre.x, -centre.y, -centre.z);
    m_element.GetVisualFrame()->AddVisual(m_builder);

    // For a lamp 2 units high with its foot at y = 0 the centre is at 1, and the light goes to 0 -
    // 1 + 0.65 x 2 = 0.3 above the frame's origin.
    if (CPlanObject::IsLampModelPath(m_element.m_strModelPath)) {
        m_element.m_bFlat = true;
        // Measured on the centred model, which is where the lamp stands on its frame.
        AddLamp(box.min.y - centre.y + kLampHeight * (box.max.y - box.min.y));
    }
    // The corners were collected before centring and in thousandths of a model unit, so the centre
    // is scaled by 1000 before it is taken off. The y of a footprint point is the model's z.
    for (wxPoint& p : m_footprint)
        p = {footprint::Truncate(p.x - centre.x * 1000.0), footprint::Truncate(p.y - centre.z * 1000.0)};
    m_element.BuildOutline(m_footprint);

    m_element.UpdateBoundingBox();
    const rm::Vector size = m_element.GetSize();
    m_element.m_modelExtent[0] = size.x;
    m_element.m_modelExtent[1] = size.y;
    m_element.m_modelExtent[2] = size.z;
    return true;
}

bool CModelLoader::AddShape(const CVrmlShape& shape) {
    // A shape without geometry or points adds nothing (the files the models come as have
    // them all).
    const CVrmlIndexedFaceSet* geometry = shape.geometry.get();
    if (!geometry || !geometry->coord || !geometry->coordIndex) return true;
    const std::vector<float>& points = geometry->coord->values;
    // Three numbers make a point, and one or two left over at the end are not counted: 7 values
    // give 2 points.
    const size_t pointCount = points.size() / 3;
    const std::vector<float>* texPoints = geometry->texCoord && geometry->texCoordIndex ? &geometry->texCoord->values : nullptr;
    // An empty list to refer to, so that texIndexes can be a reference whether or not the shape
    // has texture indexes.
    const std::vector<int> noIndexes;
    const std::vector<int>& texIndexes = geometry->texCoordIndex ? geometry->texCoordIndex->values : noIndexes;
    const size_t colours = geometry->color ? geometry->color->values.size() / 3 : 0;
    // Colours without an index list are not used; the faces then share group 0 and take the
    // material's colour.
    const bool colourIndexed = colours > 0 && geometry->colorIndex;
    const CVrmlImageTexture* picture = shape.appearance ? shape.appearance->texture.get() : nullptr;

    // The corner at `at` of the index list, or false when it names no usable point.
    auto cornerAt = [&](size_t at, rm::Vertex& vertex) {
        const int i = geometry->coordIndex->values[at];
        if (i < 0 || static_cast<size_t>(i) >= pointCount) return false;
        const float x = points[3 * i], y = points[3 * i + 1], z = points[3 * i + 2];
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
        vertex = rm::Vertex();
        // The sign of z changes, which mirrors the shape. The footprint is taken from these
        // mirrored corners too, so mesh and outline agree.
        vertex.position = {x, y, -z};
        // The texture index is read at the same position as the point index, so the two lists must
        // run in parallel, end marks included. A corner without a usable one keeps the coordinates
        // of a fresh vertex.
        const int t = Index(texIndexes, at);
        if (texPoints && t >= 0 && static_cast<size_t>(t) < texPoints->size() / 2) {
            vertex.tu = (*texPoints)[2 * t];
            vertex.tv = (*texPoints)[2 * t + 1];
        }
        return true;
    };

    // Faces end at -1 and may have any number of corners; a polygon becomes a fan of
    // triangles. A face with a corner that names no usable point is left out, the rest of the
    // shape stays. One group per colour; a face's colour index outside them means the first.
    std::vector<std::vector<rm::Vertex>> groups(std::max<size_t>(colours, 1));
    const std::vector<int>& coordIndex = geometry->coordIndex->values;
    std::vector<rm::Vertex> corners;
    size_t face = 0;
    // One pass for each run of indexes up to a -1. In 0 1 2 3 -1 4 5 6 the first face covers
    // positions 0 to 3 and the second 5 to 7; the last face needs no end mark.
    for (size_t start = 0; start < coordIndex.size();) {
        size_t end = start;
        while (end < coordIndex.size() && coordIndex[end] != -1) ++end;
        // An empty run, as between two end marks, is not counted as a face and takes no colour
        // index.
        if (end == start) {
            ++start;
            continue;
        }
        corners.assign(end - start, rm::Vertex());
        bool usable = corners.size() >= 3;
        for (size_t at = start; usable && at < end; ++at) usable = cornerAt(at, corners[at - start]);
        size_t group = 0;
        if (colourIndexed) {
            const int k = Index(geometry->colorIndex->values, face);
            if (k >= 0 && static_cast<size_t>(k) < groups.size()) group = static_cast<size_t>(k);
        }
        // Corners 0 to 3 give the triangles 2 1 0 and 3 2 0, so a face of n corners makes n - 2
        // triangles.
        for (size_t k = 1; usable && k + 1 < corners.size(); ++k) {
            // Corners in the reverse order: the files wind the other way round.
            for (const rm::Vertex* v : {&corners[k + 1], &corners[k], &corners[0]}) {
                groups[group].push_back(*v);
                m_footprint.emplace_back(footprint::Truncate(v->position.x * 1000.0),
                                         footprint::Truncate(v->position.z * 1000.0));
            }
        }
        // A face that was left out is counted as well, otherwise the colours of the faces after it
        // would shift by one.
        ++face;
        start = end + 1;
    }

    rm::Mesh mesh;
    std::vector<int> ids(groups.size(), -1);
    for (size_t g = 0; g < groups.size(); ++g) {
        // A colour that no face uses gets no mesh group and keeps the id -1, which the loops below
        // skip. The position in ids thus remains the colour's number.
        if (groups[g].empty()) continue;
        std::vector<unsigned> faces(groups[g].size());
        // Triangles do not share vertices here, so the index list simply counts 0, 1, 2 and so on.
        for (unsigned k = 0; k < faces.size(); ++k) faces[k] = k;
        ids[g] = mesh.AddGroup(static_cast<unsigned>(groups[g].size()), static_cast<unsigned>(faces.size() / 3), 3, faces.data());
        mesh.SetVertices(ids[g], 0, static_cast<unsigned>(groups[g].size()), groups[g].data());
    }

    if (picture) {
        // A picture that is refused or not found is passed on with an empty path. If no texture
        // comes back, the whole load fails, not just this shape.
        const auto file = PictureFile(m_folder, picture->url);
        const rm::TexturePtr texture =
            m_element.HoldModelTexture(picture->url, file ? wxString::FromUTF8(file->string()) : wxString());
        if (!texture) return false;
        for (int id : ids) {
            if (id < 0) continue;
            mesh.SetGroupMapping(id, rm::MAP_PERSPCORRECT);
            mesh.SetGroupTexture(id, texture);
        }
    }

    const CVrmlMaterial* material = shape.appearance ? shape.appearance->material.get() : nullptr;
    for (size_t g = 0; g < ids.size(); ++g) {
        if (ids[g] < 0) continue;
        // Opaque white is kept by a shape that has neither usable colours of its own nor a
        // material. Indexed colours count only without a picture; with one, the material's colour
        // is used. Transparency comes from the material in both cases.
        rm::Color colour = GroupColour(1.0f, 1.0f, 1.0f, 0.0f);
        if (colourIndexed && !picture) {
            const float* c = &geometry->color->values[3 * g];
            colour = GroupColour(c[0], c[1], c[2], material ? material->transparency : 0.0f);
        } else if (material) {
            colour = GroupColour(material->diffuseColor[0], material->diffuseColor[1], material->diffuseColor[2],
                                 material->transparency);
        }
        mesh.SetGroupColor(ids[g], colour);
    }
    m_builder->AddMesh(mesh);
    return true;
}

void CModelLoader::AddLamp(float lightHeight) {
    const rm::FramePtr frame = rm::Frame::Create(m_element.m_pFrame);
    auto light = std::make_shared<rm::Light>(rm::LIGHT_SPOT, 1.0f, 1.0f, 1.0f);
    light->SetUmbra(kLampUmbra);
    light->SetPenumbra(kLampPenumbra);
    frame->AddLight(light);
    frame->SetPosition(m_element.m_pFrame, 0.0f, lightHeight, 0.0f);
    // The light points straight down. The second vector, the up direction, lies along x because it
    // must not be parallel to the first.
    frame->SetOrientation(m_element.m_pFrame, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
}

void CModelLoader::Discard() {
    // Read sets the flat flag and the model extent only after its last point of failure, so they
    // need no reset here.
    m_element.Remove3D();
    m_element.m_pTexturedMesh.reset();
    m_element.m_outline.clear();
}
