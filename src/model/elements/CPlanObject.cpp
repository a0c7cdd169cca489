// The plant and model element: placement on the terrain, size and growth, the plan circle or
// footprint, hit tests, the selection box and the undo states.
#include "elements/CPlanObject.h"

#include "document/CVerdelDoc.h"
#include "document/EvenOddPolygon.h"
#include "document/ScenePointers.h"
#include "elements/CElementState.h"
#include "elements/GroundHeight.h"
#include "elements/PlanPrintFrame.h"
#include "elements/PlantSeasons.h"
#include "platform/d3dx/D3DXMath.h"
#include "platform/fs/Paths.h"
#include "resources/Folders.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/CTextureCache.h"
#include "scene3d/SelectionBox.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace {

// Lower bound for the plan radius, shared by PlanCircle and the plant branch of HitTest, so that a
// tiny plant is as easy to hit as it is to see. At 10 pixels per metre it stands for 0.2 m.
constexpr float kMinRadiusPixels = 2.0f;

// The name of the archive a plant's pictures come from, converted once: it is asked for every
// picture of every plant read.
const wxString& PlantArchiveName(int plantKind) {
    static const wxString single = wxString::FromUTF8(plantseason::ArchiveName(plantseason::kSinglePicture));
    static const wxString seasonal = wxString::FromUTF8(plantseason::ArchiveName(plantseason::kCrossedQuads));
    return plantKind == plantseason::kSinglePicture ? single : seasonal;
}

// A document without a plan view counts as being in design mode, so a selected element is then
// still highlighted.
bool InDesignMode(const CVerdelDoc& doc) {
    const CPlanViewLink* view = doc.GetPlanView();
    return !view || view->IsDesignMode();
}

bool SaneVector(const float v[3]) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

}  // namespace

CPlanObject::CPlanObject() { m_nKind = kKindObject; }

// The selection box goes first because it hangs below the visual frame. Resetting m_pFrame only
// drops this object's pointer, so the frame must also be deleted from its parent to leave the
// scene.
CPlanObject::~CPlanObject() {
    RemoveSelectionBox();
    m_pBillboard.reset();
    m_probePoints.clear();
    m_outline.clear();
    ReleaseTextures();
    if (m_pFrame) {
        if (const rm::FramePtr parent = m_pFrame->GetParent()) parent->DeleteChild(m_pFrame);
        m_pFrame.reset();
    }
}

// For anything but a plant the two outputs are left untouched, so the caller must look at the
// result before using them.
bool CPlanObject::GetSpecies(int& speciesId, bool& seasonal) const {
    if (!IsPlant()) return false;
    speciesId = m_nSpeciesId;
    seasonal = m_nPlantKind != 3;
    return true;
}

// --- 3D frame --------------------------------------------------------------------------------

void CPlanObject::Create3DFrame() {
    if (m_pFrame) return;
    // Without a scene (a project read before its 3D window exists, a test) the frame stands
    // alone and keeps the element's placement all the same.
    const rm::FramePtr scene = g_pSceneFrame ? g_pSceneFrame->shared_from_this() : nullptr;
    // Two levels: the outer frame carries position and direction, its first child carries the
    // visuals. GetVisualFrame relies on the visual frame being that first child, and GetLampLight
    // looks in the second, so the order in which children are added matters. Both frames made here
    // carry the element's id.
    m_pFrame = rm::Frame::Create(scene);
    m_pFrame->SetAppData(static_cast<std::uint32_t>(GetId()));
    rm::FramePtr visual = rm::Frame::Create(m_pFrame);
    visual->SetAppData(static_cast<std::uint32_t>(GetId()));
    // Applies the pickable setting that may have been chosen before there was a frame to hold it.
    SetPickable(m_bPickable);
}

rm::FramePtr CPlanObject::GetVisualFrame() const {
    if (!m_pFrame || m_pFrame->GetChildren().empty()) return nullptr;
    return m_pFrame->GetChildren().front();
}

rm::LightPtr CPlanObject::GetLampLight() const {
    if (!m_pFrame || m_pFrame->GetChildren().size() < 2) return nullptr;
    const auto& lights = m_pFrame->GetChildren()[1]->GetLights();
    return lights.empty() ? nullptr : lights.front();
}

// Joins the boxes of all visuals into one and takes the size from it: visuals spanning x -1 to 0
// and 0 to 2 give a width of 3. When the element is locked, or has no frame or no visuals, it
// returns false and leaves the old box and size standing.
bool CPlanObject::UpdateBoundingBox() {
    const rm::FramePtr frame = GetVisualFrame();
    if (m_bLocked || !frame) return false;
    bool first = true;
    rm::Box box;
    for (const rm::VisualPtr& visual : frame->GetVisuals()) {
        const rm::Box b = visual->GetBox();
        // The flag is true for the first corner only, so the joined box starts from a real point
        // and not from the origin.
        box.Include(b.min, first);
        box.Include(b.max, false);
        first = false;
    }
    if (first) return false;
    m_modelBox = box;
    m_size = box.max - box.min;
    return true;
}

rm::Vector CPlanObject::GetPosition() const { return m_pFrame ? m_pFrame->GetPosition(nullptr) : rm::Vector(); }

rm::Vector CPlanObject::GetOrientation() const {
    if (!m_pFrame) return {};
    rm::Vector direction, up;
    m_pFrame->GetOrientation(nullptr, direction, up);
    return direction;
}

// Up is fixed at +Y. A locked element keeps its direction, as it also keeps its position and size.
void CPlanObject::SetOrientation(const rm::Vector& direction) {
    if (m_bLocked || !m_pFrame) return;
    // A zero or broken direction (a damaged file) would leave the frame without axes.
    const float v[3] = {direction.x, direction.y, direction.z};
    if (!SaneVector(v) || rm::Length(direction) <= 0.0f) return;
    m_pFrame->SetOrientation(nullptr, direction.x, direction.y, direction.z, 0.0f, 1.0f, 0.0f);
}

// The choice is remembered even without a frame, and Create3DFrame applies it later. Rendering
// stays on in both cases.
void CPlanObject::SetPickable(bool pickable) {
    m_bPickable = pickable;
    if (!m_pFrame) return;
    m_pFrame->SetTraversalOptions(pickable ? rm::FRAME_RENDERENABLE | rm::FRAME_PICKENABLE : rm::FRAME_RENDERENABLE);
}

// Recomputes only the height, from the current x and z. The frame sits at the middle of the
// element, hence half the height: with a size of 4, a lift of 0.5, ground at 1.2 and no season
// offset, y becomes 2 + 0.5 + 1.2 = 3.7. Where the terrain gives no height, y stays as it was.
void CPlanObject::Update3D() {
    if (!m_pFrame) return;
    rm::Vector p = m_pFrame->GetPosition(nullptr);
    float ground = 0.0f;
    if (m_bAbsoluteHeight)
        p.y = m_size.y / 2 + m_fAbsoluteHeight + m_fSeasonOffset + kSceneBaseLevel;
    else if (TerrainHeightAt(p.x, p.z, ground))
        p.y = m_size.y / 2 + m_fSeasonOffset + m_fElevation + ground;
    m_pFrame->SetPosition(nullptr, p.x, p.y, p.z);
}

void CPlanObject::SetPosition(float x, float z) {
    if (m_bLocked || !m_pFrame) return;
    float y = m_pFrame->GetPosition(nullptr).y;
    float ground = 0.0f;
    if (m_bAbsoluteHeight)
        y = m_size.y / 2 + m_fAbsoluteHeight + kSceneBaseLevel;
    else if (TerrainHeightAt(x, z, ground))
        y = m_size.y / 2 + m_fSeasonOffset + ground;
    m_pFrame->SetPosition(nullptr, x, y, z);
    // The extent in metres follows every move, but the pixel data below needs a current document
    // to convert with and is skipped for a deleted element.
    UpdatePlanExtent(x, z);
    if (!m_bActive || !GetCurrentDocument()) return;
    int cx = 0, cy = 0, rx = 0, rz = 0;
    PlanCircle(cx, cy, rx, rz);
    if (!m_bFlat) m_rcPixel = {cx - rx, cy - rx, cx + rx, cy + rx};
    // Screen pixels are asked for here, with false, since the region serves the plan view and not
    // a printed page.
    if (IsPlant()) BuildProbePoints(cx, cy, rx, rz);
    else if (m_bFlat && m_nType == kTypeModel) BuildFootprintRegion(FootprintPixels(false));
}

// The extent comes from the unturned width and depth, so the element's direction plays no part: at
// x = 3 with a width of 2 it runs from 2 to 4.
void CPlanObject::UpdatePlanExtent(float x, float z) {
    m_planExtent[0] = x - m_size.x / 2;
    m_planExtent[1] = z - m_size.z / 2;
    m_planExtent[2] = x + m_size.x / 2;
    m_planExtent[3] = z + m_size.z / 2;
}

void CPlanObject::SetSize(float width, float height, float depth) {
    if (!m_pFrame || m_bLocked) return;
    // A size that is not a positive number would collapse the mesh for good; only along an
    // axis where the model has no extent (a photo plane) is 0 its size.
    const float v[3] = {width, height, depth};
    if (!SaneVector(v)) return;
    const rm::Vector extent = m_modelBox.max - m_modelBox.min;
    const float extents[3] = {extent.x, extent.y, extent.z};
    // All three axes are checked before anything is scaled, so a refused size leaves the element
    // wholly unchanged.
    for (int axis = 0; axis < 3; ++axis)
        if (v[axis] < 0.0f || (v[axis] == 0.0f && extents[axis] != 0.0f)) return;
    // Scaling multiplies what the mesh already is, so the factor is wanted over current: from 2 m
    // to 3 m gives 1.5. An axis that is now 0 gets the factor 1, which avoids dividing by zero.
    auto ratio = [](float now, float wanted) { return now > 0.0f ? wanted / now : 1.0f; };
    const float sx = ratio(m_size.x, width), sy = ratio(m_size.y, height), sz = ratio(m_size.z, depth);
    // The box was built for the old size, so it has to go before the meshes change. This also
    // deselects an element that had one.
    RemoveSelectionBox();
    if (IsPlant() && m_pBillboard) {
        m_pBillboard->Scale(sx, sy, sz);
    } else if (const rm::FramePtr frame = GetVisualFrame()) {
        for (const rm::VisualPtr& visual : frame->GetVisuals()) {
            if (auto mesh = std::dynamic_pointer_cast<rm::Mesh>(visual)) mesh->Scale(sx, sy, sz);
            else if (auto builder = std::dynamic_pointer_cast<rm::MeshBuilder>(visual)) builder->Scale(sx, sy, sz);
        }
    }
    UpdateBoundingBox();
    // The requested numbers replace the measured ones, so rounding in the scaled meshes does not
    // creep into m_size. They are also recorded when there was no visual to measure.
    m_size = {width, height, depth};
    const rm::Vector p = GetPosition();
    UpdatePlanExtent(p.x, p.z);
    // The frame stands at half the height, so a new height needs a new y to keep the foot on the
    // ground.
    Update3D();
}

// Growth runs from 1 to 100 and other values are ignored. Up to 20 the plant grows from nothing to
// its young size, and from there in a straight line to its mature size. With 1 m young and 5 m
// mature, 10 gives 0.5 m, 20 gives 1 m and 60 gives 1 + 0.5 * 4 = 3 m. Both branches agree at 20.
void CPlanObject::SetGrowth(int percent) {
    if (!IsPlant() || m_bLocked || percent < 1 || percent > 100) return;
    m_nGrowth = percent;
    float height = 0.0f, width = 0.0f;
    if (percent < 20) {
        height = percent * 0.05f * m_fYoungHeight;
        width = percent * 0.05f * m_fYoungWidth;
    } else {
        const float f = (percent - 20) * 0.0125f;
        height = m_fYoungHeight + f * (m_fMatureHeight - m_fYoungHeight);
        width = m_fYoungWidth + f * (m_fMatureWidth - m_fYoungWidth);
    }
    // The width serves as the depth too, which keeps a plant round on the plan.
    SetSize(width, height, width);
}

// --- textures --------------------------------------------------------------------------------

wxString CPlanObject::TypeTextureFolder() const {
    const char* sub = m_nType == kTypeSolid ? "solids" : m_nType == kTypeLandscape ? "landscapes"
                    : m_nType == kTypePhoto ? "photos" : nullptr;
    // Types without a texture subfolder get an empty string, which HoldTexture takes as having no
    // texture to look for.
    if (!sub) return wxString();
    return wxString::FromUTF8(fsys::Join(g_strTexturesFolder.utf8_string(), sub).string());
}

// Takes a picture from the cache the first time it is asked for and records the key it was taken
// with. On failure the record stays empty, so nothing is released for it later and the next call
// tries again.
rm::TexturePtr CPlanObject::HoldTexture(size_t index) {
    if (index >= m_textureNames.size() || m_textureNames[index].empty()) return nullptr;
    // Keeps the held list parallel to the names, index by index. An entry with an empty source
    // means that no use has been taken yet.
    m_heldTextures.resize(m_textureNames.size());
    const wxString& name = m_textureNames[index];
    HeldTexture& held = m_heldTextures[index];
    // One use per name: a picture shown again takes none more.
    if (!held.source.empty()) {
        const CTextureImage* image = Held(held);
        return image ? image->Texture() : nullptr;
    }
    rm::TexturePtr texture;
    if (IsPlant()) {
        // A plant's picture is an entry inside an archive, so its key has two parts. Other
        // elements use a file of their own, recorded below with an empty entry name.
        const wxString& path = g_textureCache.ResolveArchive(g_strTexturesFolder, PlantArchiveName(m_nPlantKind));
        if (path.empty() || !g_textureCache.GetTextureFromArchive(path, name, &texture)) return nullptr;
        held = {path, name};
    } else {
        const wxString folder = TypeTextureFolder();
        if (folder.empty()) return nullptr;
        const auto file = fsys::Resolve(fsys::Path(folder.utf8_string()), name.utf8_string());
        if (!file) return nullptr;
        const wxString path = wxString::FromUTF8(file->string());
        if (!g_textureCache.GetTexture(path, &texture)) return nullptr;
        held = {path, wxString()};
    }
    return texture;
}

// An empty entry name marks a plain file. ReleaseTextures makes the same distinction, so the two
// must change together.
const CTextureImage* CPlanObject::Held(const HeldTexture& held) {
    return held.entry.empty() ? g_textureCache.Find(held.source) : g_textureCache.Find(held.source, held.entry);
}

void CPlanObject::ReleaseTextures() {
    // Each use goes back under the key it was taken with: the ground-cover prototype is a
    // plant that holds its model's texture files.
    for (const HeldTexture& held : m_heldTextures) {
        if (held.source.empty()) continue;
        if (held.entry.empty()) g_textureCache.ReleaseTexture(held.source);
        else g_textureCache.ReleaseTexture(held.source, held.entry);
    }
    m_heldTextures.clear();
    // The names go as well, so new ones may only be added after this call. A second call finds
    // nothing left to release.
    m_textureNames.clear();
}

// fileName must not refer to an element of m_textureNames, because that list is cleared before the
// name is stored. If the picture cannot be had, the result is false but the new name stays, and
// GetTextures reports it.
bool CPlanObject::SetTexture(const wxString& fileName) {
    ReleaseTextures();
    m_textureNames.push_back(fileName);
    const rm::TexturePtr texture = HoldTexture(0);
    if (!texture) return false;
    if (m_pTexturedMesh) m_pTexturedMesh->SetTexture(texture);
    return true;
}

// The name is stored even when the file is empty or does not load, and the held list grows with
// it, so a missing picture does not shift the indices of those after it.
rm::TexturePtr CPlanObject::HoldModelTexture(const wxString& name, const wxString& file) {
    m_textureNames.push_back(name);
    m_heldTextures.resize(m_textureNames.size());
    rm::TexturePtr texture;
    if (file.empty() || !g_textureCache.GetTexture(file, &texture)) return nullptr;
    m_heldTextures.back() = {file, wxString()};
    return texture;
}

wxString CPlanObject::GetTextures() const { return m_textureNames.empty() ? wxString() : m_textureNames.front(); }

// --- element operations ----------------------------------------------------------------------

void CPlanObject::SetState(const CElementState& state, int aspect) {
    switch (aspect) {
        case 7:
            // SetSize runs its own Update3D while the old lift and absolute height are still in
            // place. The three fields set next reach the frame through the Update3D at the end.
            SetSize(state.m_size[0], state.m_size[1], state.m_size[2]);
            m_fElevation = state.m_fValueA;
            m_fAbsoluteHeight = state.m_fValueB;
            m_bAbsoluteHeight = state.m_nFlag != 0;
            // The growth simulation sets a plant's size by its growth.
            if (IsPlant() && state.m_nValue >= 1 && state.m_nValue <= 100) m_nGrowth = state.m_nValue;
            // The property dialogs also turn a model and change a lamp's light.
            if (IsModel()) SetOrientation({state.m_direction[0], state.m_direction[1], state.m_direction[2]});
            if (m_nType == kTypeLamp) {
                m_fLampAttenuation = state.m_fValueC;
                // For a lamp m_nValue holds the colour, for a plant the growth. Only the low 24
                // bits are kept, and full alpha is put on top when the light is set.
                m_nLampColour = unsigned(state.m_nValue) & 0xFFFFFFu;
                if (const rm::LightPtr light = GetLampLight()) {
                    light->SetConstantAttenuation(m_fLampAttenuation);
                    light->SetColor(0xFF000000u | m_nLampColour);
                }
            }
            break;
        case 15:
        case 16:
        case 27:
            // The texture of the type the step was recorded for; the element's type is that type.
            SetTexture(state.m_strText);
            break;
        default:
            // Direction before position, because SetPosition can rebuild a flat model's region
            // from the direction the frame has at that moment.
            SetOrientation({state.m_direction[0], state.m_direction[1], state.m_direction[2]});
            SetPosition(state.m_position[0], state.m_position[2]);
            break;
    }
    // Restoring a state of whatever aspect brings a deleted element back.
    m_bActive = true;
    Update3D();
}

// Fills the fields that SetState reads for the same aspect, so the two switches have to be kept in
// step.
void CPlanObject::GetState(CElementState& state, int aspect) {
    state.m_nOwnerId = GetId();
    switch (aspect) {
        case 7:
            state.m_size[0] = m_size.x;
            state.m_size[1] = m_size.y;
            state.m_size[2] = m_size.z;
            state.m_fValueA = m_fElevation;
            state.m_fValueB = m_fAbsoluteHeight;
            state.m_nFlag = m_bAbsoluteHeight ? 1 : 0;
            if (IsPlant()) state.m_nValue = m_nGrowth;
            if (IsModel()) {
                const rm::Vector d = GetOrientation();
                state.m_direction[0] = d.x;
                state.m_direction[1] = d.y;
                state.m_direction[2] = d.z;
            }
            if (m_nType == kTypeLamp) {
                const rm::LightPtr light = GetLampLight();
                // The live light is asked first, and the stored lamp values serve only when there
                // is no light in the scene.
                state.m_fValueC = light ? light->GetConstantAttenuation() : m_fLampAttenuation;
                state.m_nValue = int(light ? light->GetColor() & 0xFFFFFFu : m_nLampColour);
            }
            break;
        case 15:
        case 16:
        case 27:
            state.m_strText = GetTextures();
            break;
        default: {
            const rm::Vector p = GetPosition(), d = GetOrientation();
            state.m_position[0] = p.x;
            // SetState does not read this y back: it passes on x and z, and the height is worked
            // out anew.
            state.m_position[1] = p.y;
            state.m_position[2] = p.z;
            state.m_direction[0] = d.x;
            state.m_direction[1] = d.y;
            state.m_direction[2] = d.z;
            break;
        }
    }
}

// Only the centre point counts, edges included, so an element that merely reaches into the
// rectangle is not in it. Plan y is scene z.
bool CPlanObject::IsInRect(float x1, float y1, float x2, float y2) {
    if (!m_bActive) return false;
    const rm::Vector p = GetPosition();
    return x1 <= p.x && p.x <= x2 && y1 <= p.z && p.z <= y2;
}

void CPlanObject::PlanCircle(int& cx, int& cy, int& rx, int& rz) const {
    const float scale = DrawnPixelsPerMetre();
    const rm::Vector p = GetPosition();
    MetresToDrawnPixel(p.x, p.z, cx, cy);
    // Truncates, then applies the minimum: at 50 pixels per metre a width of 1.5 m gives 37, and
    // one of 0.05 m gives 1, raised to 2.
    rx = std::max(static_cast<int>(scale * m_size.x / 2), static_cast<int>(kMinRadiusPixels));
    rz = std::max(static_cast<int>(scale * m_size.z / 2), static_cast<int>(kMinRadiusPixels));
}

// Places sample points in and on the plan circle, more of them the larger it is: the centre alone
// below a radius of 4 pixels, four points below 30, sixteen from there on. With centre (100, 100)
// and both radii 10 the four are (93, 93), (93, 107), (107, 107) and (107, 93).
void CPlanObject::BuildProbePoints(int cx, int cy, int rx, int rz) {
    m_probePoints.clear();
    auto add = [this, cx, cy, rx, rz](double fx, double fy) {
        m_probePoints.emplace_back(static_cast<int>(cx + fx * rx), static_cast<int>(cy + fy * rz));
    };
    // Each group in the order (-,-), (-,+), (+,+), (+,-).
    auto group = [&add](double fx, double fy) {
        add(-fx, -fy);
        add(-fx, fy);
        add(fx, fy);
        add(fx, -fy);
    };
    if (rx < 4) {
        m_probePoints.emplace_back(cx, cy);
        return;
    }
    group(0.7, 0.7);
    if (rx < 30) return;
    add(-1, 0);
    add(0, 1);
    add(1, 0);
    add(0, -1);
    group(0.37, 0.9);
    group(0.9, 0.37);
}

CPointFArray CPlanObject::PlacedFootprint() const {
    const rm::Vector p = GetPosition(), d = GetOrientation();
    // m_size over the model's own extent tells how far the outline must be stretched. An extent of
    // 0 gives the factor 1.
    const float sx = m_modelExtent[0] > 0.0f ? m_size.x / m_modelExtent[0] : 1.0f;
    const float sz = m_modelExtent[2] > 0.0f ? m_size.z / m_modelExtent[2] : 1.0f;
    D3DXMATRIX scaling, rotation, translation, turned, placement;
    D3DXMatrixScaling(&scaling, sx, sz, 1.0f);
    // The angle is negated because the direction is measured from scene z towards x, against the
    // sense of the matrix. For direction (1, 0, 0) the angle is -90 degrees and the outline point
    // (0, 1) turns to (1, 0), as the model does.
    D3DXMatrixRotationZ(&rotation, static_cast<float>(-std::atan2(d.x, d.z)));
    D3DXMatrixTranslation(&translation, p.x, p.z, p.y);
    // Vectors are multiplied from the left, so scaling acts first, then turning, then moving. In
    // another order the outline would be stretched along the plan's axes or swung around the plot
    // centre.
    D3DXMatrixMultiply(&turned, &scaling, &rotation);
    D3DXMatrixMultiply(&placement, &turned, &translation);
    CPointFArray placed;
    placed.reserve(m_outline.size());
    for (const CPointF& point : m_outline) {
        const D3DXVECTOR2 v{point.x, point.y};
        D3DXVECTOR4 out;
        D3DXVec2Transform(&out, &v, &placement);
        placed.emplace_back(out.x, out.y);
    }
    return placed;
}

std::vector<wxPoint> CPlanObject::FootprintPixels(bool printing) const {
    std::vector<wxPoint> polygon;
    polygon.reserve(m_outline.size());
    for (const CPointF& point : PlacedFootprint()) {
        int px = 0, py = 0;
        // The caller chooses the pixel space. HitTest and SetPosition pass false and so get plan
        // pixels even while a page is being printed.
        if (printing) MetresToDrawnPixel(point.x, point.y, px, py);
        else MetresToPlanPixel(point.x, point.y, px, py);
        polygon.emplace_back(px, py);
    }
    return polygon;
}

void CPlanObject::BuildFootprintRegion(const std::vector<wxPoint>& polygon) {
    // Fewer than three points make no area, and the earlier region and probe point are then kept.
    if (polygon.size() < 3) return;
    // The odd-even rule matches EvenOddContains in HitTest, so holes in an outline count the same
    // way in both.
    m_footprintRegion = wxRegion(polygon.size(), polygon.data(), wxODDEVEN_RULE);
    const wxRect box = m_footprintRegion.GetBox();
    m_probePoints.assign(1, wxPoint(box.x + box.width / 2, box.y + box.height / 2));
}

void CPlanObject::Draw(wxDC& dc) {
    const CVerdelDoc* doc = GetCurrentDocument();
    if (!m_bActive || !doc) return;
    const bool printing = g_planPrintFrame.printing;
    const bool highlighted = m_bSelected && InDesignMode(*doc);
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    if (IsPlant()) {
        SelectPenAndBrush(dc, highlighted ? 4 : 5, highlighted ? 2 : 6);
        int cx = 0, cy = 0, rx = 0, rz = 0;
        PlanCircle(cx, cy, rx, rz);
        const int top = g_planPrintFrame.BandTop(), bottom = g_planPrintFrame.BandBottom();
        // While printing, a circle that does not fit between the band's edges is left out: with a
        // band from 0 to 500, a centre at 480 and both radii 30, the lower edge at 510 is past the
        // end.
        if (!printing || (cy - rx >= top && cy - rz <= bottom && cy + rz >= top && cy + rz <= bottom))
            dc.DrawEllipse(cx - rx, cy - rx, 2 * rx, 2 * rx);
        m_rcPixel = {cx - rx, cy - rx, cx + rx, cy + rx};
        BuildProbePoints(cx, cy, rx, rz);
    } else if (IsModel()) {
        const std::vector<wxPoint> polygon = FootprintPixels(printing);
        dc.SetLogicalFunction(wxCOPY);
        SelectPenAndBrush(dc, highlighted ? 4 : 2, highlighted ? 2 : 5);
        if (polygon.size() >= 3) dc.DrawPolygon(polygon.size(), polygon.data());
        if (m_bFlat) BuildFootprintRegion(polygon);
    }
    // The device context is shared with whatever is drawn next, so its pen and brush are put back.
    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
}

bool CPlanObject::HitTest(float x, float y) {
    if (!m_bActive) return false;
    const CVerdelDoc* doc = GetCurrentDocument();
    const rm::Vector p = GetPosition();
    if (IsPlant()) {
        const float least = doc && doc->m_fPixelsPerMetre > 0.0f ? kMinRadiusPixels / doc->m_fPixelsPerMetre : 0.0f;
        // A plant is hit anywhere in the rectangle around its circle, corners included, and never
        // in less than the minimum radius.
        const float hw = std::max(m_size.x / 2, least), hd = std::max(m_size.z / 2, least);
        return p.x - hw <= x && x <= p.x + hw && p.z - hd <= y && y <= p.z + hd;
    }
    // Without a document every point converts to pixel (0, 0), so the polygon test below would
    // mean nothing.
    if (!doc) return false;
    int px = 0, py = 0;
    MetresToPlanPixel(x, y, px, py);
    return EvenOddContains(FootprintPixels(false), px, py);
}

// --- selection -------------------------------------------------------------------------------

void CPlanObject::Select(bool select) {
    // A locked element keeps its selection state whichever way it is asked to change.
    if (m_bLocked) return;
    if (select) {
        if (m_bSelected) return;
        CreateSelectionBox();
        m_bSelected = true;
        return;
    }
    // Deselecting never depends on the box: an element without a 3D frame is deselected too.
    if (!m_bSelected) return;
    RemoveSelectionBox();
    m_bSelected = false;
}

void CPlanObject::CreateSelectionBox() {
    const rm::FramePtr holder = GetVisualFrame();
    if (!holder || m_pBoxFrame) return;
    // As a child of the visual frame the box moves and turns with the element. It is a frame and
    // not one more visual, so UpdateBoundingBox and SetSize, which walk the visuals, do not count
    // or scale it.
    m_pBoxFrame = rm::Frame::Create(holder);
    m_pBoxFrame->AddVisual(selectionbox::Build(m_modelBox));
    // Rendered but not pickable, so a pick in the 3D view does not land on the box itself.
    m_pBoxFrame->SetTraversalOptions(rm::FRAME_RENDERENABLE);
    m_bBoxShown = true;
}

void CPlanObject::RemoveSelectionBox() {
    if (m_pBoxFrame) {
        if (const rm::FramePtr parent = m_pBoxFrame->GetParent()) parent->DeleteChild(m_pBoxFrame);
        m_pBoxFrame.reset();
        // Whatever takes the box away (a resize) takes the selection with it.
        m_bSelected = false;
    }
    m_bBoxShown = false;
}

// Takes the element out of the scene but keeps the object. Position and direction live in the
// frame and the texture names go with the textures, so GetState has to be called before this if
// they are to be restored.
void CPlanObject::Remove3D() {
    RemoveSelectionBox();
    if (m_pFrame) {
        if (const rm::FramePtr parent = m_pFrame->GetParent()) parent->DeleteChild(m_pFrame);
        m_pFrame.reset();
    }
    ReleaseTextures();
    if (IsModel()) m_outline.clear();
    if (m_nType == kTypeSolid || m_nType == kTypeLandscape || m_nType == kTypePhoto) m_pTexturedMesh.reset();
}

wxPoint CPlanObject::GetPlanPoint() const {
    const rm::Vector p = GetPosition();
    int px = 0, py = 0;
    // Plan pixels on purpose, even while printing.
    MetresToPlanPixel(p.x, p.z, px, py);
    return {px, py};
}
