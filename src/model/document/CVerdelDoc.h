// The one document of the program, reused for every new and opened project: the plot, the
// terrain height model, the elements, the labels, the undo history, the background picture,
// the month and the sky picture, and the plan geometry the plan view keeps for element drawing.
//
// Lifetime: constructed once (screen drawing objects made), then per project either
//   new:    plan view reset -> OnNewDocument() -> (project set-up) ResetPlan()
//   opened: the project reader sets m_bObjectsPending, reads the header, calls ResetPlan()
//           (the month just read stays), later reads the element blocks.
// Title, path and modified flag come from CDocumentBase.
#pragma once

#include "document/CDocumentBase.h"
#include "document/CPlanLabelList.h"
#include "document/CPlanViewLink.h"
#include "document/CUndoStack.h"
#include "document/ContourPoint.h"
#include "document/EvenOddPolygon.h"
#include "document/HeightField.h"
#include "document/HeightPoint.h"
#include "document/ModelPaths.h"
#include "document/PlanGeometry.h"
#include "document/ProjectLines.h"
#include "elements/CElementList.h"
#include "platform/resources/ResourceLibrary.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class CBackgroundPictures;
class CBedGround;
class CPlanLabel;
class wxFrame;

class CVerdelDoc : public CDocumentBase {
public:
    CVerdelDoc();
    ~CVerdelDoc() override;

    // A new project: terrain texture names reset, labels and undo emptied, title from
    // m_strNextTitle (then cleared) or "Ogród1", one empty height area and no levels. Leaves
    // the plot, month, sky id, height points, elements and grid to ResetPlan.
    bool OnNewDocument() override;

    // The clean slate before a plan is built: undo, height points and elements emptied, the
    // texture cache emptied, a flat 128 x 128 grid over the current plot, month 7 unless a
    // project's element blocks are pending. Keeps areas, labels, sky id and background.
    void ResetPlan();

    // Note the order: nodes along the length (Y) first. Cell sizes become width / (nodesX - 1)
    // and length / (nodesY - 1); every node is 300.0 (the base level).
    void AllocateHeightGrid(int nodesY, int nodesX, float width, float length);
    bool HasHeightGrid() const { return !m_ppHeightGrid.empty(); }

    void CreateScreenDrawingObjects();
    void CreatePrinterDrawingObjects(int dpiX, int dpiY);
    void DeleteDrawingObjects();

    // A label with that text at (x, y) metres from the plot centre, as one undo step; an empty
    // text does nothing.
    void AddLabel(const wxString& text, float x, float y);
    // The other label edits, each one undo step. Like AddLabel they mark the project
    // modified: the labels are part of the file.
    void MoveLabel(CPlanLabel* label, float x, float y);
    void RetitleLabel(CPlanLabel* label, const wxString& text);
    void DeleteLabel(CPlanLabel* label);
    // None while the labels are hidden.
    CPlanLabel* FindLabelAt(float x, float y) const;

    // The plan view, and its background pictures, as the frame and the plan view hand them
    // over; null before they exist.
    CPlanViewLink* GetPlanView() const { return m_pPlanView; }
    void SetPlanView(CPlanViewLink* view) { m_pPlanView = view; }
    CBackgroundPictures* GetBackgroundPictures() const { return m_pBackgroundPictures; }
    void SetBackgroundPictures(CBackgroundPictures* pictures) { m_pBackgroundPictures = pictures; }

    // Fills m_plantSummary for printing. `lookup` gives a species' Polish and Latin names from
    // the plant catalogue, false for a species it does not know (that species is left out).
    using PlantNameLookup = std::function<bool(int speciesId, wxString& polish, wxString& latin)>;
    void BuildPlantSummary(const PlantNameLookup& lookup);

    // The project file (".vdl", code page 1250 lines ending CR LF). Storing empties the undo
    // history first, so elements deleted but kept for undo go for good, and writes version 3.
    // Loading reads every line and runs the header phase; the element blocks wait for the new
    // 3D scene (ReadObjects). False for a file of no known version: the document, its title,
    // path, background and the pending import stay as they were.
    bool Serialize(projectfile::ProjectArchive& ar);
    void BuildSaveLines();
    bool ParseHeaderSections();
    void ReadObjects();
    // Reads or writes the file at `path`; each shows its own message and returns false when it
    // fails. A save goes through a temporary file, so a failed one leaves the old file whole.
    bool OnOpenDocument(const wxString& path);
    bool OnSaveDocument(const wxString& path);
    // The automatic save: a project never saved goes to the documents folder under its title,
    // on a name no other file has, and keeps that path from then on. No question is asked.
    bool SaveToDefaultPath();
    // The file this project was read from was damaged and only part of it was read: the next
    // save asks for a new name (the automatic save takes a free one in the documents folder),
    // so the damaged original is never overwritten without the user choosing it. A save that
    // succeeds, a new project and the next file read end it.
    bool NeedsNewName() const { return m_bFileDamaged; }
    // Element blocks read but not made into elements, kept as their lines (CKeptBlock).
    int CountKeptBlocks() const;
    // Told the path an automatic save gave the project (for the recent-file list).
    void SetAutoSavePathListener(std::function<void(const wxString&)> listener) { m_onAutoSavePath = std::move(listener); }

    static void SplitPath(const wxString& path, wxString& folder, wxString& relative, wxString& name) {
        projectfile::SplitPath(path, folder, relative, name);
    }
    // Deletes the files the program unpacked into `folder`; nothing else.
    static void DeleteFilesInFolder(const wxString& folder);

    static float MaxFloat(float a, float b) { return a > b ? a : b; }
    static float MinFloat(float a, float b) { return a < b ? a : b; }

    // The terrain height model. Heights of points are centimetres relative to the base level;
    // the grid holds them + 300. AddHeightPoint returns 1 when a point was added, 2 when the
    // single point at that node was updated.
    int AddHeightPoint(int nodeX, int nodeY, float height, float slope, int role, int shape);
    void DeleteHeightPoint(int nodeX, int nodeY);  // the first point at the node
    // Undo of added points: the newest point with the copy's node, role and shape, so an older
    // point on the same node stays.
    void DeleteAddedHeightPoint(const HeightPoint& copy);
    // Node, height, flag and slope of the first point at the node.
    bool FindHeightPoint(int nodeX, int nodeY, HeightPoint& out) const;
    // The user's removal (undo kind 6): a single point, or the whole line it belongs to.
    void RemoveHeightPoint(int nodeX, int nodeY);
    // A height line (undo kind 5; while an area is drawn its edges join the open kind-18 step
    // as slope points).
    void AddRidgeLine(const HeightPoint& start, const HeightPoint& end);
    // Removes a height area's outline starting at its corner `point` (undo kind 19).
    void RemoveRidgeLineAt(const HeightPoint& point);
    // Whether a node lies on the grid; the project reader drops height points that do not.
    bool IsGridNode(int nodeX, int nodeY) const { return terrain::HoldsNode(m_ppHeightGrid, nodeX, nodeY); }

    // Height areas; an area index of -1 means the last area (the one being drawn).
    void AppendAreaPoint(unsigned char flag, int nodeX, int nodeY, float height, float slope, int role, int shape);
    int GetAreaPointCount(int index) const;
    float GetAreaHeight(int index) const;  // its first corner's height, 0 for an empty area
    bool GetAreaPoint(HeightPoint& out, int index, int corner) const;
    int FindAreaWithPoint(const HeightPoint& point) const;  // first area with a corner there, or -1
    void DeleteHeightArea(int index);  // -1: the most recent area; plateau mode goes off
    void SetLastAreaPoints(const HeightArea& points);
    // Plateau mode: the height editor is drawing an area. The editor switches it.
    bool IsPlateauMode() const { return m_bPlateauMode; }
    void SetPlateauMode(bool on) { m_bPlateauMode = on; }

    // The grid from the points (flat without points; nothing without a grid), then smoothed.
    void ComputeHeightField();
    void SmoothHeightField();
    // Every area into the grid; areas of fewer than three corners go, and an empty area to
    // draw follows the finished ones.
    void ApplyHeightAreas();
    bool ApplyHeightArea(int index);  // false for fewer than three corners
    // Grid height (cm + 300) at plan metres from the bottom-left corner; 0 outside the plot.
    float GetHeightAt(float x, float y) const;
    void BuildContourPoints();
    static float Sqr(float v) { return terrain::Sqr(v); }
    static double Sqr(double v) { return terrain::Sqr(v); }
    static double ClampedCos(double x);
    terrain::GridGeometry GetGridGeometry() const;
    // The plan geometry the plan view keeps here, with its conversions.
    PlanGeometry GetPlanGeometry() const;

    // Paints the season's ground and every active flower bed into the terrain texture.
    virtual void RebuildTerrainTexture();
    // Paints one bed over the terrain texture's current pixels.
    void PaintAreaIntoTerrainTexture(CBedGround& bed);

    size_t m_posReadLine = 0;            // cursor into m_lines while a project is read
    static constexpr int kNewProjectMonth = 7;
    int m_nMonth = kNewProjectMonth;
    wxString m_strNextTitle;             // title of the next new project (set by a load)
    std::vector<std::string> m_lines;    // the project file's lines while it is read or written
    std::vector<wxString> m_plantSummary;
    int m_nGridNodesX = 32;
    int m_nGridNodesY = 32;
    float m_fPlotWidth = 50.0f;          // metres, plan X
    float m_fPlotLength = 50.0f;         // metres, plan Y
    float m_fCellWidth = 0.0f;           // set with the grid
    float m_fCellLength = 0.0f;
    int m_nSkyId = 40;                   // 40 .. 58
    int m_nPlotWidthPx = 10;             // kept by the plan view
    int m_nPlotLengthPx = 10;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    CElementList m_elements;
    CUndoStack m_undo;
    std::vector<HeightPoint> m_heightPoints;
    std::vector<ContourPoint> m_contourPoints;  // rebuilt on demand, never saved
    CPlanLabelList m_labels;
    std::vector<HeightArea> m_heightAreas;  // finished areas, then the one being drawn
    std::vector<float> m_areaLevels;        // one per finished area
    float m_fBackgroundScale = 1.0f;
    wxString m_strBackgroundFile;           // a name in the textures' "eigene" folder
    int m_bPrintPolishNames = 0;
    int m_bPrintLatinNames = 0;
    unsigned char m_bObjectsPending = 0;    // a read project's element blocks still wait
    float m_fZoom = 1.0f;                   // pixels per grid cell; the plan view sets 0.2
    float m_fPixelsPerMetre = 10.0f;        // (nodes X - 1) * zoom / plot width
    // m_nGridNodesX rows of m_nGridNodesY heights in cm + 300; empty until the first reset.
    std::vector<std::vector<float>> m_ppHeightGrid;
    // The sky dome's mesh and pictures, opened from the application folder with the document;
    // closed (every load fails) when the file is missing.
    resources::ResourceLibrary m_resourceLibrary;

private:
    // A file being read replaces the plan view's project windows, which the next paint rebuilds.
    void ResetViewForLoad();
    // The main window, where the file's progress shows; null without one (no windows at all).
    static wxFrame* GetMainWindow();

    const HeightArea* AreaAt(int index) const;
    IntPolygon TexturePolygonOf(const CBedGround& bed, int width, int height) const;

    CPlanViewLink* m_pPlanView = nullptr;
    bool m_bPlateauMode = false;
    CBackgroundPictures* m_pBackgroundPictures = nullptr;
    std::function<void(const wxString&)> m_onAutoSavePath;
    bool m_bFileDamaged = false;
};
