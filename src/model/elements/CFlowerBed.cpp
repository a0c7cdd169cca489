// The flower bed: its outline test, planting, turning, drawing and undo states.
#include "elements/CFlowerBed.h"

#include "catalogue/CPlantCatalog.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CElementState.h"
#include "elements/CPlanObject.h"
#include "elements/FlowerBedGrid.h"
#include "platform/ui/MessageBox.h"
#include "resources/Strings.h"
#include "scene3d/CTerrainMesh.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kMessagePlantMisplaced = 61446;
constexpr float kPlantElevation = 0.1f;
constexpr double kBedPi = 3.14;  // the bed's turn has always used this, not pi

// The crossing-number rule: each edge (a corner and the one before it, the first joined to
// the last) whose z range holds z, lower end included and upper end excluded, and which
// crosses the line through the point parallel to x at a greater x flips the result.
bool OutlineContains(const CPointFArray& outline, float x, float z) {
    // An empty outline skips the loop and gives false. For the square (0,0), (4,0), (4,4), (0,4)
    // and the point (1,2), the left edge crosses at x = 0 and does not count, the right one
    // crosses at x = 4 and flips the result to true, and the two level edges are passed over.
    bool inside = false;
    const size_t n = outline.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const CPointF& a = outline[i];
        const CPointF& b = outline[j];
        if (!((a.y <= z && z < b.y) || (b.y <= z && z < a.y))) continue;
        // The half-open range test above has already dropped edges with a.y == b.y, so the divisor
        // is not zero here.
        const float crossing = a.x + (z - a.y) * (b.x - a.x) / (b.y - a.y);
        if (crossing > x) inside = !inside;
    }
    return inside;
}

// Without a terrain mesh the answer is false, which makes SeasonTexture pick the ground texture
// rather than the winter one.
bool TerrainShowsWinter() { return g_pTerrainMesh && g_pTerrainMesh->m_bWinter; }

// A point in plan pixels turned about a pixel centre and truncated, as the bed always turned.
wxPoint TurnPixel(wxPoint p, wxPoint centre, double cosA, double sinA) {
    // The casts cut towards zero. Pixel (110,100) turned by 90 degrees about (100,100) has cosA
    // near 0.0008 and sinA just under 1, so y comes to 109.99999 and ends as 109, not 110.
    const double t = p.x - centre.x, l = p.y - centre.y;
    return {static_cast<int>(t * cosA - l * sinA + centre.x), static_cast<int>(t * sinA + l * cosA + centre.y)};
}

// The way through whole pixels puts the result on the plan's pixel grid. Outline corners and
// plants both go this way, so that they are rounded alike and stay together.
CPointF TurnMetres(const CPointF& point, wxPoint centre, double cosA, double sinA) {
    wxPoint p;
    CPlanElement::MetresToPlanPixel(point.x, point.y, p.x, p.y);
    const wxPoint turned = TurnPixel(p, centre, cosA, sinA);
    CPointF back;
    CPlanElement::PlanPixelToMetres(turned.x, turned.y, back.x, back.y);
    return back;
}

}  // namespace

// --- construction ----------------------------------------------------------------------------

CFlowerBed::CFlowerBed() : CPolylineElement(Shape::Closed) { m_nKind = kKindFlowerBed; }

// The delegated constructor sets the closed shape and the kind. The zero spacing replaces the
// member default of 2 m and keeps PlantGrid from planting until a real spacing is set.
CFlowerBed::CFlowerBed(CPointFArray outline) : CFlowerBed() {
    m_points = std::move(outline);
    m_fGridAngle = 0.0f;
    m_fSpacing = 0.0f;
}

CFlowerBed::~CFlowerBed() {
    m_points.clear();
    m_screenPolygon.clear();
    m_plants.RemoveAll();
}

// Repeated corners count once, so A, B, A, B has two distinct corners and fails. The test stops at
// the third distinct corner and does not look at the area: three corners on one line pass.
bool CFlowerBed::IsUsableOutline(const CPointFArray& outline) {
    CPointFArray distinct;
    for (const CPointF& p : outline) {
        if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
        if (distinct.size() >= 3) return true;
    }
    return false;
}

// The result is true in all cases. PlantGrid, Rotate and Draw return early while no document is
// current, so this has to come before them.
bool CFlowerBed::SetDocument(CVerdelDoc* doc) {
    SetCurrentDocument(doc);
    return true;
}

CFlowerBed& CFlowerBed::CopyFrom(const CFlowerBed& other) {
    // The assignment of CPlanElement is called directly, not the one of CPolylineElement, so that
    // the outline of this bed is left alone.
    CPlanElement::operator=(other);
    // The planted flag is copied but m_species is not. Plant the copy with an explicit record:
    // PlantGrid called with an m_species of id 0 would clear the flag again.
    m_nPlanted = other.m_nPlanted;
    m_referencePoint = other.m_referencePoint;
    m_fGridAngle = other.m_fGridAngle;
    m_nPlantingMethod = other.m_nPlantingMethod;
    m_nGrowth = other.m_nGrowth;
    m_fSpacing = other.m_fSpacing;
    m_strGroundTexture = other.m_strGroundTexture;
    m_strWinterTexture = other.m_strWinterTexture;
    return *this;
}

// --- species ---------------------------------------------------------------------------------

bool CFlowerBed::GetSpecies(int& speciesId, bool& seasonal) const {
    // Both output arguments are left untouched when the result is false.
    if (!m_nPlanted || m_species.m_nId == 0) return false;
    speciesId = m_species.m_nId;
    seasonal = m_species.m_bSeasonalPictures != 0;
    return true;
}

// Reads the plant list, not m_species, and the two can differ in a bed of single plants: after
// planting species 5 and then 9, this returns 5 while GetSpecies reports 9.
int CFlowerBed::GetSpeciesId() const {
    if (!m_nPlanted || m_plants.GetCount() == 0) return 0;
    const auto* first = dynamic_cast<const CPlanObject*>(m_plants.GetAt(0));
    return first ? first->m_nSpeciesId : 0;
}

void CFlowerBed::ApplySeason() {
    if (!m_nPlanted) return;
    for (int i = 0; i < m_plants.GetCount(); ++i) {
        auto* plant = dynamic_cast<CPlanObject*>(m_plants.GetAt(i));
        if (plant && plant->IsPlant()) plant->UpdateSeasonTexture();
    }
}

void CFlowerBed::SetGrowthPercent(int percent) {
    // Kept even when the bed has no plants, because SetOutPlant gives this value to plants added
    // later. The range is not checked here; Load and RestoreProperties accept 1 to 100 before they
    // store a value.
    m_nGrowth = percent;
    for (int i = 0; i < m_plants.GetCount(); ++i) {
        auto* plant = dynamic_cast<CPlanObject*>(m_plants.GetAt(i));
        if (plant && plant->m_nKind == kKindObject) plant->SetGrowth(percent);
    }
}

// --- planting --------------------------------------------------------------------------------

bool CFlowerBed::SetOutPlant(const PlantRecord& record, float x, float z) {
    auto* plant = new CPlanObject;
    plant->SetType(kTypePlant);
    plant->InitFromPlant(record);
    plant->CreatePlant(record);
    plant->SetPosition(x, z);
    plant->m_fElevation = kPlantElevation;
    plant->SetPickable(false);
    plant->SetGrowth(m_nGrowth);
    // From here the list holds the plant. Position and growth are set before this, so the
    // collision test below sees the plant where and as large as it will stand.
    m_plants.AddTail(plant);
    // A collision is reported but does not undo the planting; the plant stays in the list. With
    // detection switched off, FindCollision is not called at all.
    return g_bCollisionDetection && plant->FindCollision() != nullptr;
}

// Adds to the plants already there and does not clear them, so a replanting has to empty m_plants
// first, as SetState does for aspect 3. The planted flag must already be set by the caller. True
// means that the grid was run, even if no grid point fell inside the outline.
bool CFlowerBed::PlantGrid(const PlantRecord& record) {
    if (!m_nPlanted) return false;
    if (record.m_nId == 0) {
        m_nPlanted = 0;
        return false;
    }
    // Written as a negated comparison so that a NaN spacing is refused too.
    if (!(m_fSpacing >= kMinSpacing)) return false;
    const CVerdelDoc* doc = GetCurrentDocument();
    if (!doc) return false;
    // Callers may pass m_species itself, as SetState and ReadBlock do; then there is nothing to
    // copy. The loop below plants from the member, so it must hold the record by now.
    if (&record != &m_species) m_species = record;
    bool warned = false;
    bedgrid::ForEachGridPoint(doc->m_fPlotWidth, doc->m_fPlotLength, m_fSpacing, m_fGridAngle, [&](float x, float z) {
        // The grid spans the whole plot and is clipped here. HitTest is false for an inactive bed,
        // so the bed must be active before planting or it stays empty.
        if (!HitTest(x, z)) return;
        // One message for the whole grid, however many of its plants collide.
        if (SetOutPlant(m_species, x, z) && !warned) {
            warned = true;
            ui::ShowMessage(res::LoadString(kMessagePlantMisplaced));
        }
    });
    return true;
}

// The record becomes m_species even when the point turns out to lie outside the outline. The
// planted flag is neither checked nor set for a species other than 0.
void CFlowerBed::AddPlantAt(const PlantRecord& record, float x, float z) {
    if (record.m_nId == 0) {
        m_nPlanted = 0;
        return;
    }
    if (&record != &m_species) m_species = record;
    if (HitTest(x, z) && SetOutPlant(m_species, x, z)) ui::ShowMessage(res::LoadString(kMessagePlantMisplaced));
}

void CFlowerBed::ReadSpecies(int speciesId, PlantRecord& record) {
    if (g_plantCatalog.ReadRecordById(speciesId, record)) return;
    // A species the catalogue no longer has keeps its id (and the bed its plants, shown
    // without pictures), so that saving the project again loses nothing.
    const unsigned char seasonal = record.m_bSeasonalPictures;
    // This assignment wipes the whole record, which is why the seasonal flag was saved above and
    // is put back below.
    record = PlantRecord();
    record.m_nId = speciesId;
    record.m_fHeight = record.m_fWidth = record.m_fPictureRatio = 1.0f;
    record.m_bSeasonalPictures = seasonal;
}

// Each call leaves its species in m_species, so after restoring plants of species 5 and then 9 the
// record is that of 9. The collision result of SetOutPlant is dropped on purpose: no message
// appears for plants that stood here before.
void CFlowerBed::SetOutStoredPlant(int speciesId, float x, float z) {
    if (speciesId == 0) return;
    ReadSpecies(speciesId, m_species);
    SetOutPlant(m_species, x, z);
}

CPlanObject* CFlowerBed::FindPlantAt(float x, float z) const {
    // Uses the outline test directly instead of HitTest, so plants can be found in an inactive bed
    // as well.
    if (!OutlineContains(m_points, x, z)) return nullptr;
    for (int i = 0; i < m_plants.GetCount(); ++i) {
        auto* plant = dynamic_cast<CPlanObject*>(m_plants.GetAt(i));
        if (plant && plant->HitTest(x, z)) return plant;
    }
    return nullptr;
}

// Shifts the plants alone; the caller has to move or replace m_points to match. The height is not
// passed on, since SetPosition takes x and z.
void CFlowerBed::MovePlants(float dx, float dz) {
    for (int i = 0; i < m_plants.GetCount(); ++i) {
        if (auto* plant = dynamic_cast<CPlanObject*>(m_plants.GetAt(i))) {
            const rm::Vector p = plant->GetPosition();
            plant->SetPosition(p.x + dx, p.z + dz);
        }
    }
}

void CFlowerBed::Rotate(double degrees) {
    if (!GetCurrentDocument() || m_points.empty()) return;
    // Starting values that lie outside the expected pixel range, so that the first corner replaces
    // all four.
    int minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    for (const CPointF& corner : m_points) {
        int px = 0, py = 0;
        MetresToPlanPixel(corner.x, corner.y, px, py);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    // Fixed before any corner is turned and used for the plants too; otherwise they would drift
    // against the outline. Integer division drops the half: 100 and 201 give 150.
    const wxPoint centre((minX + maxX) / 2, (minY + maxY) / 2);
    // With 3.14, a turn of 90 degrees becomes 1.57 radians, which is about 89.95 true degrees.
    const double alpha = degrees * kBedPi / 180.0;
    const double cosA = std::cos(alpha), sinA = std::sin(alpha);
    for (CPointF& corner : m_points) corner = TurnMetres(corner, centre, cosA, sinA);
    for (int i = 0; i < m_plants.GetCount(); ++i) {
        if (auto* plant = dynamic_cast<CPlanObject*>(m_plants.GetAt(i))) {
            const rm::Vector p = plant->GetPosition();
            const CPointF turned = TurnMetres(CPointF(p.x, p.z), centre, cosA, sinA);
            plant->SetPosition(turned.x, turned.y);
        }
    }
}

// --- element operations ----------------------------------------------------------------------

bool CFlowerBed::HitTest(float x, float y) { return m_bActive && OutlineContains(m_points, x, y); }

void CFlowerBed::Update3D() { m_plants.Update3DAll(); }

// Clears the real outline, not just drawing data, so a caller that keeps the bed must assign
// m_points afterwards. Until then HitTest is false and Rotate does nothing.
void CFlowerBed::Remove3D() {
    m_points.clear();
    m_screenPolygon.clear();
}

void CFlowerBed::Draw(wxDC& dc) {
    if (!m_bActive || !GetCurrentDocument()) return;
    dc.SetLogicalFunction(wxCOPY);
    m_screenPolygon.clear();
    for (const CPointF& corner : m_points) {
        wxPoint p;
        MetresToDrawnPixel(corner.x, corner.y, p.x, p.y);
        m_screenPolygon.push_back(p);
    }
    // SelectPenAndBrush changes the device context, so its pen and brush are kept and put back
    // before the plants are drawn.
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    SelectPenAndBrush(dc, m_bSelected ? 4 : 5, m_bSelected ? 2 : 6);
    if (m_screenPolygon.size() >= 3)
        dc.DrawPolygon(m_screenPolygon.size(), m_screenPolygon.data(), 0, 0, wxODDEVEN_RULE);
    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
    // Comes after the polygon so that the plants appear on top of its fill.
    m_plants.DrawAll(dc);
}

// --- undo ------------------------------------------------------------------------------------

wxString& CFlowerBed::SeasonTexture() { return TerrainShowsWinter() ? m_strWinterTexture : m_strGroundTexture; }

// Fills two parallel arrays: entry i of both describes the same plant. The height is left out
// because SetOutPlant sets the elevation itself. Clearing first lets a state be filled again.
void CFlowerBed::StorePlants(CElementState& state) const {
    state.m_plantPoints.clear();
    state.m_plantSpecies.clear();
    for (int i = 0; i < m_plants.GetCount(); ++i) {
        if (const auto* plant = dynamic_cast<const CPlanObject*>(m_plants.GetAt(i))) {
            const rm::Vector p = plant->GetPosition();
            state.m_plantPoints.emplace_back(p.x, p.z);
            state.m_plantSpecies.push_back(plant->m_nSpeciesId);
        }
    }
}

// The old plants go first, since setting out only adds. The shorter array sets the limit, and
// entries with species 0 are skipped by SetOutStoredPlant.
void CFlowerBed::RestorePlants(const CElementState& state) {
    m_plants.RemoveAll();
    const size_t n = std::min(state.m_plantPoints.size(), state.m_plantSpecies.size());
    for (size_t i = 0; i < n; ++i)
        SetOutStoredPlant(state.m_plantSpecies[i], state.m_plantPoints[i].x, state.m_plantPoints[i].y);
}

// Moves the existing plants instead of making new ones, so it relies on the list order being the
// one StorePlants saw. Surplus entries on either side are ignored.
void CFlowerBed::RestorePositions(const CElementState& state) {
    const size_t n = std::min(state.m_plantPoints.size(), static_cast<size_t>(m_plants.GetCount()));
    for (size_t i = 0; i < n; ++i)
        if (auto* plant = dynamic_cast<CPlanObject*>(m_plants.GetAt(static_cast<int>(i))))
            plant->SetPosition(state.m_plantPoints[i].x, state.m_plantPoints[i].y);
}

// Order counts: the same plants listed differently do not match and would be made again. Comparing
// floats exactly works because the state holds copies of the positions, not recomputed values.
bool CFlowerBed::HasPlantsOf(const CElementState& state) const {
    if (static_cast<size_t>(m_plants.GetCount()) != state.m_plantPoints.size() ||
        state.m_plantPoints.size() != state.m_plantSpecies.size())
        return false;
    for (int i = 0; i < m_plants.GetCount(); ++i) {
        const auto* plant = dynamic_cast<const CPlanObject*>(m_plants.GetAt(i));
        const size_t k = static_cast<size_t>(i);
        if (!plant || plant->m_nSpeciesId != state.m_plantSpecies[k]) return false;
        const rm::Vector p = plant->GetPosition();
        if (p.x != state.m_plantPoints[k].x || p.z != state.m_plantPoints[k].y) return false;
    }
    return true;
}

void CFlowerBed::RestoreProperties(const CElementState& state) {
    // Compared before the names are overwritten, so that the terrain texture is rebuilt at the end
    // only if one of them changes.
    const bool ground = m_strGroundTexture != state.m_strText || m_strWinterTexture != state.m_strText2;
    m_strGroundTexture = state.m_strText;
    m_strWinterTexture = state.m_strText2;
    m_fSpacing = std::clamp(state.m_fValueA, kMinSpacing, kMaxSpacing);
    m_fGridAngle = state.m_fValueB;
    m_nPlanted = state.m_nFlag;
    m_species.m_bSeasonalPictures = state.m_bSeasonal ? 1 : 0;
    // A growth outside 1 to 100 is ignored and the bed keeps its present one.
    if (state.m_nValue >= 1 && state.m_nValue <= 100) m_nGrowth = state.m_nValue;
    // A growth stage leaves the plants where they are; a replanting put others in their place.
    if (!HasPlantsOf(state)) {
        CVerdelDoc* doc = GetCurrentDocument();
        SetDocument(doc);
        RestorePlants(state);
        // RestorePlants reads each species into m_species and may change this flag with it, so the
        // state's value is set a second time.
        m_species.m_bSeasonalPictures = state.m_bSeasonal ? 1 : 0;
    }
    // Needed for both ways through: plants that were kept still have the growth being undone.
    SetGrowthPercent(m_nGrowth);
    Update3D();
    if (ground)
        if (CVerdelDoc* doc = GetCurrentDocument()) doc->RebuildTerrainTexture();
}

void CFlowerBed::GetState(CElementState& state, int aspect) {
    state.m_nOwnerId = GetId();
    // Fields of the state change meaning with the aspect: m_nValue is the species id for 1 and 3
    // but the growth for 7. A state must therefore go back through SetState with the aspect it was
    // taken with.
    switch (aspect) {
        case 1:
        case 3:
            state.m_points = m_points;
            state.m_fValueA = m_fSpacing;
            state.m_fValueB = m_fGridAngle;
            state.m_nValue = m_species.m_nId;
            state.m_nFlag = m_nPlanted;
            state.m_strText = SeasonTexture();
            state.m_vertexPoint = m_referencePoint;
            // A bed of single plants cannot be planted again from its species: its plants
            // come back from the state.
            if (aspect == 3) StorePlants(state);
            break;
        case 7:
            // A bed without plants keeps its own growth rather than a meaningless 0.
            if (const auto* first = dynamic_cast<const CPlanObject*>(m_plants.GetAt(0)))
                state.m_nValue = first->GetGrowth();
            else
                state.m_nValue = m_nGrowth;
            // The planting window's settings and what it planted, for an undone replanting.
            state.m_strText = m_strGroundTexture;
            state.m_strText2 = m_strWinterTexture;
            state.m_fValueA = m_fSpacing;
            state.m_fValueB = m_fGridAngle;
            state.m_nFlag = m_nPlanted;
            state.m_bSeasonal = m_species.m_bSeasonalPictures != 0;
            StorePlants(state);
            break;
        case 30:
            // Turning back about the turned box's centre would not put an asymmetric bed back,
            // and each turn truncates to pixels: the state keeps the bed as it was.
            state.m_points = m_points;
            StorePlants(state);
            break;
        default: break;
    }
}

void CFlowerBed::SetState(const CElementState& state, int aspect) {
    CVerdelDoc* doc = GetCurrentDocument();
    switch (aspect) {
        case 1:
            m_referencePoint = state.m_vertexPoint;
            // GetState does not fill m_secondPoint, so whoever keeps the state has to store the
            // end of the drag there.
            m_dragEndPoint = state.m_secondPoint;
            // Takes the drag back: from (2,3) to (5,7), the plants move by (-3,-4). The outline is
            // not shifted but replaced from the state below.
            MovePlants(m_referencePoint.x - m_dragEndPoint.x, m_referencePoint.y - m_dragEndPoint.y);
            // Must come before the assignment of m_points, which it would otherwise empty.
            Remove3D();
            m_points = state.m_points;
            m_fSpacing = state.m_fValueA;
            m_fGridAngle = state.m_fValueB;
            m_nPlanted = state.m_nFlag;
            SeasonTexture() = state.m_strText;
            ReadSpecies(state.m_nValue, m_species);
            SetDocument(doc);
            Update3D();
            if (doc) doc->RebuildTerrainTexture();
            break;
        case 3:
            Remove3D();
            m_points = state.m_points;
            // Set before planting, because PlantGrid clips with HitTest and that rejects all
            // points while the bed is inactive.
            m_bActive = true;
            SetDocument(doc);
            // PlantGrid adds to the list, so plants left in it would stand there twice.
            m_plants.RemoveAll();
            if (m_nPlantingMethod == kSinglePlanting) RestorePlants(state);
            else PlantGrid(m_species);
            Update3D();
            if (doc) doc->RebuildTerrainTexture();
            break;
        case 7: RestoreProperties(state); break;
        case 30:
            // Outline and plants come from the state and are not turned by this angle; its sign
            // flips with each step so that it describes the latest turn.
            m_dLastRotation = -m_dLastRotation;
            m_points = state.m_points;
            // The plants are the same objects as before the turn, so moving them is enough and
            // they keep their species and growth.
            RestorePositions(state);
            Update3D();
            if (doc) doc->RebuildTerrainTexture();
            break;
        default: break;
    }
}
