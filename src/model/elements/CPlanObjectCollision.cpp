// The plant and model element's footprint outline and its collision test against the elements
// of the document: flat models by their box footprints, roads by the plant's centre, walls and
// hedges by the plant's whole square.
#include "elements/CPlanObject.h"

#include "document/CVerdelDoc.h"
#include "document/PolygonRegion.h"
#include "elements/CBandEdges.h"
#include "elements/FootprintBox.h"
#include "elements/FootprintOutline.h"

// Tests one placed element against the document's element list, in list order, and gives back the
// first active element it hits, or null without a document. FindCollision compares box footprints
// under the 3D frames for plants and flat models, and switches to plan pixels for roads and walls.
// FindDragCollision stays in plan pixels throughout and reads the stored m_rcPixel, m_probePoints
// and m_footprintRegion of both elements, so these must be current before it is called.
// BuildOutline supplies the footprint outline, and the path tests decide which models count as
// flat. None of the tests looks at the flag below.
bool g_bCollisionDetection = false;

namespace {

// The quadrilaterals between two edge lines, one per segment, in plan pixels: the first
// line's point j - 1, the second line's points j - 1 and j, the first line's point j.
template <class Test>
bool AnySection(const CBandEdges& band, Test&& test) {
    const CPointFArray& first = band.GetLeftEdge();
    const CPointFArray& second = band.GetRightEdge();
    // The shorter line sets the limit: edges of 4 and 3 points give two sections, and a line with
    // fewer than two points gives none.
    const size_t n = std::min(first.size(), second.size());
    for (size_t j = 1; j < n; ++j) {
        // The corners run round the section; swapping the last two would make the polygon cross
        // itself.
        IntPolygon quad(4);
        CPlanElement::MetresToPlanPixel(first[j - 1].x, first[j - 1].y, quad[0].x, quad[0].y);
        CPlanElement::MetresToPlanPixel(second[j - 1].x, second[j - 1].y, quad[1].x, quad[1].y);
        CPlanElement::MetresToPlanPixel(second[j].x, second[j].y, quad[2].x, quad[2].y);
        CPlanElement::MetresToPlanPixel(first[j].x, first[j].y, quad[3].x, quad[3].y);
        if (test(PolygonRegion(quad))) return true;
    }
    return false;
}

}  // namespace

bool CPlanObject::IsFlatModelPath(const wxString& modelPath) {
    // The backslash on both sides makes this match whole folder names, in this exact case.
    // "\ghouses\" does not contain "\houses\", so each folder needs its own test.
    return modelPath.Contains("\\ghouses\\") || modelPath.Contains("\\houses\\") || modelPath.Contains("\\water\\");
}

bool CPlanObject::IsLampModelPath(const wxString& modelPath) { return modelPath.Contains("\\lamps\\"); }

void CPlanObject::BuildOutline(const std::vector<wxPoint>& points) {
    const CPointFArray outline = footprint::TraceOutline(points);
    // Points are added behind those already stored, so a second call extends the outline instead
    // of replacing it.
    m_outline.insert(m_outline.end(), outline.begin(), outline.end());
}

bool CPlanObject::BoxCollides(const CPlanObject& other) const {
    auto footprintOf = [](const CPlanObject& element) {
        // The visual's own frame is preferred because m_modelBox is measured on the visuals there;
        // the element's frame is the fallback.
        const rm::FramePtr visual = element.GetVisualFrame();
        return footprint::MakeBoxFootprint(element.m_modelBox, visual ? visual->WorldMatrix() : element.m_pFrame->WorldMatrix());
    };
    // Must come before footprintOf runs, which uses m_pFrame unchecked when there is no visual
    // frame.
    if (!m_pFrame || !other.m_pFrame) return false;
    return footprint::BoxFootprintsCollide(footprintOf(*this), footprintOf(other));
}

CPlanElement* CPlanObject::FindCollision() {
    const CVerdelDoc* doc = GetCurrentDocument();
    if (!doc) return nullptr;
    if (IsPlant()) return FindPlantCollision(*doc);
    // Solids, landscapes and photos end in null here even if their path set the flat flag.
    if (m_nType == kTypeModel && m_bFlat) return FindFlatModelCollision(*doc);
    return nullptr;
}

namespace {

// Right and bottom lie outside: a span of 10 to 20 holds 10 and 19 but not 20, and an empty
// rectangle holds nothing.
bool InRect(const CPlanObject::PixelRect& r, wxPoint p) { return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom; }

}  // namespace

CPlanElement* CPlanObject::FindDragCollision(const wxPoint* mouse) {
    const CVerdelDoc* doc = GetCurrentDocument();
    const bool plant = IsPlant(), flat = m_nType == kTypeModel && m_bFlat;
    if (!doc || (!plant && !flat)) return nullptr;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
        CPlanElement* element = doc->m_elements.GetAt(i);
        // The dragged element can be in this list itself and would otherwise hit its own
        // footprint.
        if (!element || element == this || !element->m_bActive) continue;
        if (plant ? PlantDragHits(*element) : FlatModelDragHits(*element, mouse)) return element;
    }
    return nullptr;
}

bool CPlanObject::PlantDragHits(const CPlanElement& element) const {
    if (element.m_nKind == kKindObject) {
        const auto* model = dynamic_cast<const CPlanObject*>(&element);
        if (!model || !model->m_bFlat) return false;
        for (const wxPoint& probe : m_probePoints)
            if (model->m_footprintRegion.Contains(probe) == wxInRegion) return true;
        // The reverse case: a model small enough to lie between the plant's probes is still found
        // when its first probe falls in the plant's rectangle.
        return !model->m_probePoints.empty() && InRect(m_rcPixel, model->m_probePoints.front());
    }
    if (element.m_nKind != kKindRoad && element.m_nKind != kKindWall) return false;
    const auto* band = dynamic_cast<const CBandEdges*>(&element);
    if (!band) return false;
    const PixelRect& r = m_rcPixel;
    if (element.m_nKind == kKindRoad)
        return AnySection(*band, [&](const PolygonRegion& q) { return q.ContainsPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2); });
    return AnySection(*band, [&](const PolygonRegion& q) { return q.TouchesRect(r.left, r.top, r.right, r.bottom); });
}

bool CPlanObject::FlatModelDragHits(const CPlanElement& element, const wxPoint* mouse) const {
    const auto* other = dynamic_cast<const CPlanObject*>(&element);
    if (!other || element.m_nKind != kKindObject) return false;
    if (other->m_bFlat) {
        // The dragged footprint is taken as its upright bounding box, so a turned model can hit
        // with a box corner that its outline does not reach. Against the other model's real region
        // a partial overlap is enough, hence the comparison with wxOutRegion.
        const wxRect box = m_footprintRegion.GetBox();
        return !box.IsEmpty() && other->m_footprintRegion.Contains(box) != wxOutRegion;
    }
    if (!other->IsPlant()) return false;
    for (const wxPoint& probe : other->m_probePoints)
        if (m_footprintRegion.Contains(probe) == wxInRegion) return true;
    return mouse && InRect(other->m_rcPixel, *mouse);
}

CPlanElement* CPlanObject::FindPlantCollision(const CVerdelDoc& doc) {
    for (int i = 0; i < doc.m_elements.GetCount(); ++i) {
        CPlanElement* element = doc.m_elements.GetAt(i);
        if (!element || element == this || !element->m_bActive) continue;
        if (element->m_nKind == kKindObject) {
            const auto* other = dynamic_cast<const CPlanObject*>(element);
            // Plants may overlap one another and models that are not flat; only a flat model stops
            // a plant here.
            if (other && other->m_bFlat && BoxCollides(*other)) return element;
            continue;
        }
        if (element->m_nKind != kKindRoad && element->m_nKind != kKindWall) continue;
        const auto* band = dynamic_cast<const CBandEdges*>(element);
        if (!band) continue;
        int cx = 0, cy = 0, rx = 0, rz = 0;
        PlanCircle(cx, cy, rx, rz);
        // Worked out afresh from the current position and left in m_rcPixel, so this search also
        // updates the element. With centre (100, 80) and rx 6 the square is 94, 74, 106, 86.
        m_rcPixel = {cx - rx, cy - rx, cx + rx, cy + rx};
        const PixelRect square = m_rcPixel;
        // A road only under the plant's centre; a wall or hedge under any part of its square.
        const bool hit = element->m_nKind == kKindRoad
                             ? AnySection(*band, [&](const PolygonRegion& r) { return r.ContainsPixel(cx, cy); })
                             : AnySection(*band, [&](const PolygonRegion& r) {
                                   return r.TouchesRect(square.left, square.top, square.right, square.bottom);
                               });
        if (hit) return element;
    }
    return nullptr;
}

CPlanElement* CPlanObject::FindFlatModelCollision(const CVerdelDoc& doc) {
    for (int i = 0; i < doc.m_elements.GetCount(); ++i) {
        CPlanElement* element = doc.m_elements.GetAt(i);
        if (!element || element == this || !element->m_bActive || element->m_nKind != kKindObject) continue;
        const auto* other = dynamic_cast<const CPlanObject*>(element);
        // Roads and walls were skipped above, so a flat model may stand on them without a hit.
        if (other && (other->m_bFlat || other->IsPlant()) && BoxCollides(*other)) return element;
    }
    return nullptr;
}
