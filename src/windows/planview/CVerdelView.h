// The 2D plan of the garden: a scrolled window in the main frame's plan pane that shows the
// plot from above at a chosen zoom. It holds the plan geometry (mirrored into the document,
// where element drawing reads it), the zoom and scrolling, the project set-up that the first
// paint after a new or opened project runs, the idle tick, and the plan's pictures.
//
// Painting composes the plan into a kept bitmap and copies it to the window; the overlay
// (feedback while the mouse moves) is drawn on top of that copy, so a tool that changes only
// the overlay costs no recomposition. Under the plan aids the plan is kept once more
// (CPlanPictureCache): a recomposition copies it while its drawing records the same, so only
// what changes the picture of the plan draws it again. Nothing modal runs inside a paint:
// the set-up and the messages of the drawing code are posted to run right after it.
#pragma once

#include "controls/CPicture.h"
#include "document/CBackgroundPictures.h"
#include "document/CPlanViewLink.h"
#include "document/PlanDrawingRules.h"
#include "document/PlanGeometry.h"
#include "elements/CPointF.h"
#include "planview/CIdleScheduler.h"
#include "planview/CPlanAids.h"
#include "planview/CPlanOverlay.h"
#include "planview/CPlanPictureCache.h"
#include "planview/PlanCamera.h"
#include "planview/PlanEditState.h"
#include "planview/PlanPrintState.h"
#include "planview/PlanTool.h"
#include "planview/PlanViewport.h"

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/scrolwin.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/dialog.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class C3DIdleClient;
class CCoordinatesBar;
class CollisionMessage;
class CBedPlantingDlg;
class CFlowerBed;
class CHeightEditor;
class C3DProjectWindows;
class C3DWindow;
class CObjectLibraryDlg;
class CPlanViewHost;
class CPlanElement;
class CPlanLabel;
class CPlanElement;
class CPlanObject;
class CPlotSizeDlg;
struct PlanPrintFrame;
struct PlanPrintJob;
class CToolPalette;
class CVerdelDoc;
class wxDC;
class wxKeyEvent;
class wxMouseEvent;
class wxUpdateUIEvent;

// True from the plan view's construction until the first project is set up or opened; the
// plan paints grey meanwhile and most commands are grey.
extern bool g_bStartingUp;

class CVerdelView : public wxScrolledWindow, public CBackgroundPictures, public CPlanViewLink {
public:
    // The document is the application's unless one is given (tests host the view alone).
    explicit CVerdelView(wxWindow* parent, CVerdelDoc* doc = nullptr);
    ~CVerdelView() override;

    CVerdelDoc* GetDocument() const;
    void SetDocument(CVerdelDoc* doc) { m_pDoc = doc; }

    // The four conversions of the plan frame (see PlanGeometry), at the current scroll.
    void ClientToMetres(int x, int y, float& metresX, float& metresY) const;
    void LogicalToMetres(int x, int y, float& metresX, float& metresY) const;
    wxPoint MetresToClient(float x, float y) const;
    wxPoint MetresToLogical(float x, float y) const;
    const PlanGeometry& GetGeometry() const { return m_geometry; }
    // The plan as the plan aids see it now: geometry, scroll, client size and mode.
    PlanViewport GetAidsViewport() const;

    void OnViewShowAll();
    // A zoom of its own (the print scale, a benchmark): the geometry follows, the scroll stays.
    void SetZoom(float zoom);
    // Selects the zoom tool: the next left click zooms in there.
    void OnViewZoomIn();
    void ZoomInAt(int x, int y);
    void OnViewZoomOut();
    void SyncRulers();

    // Idle work: the 3D navigation step and the automatic save. True while something moves
    // (the sky drifts, a navigation key is held); a frame timer then wakes the tick every
    // navigation step, so no idle time need be asked for.
    bool OnIdleTick();
    bool IsFrameTimerRunning() const { return m_frameTimer.IsRunning(); }
    void Position3DWindow(const wxRect& screenRect);
    void ShowFullScreen3D(bool on, const wxRect& screenRect = wxRect());
    // The object library beside the plan (design mode only, one at a time); `imported` opens
    // it on the imported objects.
    void OpenObjectLibrary(bool imported, const wxString& name);
    CObjectLibraryDlg* GetObjectLibrary() const;
    // A thumbnail dragged out of the library: the plan takes the mouse, shows the drop square
    // and places the model where the button is let go.
    void BeginLibraryObjectDrag(const wxString& path);
    // The release of the library drag at client point (x, y): inside the plan and off the
    // library window the model is placed there as one create step (a photo asks for its
    // picture first). False when the library has been closed meanwhile: nothing more happens,
    // and the drag state stays until the next press.
    bool DropLibraryObject(int x, int y);
    // The File menu's import of a VRML model (placed at the plot centre) and the Edit menu's
    // picture of the 3D view.
    void ImportVrmlObject();
    void OnSave3DImage();
    // The model file `path` at the plot centre as one create step; null when it cannot be read.
    CPlanObject* InsertModel(const wxString& path, float x, float y);
    C3DWindow* Get3DWindow() const;
    // The property dialog of the model `id` (the lamp dialog for a lamp, the size dialog for
    // the other models); on OK one undo step of kind 7 and the change. False when there is no
    // such model or the dialog is cancelled. `show` runs the dialog (tests answer it).
    using PropertyDialogRunner = std::function<int(wxDialog&)>;
    bool EditObjectProperties(int id, const PropertyDialogRunner& show = {});
    void ResetLocalFrameOrigin();

    // Undoes the newest step (command 57643): the terrain's contour dots and 3D scene follow
    // a terrain step, the 3D view renders after any other; the Undo item shows what is left.
    void UndoLastOperation();
    // Shows the floating 3D window when it is hidden, hides it when it is shown (32798).
    void OnView3DWindow();
    // The switches of the 3D configuration (32796, 32797): flipped and written to the profile.
    // Hardware acceleration takes effect with the new project it posts; filtering at once.
    void OnHardwareAcceleration();
    void OnTextureFiltering();
    // The 3D camera's navigation mode 0..3 (32790, 32792..32794), set through the 3D panel.
    void OnNavigationMode(int mode);
    // A BMP file chosen as the plan's background picture (32810).
    void OnChooseBackgroundImage();
    // The picture `path` as the background at scale 1.0, one undo step; kept in the
    // background folder (copied there when it is elsewhere). False, with a message, when it
    // cannot be read or kept.
    bool SetBackgroundImage(const wxString& path);

    // A new or opened project is coming: undo emptied, the set-up pending.
    void ResetForNewDocument() override;
    bool IsDesignMode() const override { return m_nMode == 1; }
    bool IsSetupPending() const { return m_bSetupPending; }
    // The project set-up: plot size (asked for a new project), zoom, margins, plan aids,
    // background. Run by the first paint after a reset, posted out of it.
    void InitProjectView();

    // The whole plan as a paint composes it (white ground, the mode's picture, the plan aids)
    // over `area`, in logical pixels.
    void DrawPlan(wxDC& dc, const wxRect& area);
    // The plan the last paint composed (without the overlay), covering the client area.
    const wxBitmap& GetComposedPlan() const { return m_planBitmap; }
    // The kept picture of the plan under the plan aids (see CPlanPictureCache).
    CPlanPictureCache& GetPlanPicture() { return m_planPicture; }
    // The plan's pictures into `dc`; `area` is the part of the plan (logical pixels) that is
    // wanted, so per-pixel pictures are made only for it.
    // `page` is the printed page's frame (geometry, offsets, band); none on the screen.
    void DrawDesignPlan(wxDC& dc, const wxRect& area, const PlanPrintFrame* page = nullptr);
    void DrawHeightMap(wxDC& dc, const wxRect& area);
    void DrawBackgroundImage(wxDC& dc, const PlanPrintFrame* page = nullptr);
    void DrawHeightPoints(wxDC& dc, const PlanPrintFrame* page = nullptr);
    void DrawCameraMarker(wxDC& dc, const PlanCamera& camera);
    // The camera marker as it follows a drag, in client pixels.
    void AddCameraMarkerToOverlay(const PlanCamera& camera);
    static void BuildHeightColourRamp(plan::HeightColourRamp& ramp);
    // A segment in pixels widened to a width in metres.
    std::array<wxPoint, 4> ThickSegmentQuad(int x1, int y1, int x2, int y2, float widthMetres) const;

    // Printing (CVerdelViewPrint.cpp). The print and preview commands ask for the print
    // options first; PrintDocument (Ctrl+P, the preview's print button) prints with the state
    // as the last options left it. False when nothing was printed or shown.
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePageSetup();
    bool PrintDocument();
    bool StartPrintPreview();
    PlanPrintState& GetPrintState() { return m_printState; }
    // A job's pages: the plan with its legend (page 1) or a page of the plant summary, and the
    // header every plan page has. They draw into the page by the page's own geometry.
    void PrintPlanPage(wxDC& dc, const PlanPrintJob& job, int page);
    void PrintPageHeader(wxDC& dc, const PlanPrintJob& job, int page);

    // The feedback drawn over the plan. Change it, then UpdateOverlay.
    CPlanOverlay& GetOverlay() { return m_overlay; }
    void UpdateOverlay();
    // The plan itself changed: it is composed again at the next paint.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // A new label at a client point, its text asked for ("Etykieta"); false when the text
    // stays empty or the dialog is cancelled.
    bool AddLabelAt(int x, int y);
    // The label's text edited in the same dialog.
    bool EditLabel(CPlanLabel* label);
    // The cursor the plan shows for a tool: select, drawing and placing, group rectangle,
    // zoom, or the cross of the height-line and line-length tools.
    const wxCursor& GetToolCursor(int tool) const;
    void ShowLabels(bool shown);
    bool AreLabelsShown() const { return m_bLabelsShown; }

    // The mouse and the keys on the plan, by mode and tool. `flags` are plansel::MouseFlags;
    // points are client pixels. The window's events arrive here; tests call them directly.
    void OnLButtonDown(int flags, int x, int y);
    void OnLButtonUp(int flags, int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnLButtonDblClk(int flags, int x, int y);
    void OnRButtonDown(int flags, int x, int y);
    void OnRButtonUp(int flags, int x, int y);
    void OnKeyDown(int key);
    // Every selected element as one undo step (the Del key, command 32784).
    void OnObjectDeleteSelected();
    // One element as one undo step; the caller repaints.
    void DeleteElement(int id);
    // A press of the left button is held, or a drag is under way: nothing may be deleted.
    bool IsPressHeld() const { return m_bLeftButtonHeld; }
    // The press ended without its release (another window took the mouse): a drag puts back
    // what it moved, the overlay goes, and a group rectangle hands back the select tool.
    void CancelPress();
    // The tool starters, as the tool palette and the 3D control panel call them. Each ends the
    // tool before it and does nothing outside design mode, except the line-length tool; the
    // spray and single-plant tools ask for their plant first and start only on OK.
    void StartFlowerBedTool() { StartTool(kFlowerBedTool); }
    void StartRoadTool() { StartTool(kRoadTool); }
    void StartFenceTool() { StartTool(kFenceTool); }
    void StartPlantRowTool() { StartTool(kPlantRowTool); }
    void StartGroupSelectionTool() { StartTool(kGroupRectangleTool); }
    void StartSprayTool() { StartTool(kSprayTool); }
    void StartSinglePlantTool() { StartTool(kSinglePlantTool); }
    void StartWallTool() { StartTool(kWallTool); }
    void StartHedgeTool() { StartTool(kHedgeTool); }
    void StartLandscapeTool() { StartTool(kLandscapeTool); }
    void StartLineLengthTool() { StartTool(kLineLengthTool); }
    // True when the tool is now the current one.
    bool StartTool(int tool);
    // The current tool ends without finishing; `next` becomes the tool.
    void EndTool(int next = kSelectTool);
    // The tool object of a tool number; null for the select tool.
    PlanTool* GetTool(int tool) const;
    PlanTool* CurrentTool() const { return GetTool(m_nTool); }
    // The height editor (mode 0): the mode commands 32772 and 32773, the node picked by a
    // client point and its height point dialog, and the removal of a node's height point.
    void OnModeHeightEditor();
    void OnModeDesign();
    void OnUpdateModeHeightEditor(wxUpdateUIEvent& event);
    void OnUpdateModeDesign(wxUpdateUIEvent& event);
    void PickTerrainNode(int x, int y);
    void EditTerrainNode();
    void DeleteHeightPointAt(int nodeX, int nodeY);
    CHeightEditor& GetHeightEditor() const { return *m_pHeightEditor; }
    // The cursor after snapping, kept in m_snappedCursor with the snapped flag: to elements
    // when that snap is on, else to guide lines when that one is, else (both off) to the grid
    // while it is shown; then the crosshair, snap marker and guide rubber band follow it.
    void UpdateCursorOverlay(int x, int y);
    // The cursor overlay at client point P, drawn into dc.
    void DrawCursorOverlay(wxDC& dc, wxPoint point);
    // The overlay the last cursor update made; the paint draws it over the plan.
    const CPlanOverlay& GetCursorOverlay() const { return m_cursorOverlay; }
    // The snaps of the cursor (client pixels); each returns the point unchanged when nothing
    // is near and sets the snapped flag when it moves it (CVerdelViewSnapping.cpp).
    wxPoint SnapToElements(int x, int y);
    wxPoint SnapToGuideLines(int x, int y);
    wxPoint SnapToGrid(int x, int y);
    // The guide lines' crossing nearest (x, y), plan metres; false, with (X, Y) the cursor in
    // metres, when none lies within the snap tolerance.
    bool SnapToGuideIntersection(int x, int y, float& X, float& Y);
    // A dropped element onto the guide lines or onto other elements' points, from the drop
    // point (x, y); `vertex` is the dragged fence, road or wall point (else -1). The element
    // moves and the snapped flag is set when it snapped; the caller rebuilds its 3D parts.
    void SnapElementToGuideLines(int x, int y, CPlanElement* element, int vertex);
    void SnapElementToElements(CPlanElement* element, int x, int y, int vertex);
    // Where a message acts: the snapped cursor while the grid is shown, else the mouse.
    wxPoint WorkingPoint(int x, int y) const;
    // A client point moved one pixel inside the plot's pixel rectangle.
    wxPoint ClampIntoPlot(wxPoint client) const;
    // Client pixels and plan metres (from the plot's corner) at the present zoom and scroll;
    // plot-centred metres, as elements keep them.
    CPointF ClientToPlan(wxPoint client) const;
    wxPoint PlanToClient(const CPointF& metres) const;
    CPointF PlanToPlotCentred(const CPointF& metres) const;
    // The press of the left button has ended for a dialog or a message box: the mouse is let
    // go, and the release that follows does nothing.
    void EndPressForDialog();
    void Render3D();
    void RefreshScene3D();
    // The tool palette of this project, while its window exists.
    void SetToolPalette(CToolPalette* palette);
    CToolPalette* GetToolPalette() const;
    void UpdatePaletteButtons();
    // The coordinates bar of this project, while its window exists (CVerdelViewCoordinates.cpp).
    void SetCoordinatesBar(CCoordinatesBar* bar);
    CCoordinatesBar* GetCoordinatesBar() const;
    // Coordinates typed into the bar for a frame marked pending: every selected plant or model
    // goes there (one move step each), a selected road, wall or fence moves the vertex last
    // picked in it; the other frame's fields follow. Nothing selected: the typed values stay.
    void ApplyTypedCoordinates();
    // "Ustawienia siatki": on OK the grid is on with the dialog's spacing, rotation and radius.
    void OnGridSettings();
    PlanEditState m_edit;

    // Neighbours that come later or from elsewhere; each may be left empty. Without an
    // automatic save of its own the view has the document save itself to its default path.
    void Set3DWindow(C3DIdleClient* window) { m_p3DWindow = window; }
    // The floating 3D host and the 3D control panel, made at every set-up.
    C3DProjectWindows& Get3DProjectWindows() const { return *m_p3DProjectWindows; }
    using AutoSave = std::function<void(CVerdelDoc&)>;
    void SetAutoSave(AutoSave save) { m_autoSave = std::move(save); }
    using CameraSource = std::function<bool(PlanCamera&)>;
    void SetCameraSource(CameraSource source) { m_cameraSource = std::move(source); }
    using ObjectLibrary = std::function<void(bool imported, const wxString& name)>;
    void SetObjectLibrary(ObjectLibrary library) { m_objectLibrary = std::move(library); }

    // The element commands of the context menu, the Edit menu and the palette. A command on an
    // element that is selected acts on the whole selection. The properties of any element by
    // its kind (false when there is none with the id or the dialog is cancelled); the texture
    // of a solid, landscape or photo; a label removed as one step.
    bool EditElementProperties(int id);
    bool ChooseObjectTexture(CPlanObject& element);
    void DeleteLabel(CPlanLabel* label);
    // Drawing order and locks open no undo step.
    void BringToFront(CPlanElement& element);
    void SendToBack(CPlanElement& element);
    void ToggleLock(CPlanElement& element);
    void OnEditGroup();
    void OnEditUngroup();
    // A flower bed onto the clipboard, copied at `at` (metres from the plot centre), and a bed
    // from the clipboard with that point under `at`, as one create step; null when the
    // clipboard holds no bed.
    void CopyFlowerBed(CFlowerBed& bed, CPointF at);
    CFlowerBed* PasteFlowerBed(CPointF at);
    // The bed turned by the angle the rotation dialog asks for, as one step.
    bool RotateFlowerBed(CFlowerBed& bed);
    // The growth dialog over the unlocked plants and beds (the selected ones when any is),
    // as one undo step that Cancel takes back; each stage the dialog shows is applied at once.
    void RunGrowthSimulation();
    void ApplyGrowthStage(int percent);
    // Every plant's selected flag cleared; the 3D view renders.
    void DeselectPlants();
    // The water objects take their models of winter or of the rest of the year.
    void SwitchWaterModelsForSeason(bool winter);
    // The element the last design-mode menu was opened on (0 after its properties or deletion).
    int GetMenuElementId() const { return m_edit.menuElementId; }

    // The flower bed's planting window ("Obsadzanie grządki"): made hidden at its first use and
    // kept while the view lives; hidden at every project reset.
    CBedPlantingDlg& GetBedPlantingDlg();
    // Prepares the window for an existing bed (its textures, spacing, angle, method, and the
    // species of its plant at the bed's reference point) and shows it.
    void ShowBedPlanting(CFlowerBed& bed);
    // The window's OK or Cancel: applies it to the window's bed, found by its id (a new bed
    // with the bed tool, an edited one otherwise), or drops a new bed; then hides the window.
    void ReplantFlowerBed();
    bool IsBedPlantingShown() const;

    // The background pictures as undo reaches them.
    bool LoadBackgroundPicture(const wxString& path) override;
    void ClearBackgroundPictures() override;
    bool HasBackgroundPicture() const { return m_backgroundPicture.IsLoaded(); }
    wxSize GetScaledBackgroundSize() const;
    // Takes the picture away as one undo step (only when one is loaded).
    void OnRemoveBackgroundImage();

    // The project's windows are wanted, or a project is to be opened, after the set-up.
    bool WantsProjectWindows() const { return m_bProjectWindowsWanted; }
    bool WantsToOpenProject() const { return m_bOpenProjectRequested; }

    // Fields other parts of the plan read and set.
    int m_nMode = 1;              // 1 design, 0 height editor
    int m_nTool = 0;              // 0 select .. 13
    int m_nDragState = 0;
    CPointFArray m_dragPoints;
    wxString m_strDragText;
    int m_nDragIndex = 0;
    bool m_bSetupFollowsLoad = false;
    // The bed, road, fence or wall being drawn, in plan metres from the plot's corner.
    CPointFArray m_constructionPoints;
    bool m_bElementsShown = true;
    int m_nBackgroundShown = 1;
    bool m_bContourLinesShown = true;
    int m_nNativePlantsFilter = 1;
    int m_nBedDrawingMethod = 28;
    int m_nBedSpeciesId = 0;  // the species last chosen in the planting window
    bool m_bSeasonalPicturesOnly = false;
    // The grid, frames, guide and dimension lines and the switches that steer them.
    CPlanAids m_planAids;
    int m_nCursorOverlay = 0;
    wxPoint m_snappedCursor;
    bool m_bLeftButtonHeld = false;
    bool m_bInputBlocked = false;
    wxRect m_rubberRect;
    bool m_bFullScreen3D = false;
    bool m_bFlatDrop = false;     // a model dropped from the library lies flat (by category)
    wxString m_strPictureFolder;  // where the last picture of the 3D view was saved

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWakeTimer(wxTimerEvent& event);
    // The main window around the view; null while the view stands in another frame.
    CPlanViewHost* MainFrame() const;
    void RunProjectSetup();
    void FillGrey(wxDC& dc);
    void DrawMetreGrid(wxDC& dc, const PlanPrintFrame* page = nullptr);
    void DrawContourDots(wxDC& dc, const wxRect& area, const PlanPrintFrame* page = nullptr);
    // Plan metres (from the plot's corner) to pixels: the page's rule on a page, else the
    // screen's; BandPixel keeps y inside the page's band.
    wxPoint PlanPixel(const PlanPrintFrame* page, float x, float y) const;
    wxPoint BandPixel(const PlanPrintFrame* page, float x, float y) const;
    void ClampGridArea();
    void ResetPlanAids();
    void ShowPlotArea();
    // The geometry's zoom, extent and scroll go to the window and the document.
    void ApplyGeometry();
    void ReadGeometryFromDocument();
    // A message of the drawing code, shown right after the paint that raised it.
    void PostMessage(const wxString& text);
    void HideBedPlanting();
    void ComposeToolFeedback();

    CVerdelDoc* m_pDoc;
    PlanGeometry m_geometry;
    std::array<wxCursor, 5> m_cursors;  // select, draw, cross, zoom, group rectangle
    plan::HeightColourRamp m_ramp{};
    bool m_bLabelsShown = true;
    bool m_bSetupPending = true;
    bool m_bSetupPosted = false;
    bool m_bProjectWindowsWanted = false;
    bool m_bOpenProjectRequested = false;
    bool m_bPlotSizeDialogOpen = false;
    wxRect m_3DWindowRect;

    CPicture m_backgroundPicture;  // as loaded
    CPicture m_backgroundScaled;   // a copy stretched to the current zoom

    CPlanPictureCache m_planPicture;  // the plan under the plan aids
    wxBitmap m_planBitmap;       // the last composed plan
    wxRect m_planRect;           // the logical area it covers
    bool m_bPlanDirty = true;
    CPlanOverlay m_overlay;
    CPlanOverlay m_cursorOverlay;  // crosshair, snap marker, guide rubber band
    std::vector<size_t> m_markedGuideLines;  // the guide lines the composed plan marks

    CIdleScheduler m_idle;
    wxTimer m_wakeTimer;
    wxTimer m_frameTimer;  // runs while something moves in 3D
    C3DIdleClient* m_p3DWindow = nullptr;
    std::unique_ptr<C3DProjectWindows> m_p3DProjectWindows;
    AutoSave m_autoSave;
    CameraSource m_cameraSource;
    ObjectLibrary m_objectLibrary;
    wxWeakRef<wxDialog> m_pObjectLibrary;  // a CObjectLibraryDlg
    CBedPlantingDlg* m_pBedPlantingDlg = nullptr;  // a child window: the view deletes it

    // The menu commands of CVerdelViewCommands.cpp.
    void BindViewCommands();
    // CVerdelViewPrint.cpp.
    void BindPrintCommands();
    bool RunPrintOptions();
    // The full-screen 3D view into the print state's picture; false when there is none.
    bool Take3DSnapshot();
    // The screen's geometry with the window's scroll position and size, as a page needs it.
    PlanGeometry ScreenGeometryForPrint() const;
    PlanPrintState m_printState;

    // The context menu's own steps (CVerdelViewContextMenu.cpp, CVerdelViewGrowth.cpp).
    struct DesignMenuPoint {
        wxPoint client;
        float x = 0.0f, y = 0.0f;  // metres from the plot centre
        int labelId = 0;
        int guideLine = -1;
        int dimensionLine = -1;
    };
    void BindElementCommands();
    void OpenDesignMenu(int x, int y);
    void RunDesignCommand(int command, const DesignMenuPoint& at);
    // The element with the rest of its selection when it is selected, in list order.
    std::vector<CPlanElement*> MenuTargets(CPlanElement& element) const;
    void DeleteFromMenu(CPlanElement& element);
    // An edit of saved data with its undo step is done: the project modified, Undo offered,
    // the 3D view and the plan shown anew.
    void EditStepDone();
    std::vector<int> GrowthCandidates() const;
    std::vector<int> m_growthElements;  // counted while the growth dialog runs

    // The mouse handling's own steps (CVerdelViewMouse.cpp).
    void BindMouseEvents();
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyEvent(wxKeyEvent& event);
    // True when the press ended early (nothing else follows it).
    bool OnDesignPress(int flags, int x, int y);
    bool OnSelectPress(int flags, int x, int y);
    bool OnElementPress(CPlanElement& picked, int x, int y);
    void OnEmptyPlanPress();
    void OnSelectMove(int flags, int x, int y, CPointF metres);
    // The drag's state back to none (the common end of a release).
    void ClearDrag();
    void OnSelectDoubleClick(int x, int y);
    void ShowPositionOnBar(float x, float y);
    // The select tool's drags (CVerdelViewDrag.cpp): a move with the button held, by drag
    // state, at the mouse (client pixels) and its plan point M (metres, snapped as the status
    // bar shows it); the release that commits the drag, false when the rest of the release
    // is skipped; the drag's feedback over the plan.
    void OnDragMove(int flags, wxPoint mouse, CPointF metres);
    bool OnDragRelease(wxPoint mouse);
    void AddDragFeedback(CPlanOverlay& overlay) const;
    void MoveDraggedObjects(int flags, wxPoint mouse, CPointF at);
    void MoveCameraMarker(CPointF at);
    void DragLinePoints(wxPoint mouse);
    void ReleaseVertex();
    void ReleaseBed();
    void ReleaseLines();
    // A dropped element or vertex snapped to the elements or the guide lines, as switched on.
    void SnapDropped(CPlanElement& element, int vertexIndex);
    // The drag put back where the press found it (the press's undo step applied).
    void CancelDrag();
    void SetBarField(int field, const wxString& text);
    void EnableLocalFrameButton();
    void PlotCentred(wxPoint client, float& x, float& y) const;
    // CVerdelViewHeights.cpp.
    void BindHeightEditorCommands();
    std::unique_ptr<CHeightEditor> m_pHeightEditor;
    // CVerdelViewTools.cpp.
    void MakeTools();
    // Every tool drops what it collected (a project set-up).
    void CancelTools();
    std::array<std::unique_ptr<PlanTool>, kToolCount> m_tools;
    wxWeakRef<CToolPalette> m_pPalette;
    wxWeakRef<CCoordinatesBar> m_pCoordinatesBar;
    // Moves one selected element to plan metres `target` for the typed coordinates.
    void MoveSelectedTo(CPlanElement& element, const CPointF& target, CollisionMessage& collision);
};
