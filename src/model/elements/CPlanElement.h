// The base of everything placed on the plan except labels and guide or dimension lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CElementState;
class CVerdelDoc;
class wxDC;

// Element kinds: the first number of an element block and the class the reader creates.
enum ElementKind : int {
    kKindObject = 1,     // CPlanObject: plant or 3D model
    kKindFlowerBed = 2,  // CFlowerBed
    kKindFence = 3,      // CFence
    kKindRoad = 4,       // CRoad
    kKindWall = 5,       // CWall: wall or hedge
};

// Element types: the second number of an element block (2 and 3 are not used).
enum ElementType : int {
    kTypePlant = 1,
    kTypeFlowerBed = 4,
    kTypeRoad = 5,
    kTypeFence = 6,
    kTypeWall = 7,
    kTypeModel = 8,
    kTypeHedge = 9,
    kTypeSolid = 10,
    kTypeLamp = 11,
    kTypeLandscape = 12,
    kTypePhoto = 13,
};

// Process-wide counters, both starting at 1. Every element takes the next id when it is made;
// ids are never reused in a run and never saved. "Grupuj" hands out the next group id; the
// project reader raises it above every group id it reads.
extern int g_nNextElementId;
extern int g_nNextGroupId;

class CPlanElement {
public:
    CPlanElement();
    CPlanElement(const CPlanElement& other);
    virtual ~CPlanElement() = default;

    // Copies every base field except the id.
    CPlanElement& operator=(const CPlanElement& other);

    // The undo aspects are the undo kinds (1 move, 2 rotate, 3 delete, 7 properties, 15/16/27
    // object texture, 30 bed rotation). GetState must set the state's owner id.
    virtual void SetState(const CElementState& state, int aspect);
    virtual void GetState(CElementState& state, int aspect);
    // Points are plot-centred metres; for IsInRect x1 <= x2 and y1 <= y2.
    virtual bool HitTest(float x, float y);
    virtual bool IsInRect(float x1, float y1, float x2, float y2);
    // The element's block of the project file: Load continues at `pos` in the file's lines and
    // leaves `pos` after its block; Save appends its block.
    virtual void Load(const std::vector<std::string>& lines, size_t& pos);
    virtual void Save(std::vector<std::string>& lines);
    virtual void Draw(wxDC& dc);
    virtual void Select(bool select);
    virtual void Update3D();
    virtual void Remove3D();

    int GetId() const { return m_nId; }
    bool IsSelected() const { return m_bSelected; }
    void SetType(int type) { m_nType = type; }
    void SetActive(bool active) { m_bActive = active; }
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }

    // The document element code reads (scale, plot size, margins, month, element list). Set by
    // the plan view's project set-up and whenever a flower bed is given its document.
    static void SetCurrentDocument(CVerdelDoc* doc);
    static CVerdelDoc* GetCurrentDocument();

    // The plan pixel of a plot-centred point in the current document's geometry, truncating as
    // all element drawing does.
    static void MetresToPlanPixel(float x, float y, int& px, int& py);
    // The same, on the page while a plan page is printed (the print frame's geometry and offsets).
    static void MetresToDrawnPixel(float x, float y, int& px, int& py);
    // Pixels per metre of the plan being drawn: the page's while printing.
    static float DrawnPixelsPerMetre();
    // A plan pixel back to plot-centred metres, as the plan view converts its logical pixels.
    static void PlanPixelToMetres(int px, int py, float& x, float& y);
    // Selects shared plan pen and brush by number, skipping one the current set lacks.
    static void SelectPenAndBrush(wxDC& dc, int pen, int brush);

    int m_nGroupId = 0;              // 0: not grouped
    bool m_bAbsoluteHeight = false;  // stands at m_fAbsoluteHeight instead of on the terrain
    float m_fAbsoluteHeight = 0.0f;
    float m_fElevation = 0.0f;       // lift above the terrain
    int m_nKind = 0;
    int m_nType = 0;
    bool m_bSelected = false;
    bool m_bActive = true;  // false while deleted but kept for undo: neither drawn nor hit
    bool m_bLocked = false;

private:
    int m_nId;
};
