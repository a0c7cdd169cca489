/*
 * Shows the plan in a scrolling window and carries a project from reset to a working view. A zoom
 * reads the geometry from the document, changes m_geometry and lets ApplyGeometry write it back to
 * the window and the document. Painting keeps the plan in a bitmap that is redrawn only when it is
 * out of date, and draws tool feedback over it. ResetForNewDocument merely marks a set-up as
 * pending: the next paint posts RunProjectSetup, which prepares the view and creates the 3D window
 * and the panels. Idle ticks, also woken by two timers, drive 3D movement and the automatic save.
 */
#include "planview/CVerdelView.h"

#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanElement.h"
#include "planview/C3DIdleClient.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CHeightEditor.h"
#include "planview/CLabelTextDlg.h"
#include "planview/COffscreenDC.h"
#include "planview/CPlotSizeDlg.h"
#include "planview/CToolPalette.h"
#include "planview/PlanAidsFileSections.h"
#include "planview/PlanViewHost.h"
#include "platform/text/Text.h"
#include "platform/ui/GuiState.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Cursors.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/statusbr.h>

#include <algorithm>

// While this is true and the document has no path, OnPaint shows plain grey and starts no set-up.
// A reset for a new document clears it, and so does painting a document that has a path.
bool g_bStartingUp = true;

namespace {

constexpr int kMargin = 20;
constexpr int kStartScrollSize = 200;
constexpr float kSetupZoom = 0.2f;
// Wakes the idle tick now and then, so the automatic save comes due without asking for
// endless idle time.
constexpr int kWakeMs = 60 * 1000;
constexpr float kNewPlotSide = 50.0f;
constexpr int k3DWindowWidth = 300;
constexpr int k3DWindowHeight = 250;

wxColour StartUpGrey() { return wxColour(190, 190, 190); }

}  // namespace

CVerdelView::CVerdelView(wxWindow* parent, CVerdelDoc* doc)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0), wxHSCROLL | wxVSCROLL),
      m_pDoc(doc), m_wakeTimer(this), m_frameTimer(this), m_p3DProjectWindows(std::make_unique<C3DProjectWindows>()),
      m_pHeightEditor(std::make_unique<CHeightEditor>(*this)) {
    m_p3DWindow = &m_p3DProjectWindows->Host();
    // Every paint covers the whole client area: nothing is erased first, nothing flickers.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // One scroll unit is one pixel. GetViewStart counts in scroll units, and the code below uses
    // its result directly as pixels, so another rate would put all conversions off.
    SetScrollRate(1, 1);
    SetVirtualSize(kStartScrollSize, kStartScrollSize);
    BuildHeightColourRamp(m_ramp);
    // The order matters: GetToolCursor picks from this list by index.
    m_cursors = {res::LoadCursor(res::IDC_SELECT), res::LoadCursor(res::IDC_DRAW), wxCursor(wxCURSOR_CROSS),
                 res::LoadCursor(res::IDC_ZOOM), res::LoadCursor(res::IDC_GROUP_RECT)};
    g_bStartingUp = true;
    // The project file reads and writes the guide and dimension lines kept here.
    ConnectPlanLineSections(m_planAids);

    Bind(wxEVT_PAINT, &CVerdelView::OnPaint, this);
    Bind(wxEVT_SIZE, &CVerdelView::OnSize, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CVerdelView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CVerdelView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CVerdelView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CVerdelView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CVerdelView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CVerdelView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CVerdelView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CVerdelView::OnScroll, this);
    // Both timers lead to the same handler. The wake timer runs as long as the view lives, the
    // frame timer only while something moves in 3D.
    Bind(wxEVT_TIMER, &CVerdelView::OnWakeTimer, this, m_wakeTimer.GetId());
    Bind(wxEVT_TIMER, &CVerdelView::OnWakeTimer, this, m_frameTimer.GetId());
    // The zoom buttons of the tool palette arrive here too, as menu events sent to this window.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnViewShowAll(); }, ids::ID_VIEW_SHOW_ALL);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnViewZoomIn(); }, ids::ID_VIEW_ZOOM_IN);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnViewZoomOut(); }, ids::ID_VIEW_ZOOM_OUT);
    m_wakeTimer.Start(kWakeMs);
    BindMouseEvents();
    BindViewCommands();
    BindHeightEditorCommands();
    BindElementCommands();
    BindPrintCommands();
    MakeTools();
    // The camera marker shows the 3D window's camera while there is one.
    SetCameraSource([this](PlanCamera& camera) {
        const C3DWindow* window = Get3DWindow();
        if (window) camera = window->GetPlanCamera();
        return window != nullptr;
    });
}

CVerdelView::~CVerdelView() {
    // The file sections were connected to m_planAids, a member that goes with this view, so they
    // must let go of it first.
    DisconnectPlanLineSections();
    m_wakeTimer.Stop();
    m_frameTimer.Stop();
    // The document's link is cleared only if it still points to this view. Another owner that has
    // registered since keeps its place.
    if (CVerdelDoc* doc = GetDocument(); doc && doc->GetBackgroundPictures() == this)
        doc->SetBackgroundPictures(nullptr);
}

CVerdelDoc* CVerdelView::GetDocument() const { return m_pDoc; }

// --- geometry -------------------------------------------------------------------------------

void CVerdelView::ReadGeometryFromDocument() {
    // Scroll position and client size come from the window and are taken even without a document.
    // Zoom is not read here: m_geometry holds the valid value and ApplyGeometry copies it to the
    // document.
    m_geometry.scroll = GetViewStart();
    m_geometry.client = GetClientSize();
    const CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    m_geometry.plotWidth = doc->m_fPlotWidth;
    m_geometry.plotLength = doc->m_fPlotLength;
    m_geometry.nodesX = doc->m_nGridNodesX;
    m_geometry.nodesY = doc->m_nGridNodesY;
    m_geometry.marginX = doc->m_nMarginX;
    m_geometry.marginY = doc->m_nMarginY;
}

void CVerdelView::ApplyGeometry() {
    // The virtual size is set before scrolling, because the window limits a scroll position to the
    // size it knows. The position is then read back, as the window may have stopped short of the
    // one asked for.
    SetVirtualSize(m_geometry.extent);
    Scroll(m_geometry.scroll);
    m_geometry.scroll = GetViewStart();
    if (CVerdelDoc* doc = GetDocument()) {
        doc->m_fZoom = m_geometry.zoom;
        doc->m_fPixelsPerMetre = m_geometry.pixelsPerMetre;
        doc->m_nPlotWidthPx = m_geometry.plotWidthPx;
        doc->m_nPlotLengthPx = m_geometry.plotLengthPx;
        doc->m_nMarginX = m_geometry.marginX;
        doc->m_nMarginY = m_geometry.marginY;
        // The label boxes are updated last, when the document already holds the new scale and
        // margins.
        doc->m_labels.UpdateBoxes();
    }
}

void CVerdelView::ClientToMetres(int x, int y, float& metresX, float& metresY) const {
    PlanGeometry g = m_geometry;
    // OnScroll does not update m_geometry.scroll, so the conversion works on a copy with the
    // present scroll position. With the stored one, points would be off by the distance scrolled
    // since.
    g.scroll = GetViewStart();
    g.ClientToMetres(x, y, metresX, metresY);
}

void CVerdelView::LogicalToMetres(int x, int y, float& metresX, float& metresY) const {
    m_geometry.LogicalToMetres(x, y, metresX, metresY);
}

// Client coordinates are logical ones less the scroll position: logical x 300 with the view
// scrolled by 120 gives client x 180.
wxPoint CVerdelView::MetresToClient(float x, float y) const { return m_geometry.MetresToLogical(x, y) - GetViewStart(); }

wxPoint CVerdelView::MetresToLogical(float x, float y) const { return m_geometry.MetresToLogical(x, y); }

std::array<wxPoint, 4> CVerdelView::ThickSegmentQuad(int x1, int y1, int x2, int y2, float widthMetres) const {
    // The width is turned into pixels first: 0.5 m at 20 pixels per metre makes a band 10 pixels
    // wide.
    return plan::ThickSegmentQuad(x1, y1, x2, y2, widthMetres * m_geometry.pixelsPerMetre);
}

// --- zoom and scrolling ---------------------------------------------------------------------

void CVerdelView::OnViewShowAll() {
    ReadGeometryFromDocument();
    // A pane too small to hold anything keeps the zoom it had.
    if (!m_geometry.ShowAll(GetClientSize())) return;
    ApplyGeometry();
    Refresh();
}

void CVerdelView::SetZoom(float zoom) {
    ReadGeometryFromDocument();
    // Written this way round, the test turns away NaN as well as zero and negative values, since
    // any comparison with NaN is false.
    if (!(zoom > 0.0f)) return;
    m_geometry.SetZoom(zoom);
    m_geometry.SetExtentFromZoom();
    ApplyGeometry();
    Refresh();
}

// Zooming in needs a point, so the command only starts a tool and ZoomInAt does the work. Zooming
// out needs none and happens at once.
void CVerdelView::OnViewZoomIn() { StartTool(kZoomInTool); }

void CVerdelView::ZoomInAt(int x, int y) {
    ReadGeometryFromDocument();
    const bool grew = m_geometry.ZoomInAt(x, y);
    ApplyGeometry();
    Refresh();
    // The message comes after the geometry is applied and the repaint is requested, as it holds up
    // this function until it is closed.
    if (!grew) ui::ShowMessage(wxString::FromUTF8("Nie można bardziej powiększyć."), wxString(), wxOK, this);
}

void CVerdelView::OnViewZoomOut() {
    ReadGeometryFromDocument();
    if (!m_geometry.ZoomOut()) return;
    ApplyGeometry();
    Refresh();
}

// Called from OnPaint, so the rulers follow the plan however its scroll position came to change.
// Ruler 0 is the vertical one and ruler 1 the horizontal one.
void CVerdelView::SyncRulers() {
    CPlanViewHost* frame = MainFrame();
    if (!frame) return;
    const wxPoint scroll = GetViewStart();
    if (CPlanRuler* vertical = frame->GetRuler(0)) vertical->SetScrollPos(0, scroll.y);
    if (CPlanRuler* horizontal = frame->GetRuler(1)) horizontal->SetScrollPos(1, scroll.x);
}

void CVerdelView::OnScroll(wxScrollWinEvent& event) {
    // Skipping hands the event on to wxWidgets, which does the actual scrolling. Without it the
    // position would not move.
    event.Skip();
    Refresh();
}

void CVerdelView::OnSize(wxSizeEvent& event) {
    event.Skip();
    m_geometry.client = GetClientSize();
    Refresh();
}

// --- overlay --------------------------------------------------------------------------------

void CVerdelView::Refresh(bool eraseBackground, const wxRect* rect) {
    // This is what separates Refresh from UpdateOverlay: the kept plan bitmap is declared out of
    // date and the next paint draws the plan anew. Code that changes anything visible in the plan
    // must come through here.
    m_bPlanDirty = true;
    wxScrolledWindow::Refresh(eraseBackground, rect);
}

// Calls the base class Refresh on purpose, so the plan bitmap stays valid and only the feedback
// over it is drawn again. That keeps a tool quick while the mouse moves.
void CVerdelView::UpdateOverlay() {
    ComposeToolFeedback();
    wxScrolledWindow::Refresh(false);
}

void CVerdelView::ComposeToolFeedback() {
    // A tool keeps what it collected in metres: its feedback is given anew at this geometry.
    if (PlanTool* tool = CurrentTool()) {
        m_overlay.Clear();
        tool->AddFeedback(m_overlay);
    }
}

// --- paint ----------------------------------------------------------------------------------

void CVerdelView::FillGrey(wxDC& dc) {
    dc.SetBackground(wxBrush(StartUpGrey()));
    dc.Clear();
}

void CVerdelView::OnPaint(wxPaintEvent&) {
    // The paint DC is made before any early return: on Windows the area stays invalid without it,
    // and paint events would keep coming.
    wxPaintDC dc(this);
    CVerdelDoc* doc = GetDocument();
    if (!doc) {
        FillGrey(dc);
        return;
    }
    if (doc->GetPathName().empty() && g_bStartingUp) {
        FillGrey(dc);
        // At program start nothing is to be set up yet. ResetForNewDocument clears g_bStartingUp,
        // so a set-up it requests does not end here.
        m_bSetupPending = false;
        return;
    }
    if (!doc->GetPathName().empty()) g_bStartingUp = false;
    if (m_bSetupPending) {
        FillGrey(dc);
        // The set-up may ask for the plot size in a modal dialog: it runs after this paint,
        // once, however many paints arrive meanwhile.
        if (!m_bSetupPosted) {
            m_bSetupPosted = true;
            CallAfter(&CVerdelView::RunProjectSetup);
        }
        return;
    }

    // An import handed over while no set-up was pending has had its turn.
    if (CPlanViewApp* app = dynamic_cast<CPlanViewApp*>(wxTheApp); app && !app->GetImportFile().empty())
        app->SetImportFile(wxString());
    SyncRulers();
    const wxRect area(GetViewStart(), GetClientSize());
    // An empty area has nothing to show, and no bitmap can be made for it.
    if (area.IsEmpty()) return;
    DoPrepareDC(dc);
    // The bitmap is good only for the rectangle it was drawn for. Scrolling by a single pixel or
    // resizing the window changes the area, so the plan is drawn again even when its content is
    // the same.
    if (m_bPlanDirty || area != m_planRect || !m_planBitmap.IsOk()) {
        COffscreenDC offscreen(dc, area, false, &m_planBitmap);
        DrawPlan(offscreen.DC(), area);
        m_planRect = area;
        m_bPlanDirty = false;
    } else {
        wxMemoryDC kept(m_planBitmap);
        dc.Blit(area.x, area.y, area.width, area.height, &kept, 0, 0);
    }
    // DoPrepareDC had shifted the origin by the scroll position for the plan. From here on drawing
    // is in client pixels.
    dc.SetDeviceOrigin(0, 0);
    ComposeToolFeedback();
    m_overlay.Draw(dc);
    // The drag feedback is built anew for each paint in a local overlay, so nothing of it has to
    // be cleared when the drag ends.
    CPlanOverlay drag;
    AddDragFeedback(drag);
    drag.Draw(dc);
    m_cursorOverlay.Draw(dc);
    // Its texts make the dimension line being placed more than the overlay's shapes.
    if (m_planAids.m_nLineTool == kDimensionLine) m_planAids.DrawDimensionLineInProgress(dc, GetAidsViewport(), m_snappedCursor);
}

// The white ground and the design plan or height map go through m_planPicture. The camera, grid,
// frames, guide lines and dimension lines are drawn over it in that order, so later ones cover
// earlier ones.
void CVerdelView::DrawPlan(wxDC& dc, const wxRect& area) {
    m_planPicture.Draw(dc, area, [this, &area](wxDC& plan) {
        plan.SetBrush(*wxWHITE_BRUSH);
        plan.SetPen(*wxTRANSPARENT_PEN);
        plan.DrawRectangle(area);
        if (m_nMode == 1) DrawDesignPlan(plan, area);
        else DrawHeightMap(plan, area);
    });
    // The camera follows the 3D view: it goes over the kept picture, as the last of the plan.
    const CVerdelDoc* doc = GetDocument();
    PlanCamera camera;
    // The source is asked last, so it is called only when a marker could be drawn, and it fills in
    // the camera before returning true.
    if (m_nMode == 1 && doc && doc->HasHeightGrid() && !doc->m_bObjectsPending && m_cameraSource &&
        m_cameraSource(camera))
        DrawCameraMarker(dc, camera);
    // The plot may have shrunk since the grid area was set, so the area is limited to it before
    // the grid is drawn.
    ClampGridArea();
    const PlanViewport view = GetAidsViewport();
    if (m_planAids.m_bGridShown) {
        const wxString message = m_planAids.DrawGrid(dc, view);
        if (!message.empty()) PostMessage(message);
    }
    if (m_nMode == 1) m_planAids.DrawFrames(dc, view);
    m_planAids.DrawGuideLines(dc, view, m_snappedCursor);
    m_planAids.DrawDimensionLines(dc, view);
}

PlanViewport CVerdelView::GetAidsViewport() const {
    // A snapshot with the scroll position and client size read now, since those in m_geometry may
    // be older.
    PlanViewport view;
    view.geometry = m_geometry;
    view.scroll = GetViewStart();
    view.client = GetClientSize();
    view.mode = m_nMode;
    return view;
}

void CVerdelView::ClampGridArea() {
    if (const CVerdelDoc* doc = GetDocument()) m_planAids.m_gridArea.ClampToPlot(doc->m_fPlotWidth, doc->m_fPlotLength);
}

void CVerdelView::PostMessage(const wxString& text) {
    // A message box runs its own event loop, which must not happen inside a paint, so it is shown
    // once the current event is done. The text is captured by value because the caller's string is
    // gone by then.
    CallAfter([this, text] { ui::ShowMessage(text, wxString(), wxOK, this); });
}

// --- project set-up -------------------------------------------------------------------------

void CVerdelView::ResetForNewDocument() {
    // Whatever bed it was planting belongs to the project that goes.
    HideBedPlanting();
    // A set-up that is already waiting serves this reset as well.
    if (m_bSetupPending) return;
    CVerdelDoc* doc = GetDocument();
    if (doc) doc->m_undo.RemoveAll();
    m_bSetupPending = true;
    m_bSetupPosted = false;
    g_bStartingUp = false;
    // Pending objects mean the document was just read from a file, and the set-up must then keep
    // its values instead of asking for a new plot.
    m_bSetupFollowsLoad = doc && doc->m_bObjectsPending;
    // A file read has loaded its own picture by now; one without a picture leaves none of the
    // last project's.
    if (!m_bSetupFollowsLoad || doc->m_strBackgroundFile.empty()) ClearBackgroundPictures();
    m_bProjectWindowsWanted = false;
    CPlanViewHost* frame = MainFrame();
    m_p3DProjectWindows->Destroy(frame ? frame->GetToolView() : nullptr);
    m_overlay.Clear();
    Refresh();
}

void CVerdelView::RunProjectSetup() {
    CVerdelDoc* doc = GetDocument();
    // The set-up may have been dropped between posting this call and running it. Clearing the
    // posted flag lets a later paint post it again.
    if (!doc || !m_bSetupPending) {
        m_bSetupPosted = false;
        return;
    }
    CPlanElement::SetCurrentDocument(doc);
    doc->SetBackgroundPictures(this);
    // This may show the plot size dialog, and it decides the flags tested below.
    InitProjectView();
    // The 3D window's floating place: the lower right corner of the tool pane.
    if (CPlanViewHost* frame = MainFrame(); frame && frame->GetToolView()) {
        const wxWindow& pane = frame->GetToolView()->PaneWindow();
        const wxRect client(pane.ClientToScreen(wxPoint(0, 0)), pane.GetClientSize());
        // GetRight and GetBottom name the last pixel inside, hence the added 1. A pane from x 1000
        // with width 320 has its right edge at 1319, so the window starts at 1319 + 1 - 300 = 1020
        // and ends flush with the pane.
        m_3DWindowRect = wxRect(client.GetRight() + 1 - k3DWindowWidth, client.GetBottom() + 1 - k3DWindowHeight,
                                k3DWindowWidth, k3DWindowHeight);
    }
    // If none of these holds, m_bSetupPending stays set and the paint requested below posts the
    // set-up again.
    if (m_bProjectWindowsWanted || m_bOpenProjectRequested || m_bSetupFollowsLoad) {
        if (CPlanViewHost* frame = MainFrame(); frame && frame->GetToolView()) {
            C3DControlPanel::Hooks hooks;
            hooks.selectLandscapeTool = [this] { StartLandscapeTool(); };
            hooks.openCameraPath = [this] { m_p3DProjectWindows->OpenCameraPath(this); };
            hooks.updatePaletteButtons = [this] { UpdatePaletteButtons(); };
            const auto palette = [this](wxWindow* parent) -> wxWindow* { return new CToolPalette(parent, *this); };
            const auto coordinates = [this](wxWindow* parent) -> wxWindow* { return new CCoordinatesBar(parent, *this); };
            m_p3DProjectWindows->Create(wxGetTopLevelParent(this), *frame->GetToolView(), this, doc, palette, coordinates,
                                        std::move(hooks),
                                        [this] { return m_nMode == 1; });
        }
        // The start zoom from InitProjectView gives way here to one that shows the whole plot,
        // unless the pane is too small for that.
        OnViewShowAll();
        doc->ComputeHeightField();
        doc->ApplyHeightAreas();
        doc->BuildContourPoints();
        // Cleared only when everything is built: until then paints show grey and the idle work
        // stands still.
        m_bSetupPending = false;
    }
    m_bSetupPosted = false;
    m_bSetupFollowsLoad = false;
    Refresh();
    // Cancel in the plot size dialog leads here. The open command is posted, so it runs after this
    // function has returned, and the flag is cleared first so that it is sent once.
    if (m_bOpenProjectRequested) {
        m_bOpenProjectRequested = false;
        if (wxWindow* top = wxGetTopLevelParent(this)) {
            wxCommandEvent open(wxEVT_MENU, ids::ID_FILE_OPEN);
            wxPostEvent(top, open);
        }
    }
    if (CPlanViewApp* app = dynamic_cast<CPlanViewApp*>(wxTheApp); app && !app->GetImportFile().empty()) {
        OpenObjectLibrary(true, app->GetImportFile());
        // The name is cleared after use, so the next set-up does not import the same file again.
        app->SetImportFile(wxString());
    }
}

void CVerdelView::InitProjectView() {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    CancelTools();
    m_nTool = 0;
    m_pHeightEditor->ResetForProject();
    LoadDisplaySettings();
    // Whatever brought the project in, a file that was read keeps what the reader filled in.
    const bool followsLoad = m_bSetupFollowsLoad || doc->m_bObjectsPending;
    // Stored again because ResetPlanAids and RunProjectSetup read the member and not the local
    // value.
    m_bSetupFollowsLoad = followsLoad;
    CPlanViewApp* app = dynamic_cast<CPlanViewApp*>(wxTheApp);
    // A file from the command line or an import brings the project windows up without asking for a
    // plot size. An import starts on a reset plan.
    if (app && (!app->GetCommandLineFile().empty() || !app->GetImportFile().empty())) {
        app->SetCommandLineFile(wxString());
        m_bProjectWindowsWanted = true;
        if (!app->GetImportFile().empty()) doc->ResetPlan();
    } else if (!followsLoad) {
        doc->m_fPlotWidth = kNewPlotSide;
        doc->m_fPlotLength = kNewPlotSide;
        // The dialog runs an event loop in which this function could be entered again. The flag
        // keeps a second dialog from opening over the first.
        if (!m_bPlotSizeDialogOpen) {
            m_bPlotSizeDialogOpen = true;
            CPlotSizeDlg dialog(this);
            dialog.SetPlotSize(kNewPlotSide, kNewPlotSide);
            int answer = wxID_CANCEL;
            {
                ui::ModalScope modal;
                answer = dialog.ShowModal();
            }
            m_bPlotSizeDialogOpen = false;
            if (answer == wxID_OK) {
                doc->m_fPlotWidth = dialog.GetPlotWidth();
                doc->m_fPlotLength = dialog.GetPlotLength();
            } else {
                // Cancel means opening an existing project instead. The plot keeps its 50 by 50
                // until that happens.
                m_bOpenProjectRequested = true;
            }
            m_bProjectWindowsWanted = true;
        }
        doc->ResetPlan();
    }

    m_nDragState = 0;
    m_dragPoints.clear();
    m_strDragText.clear();
    m_nDragIndex = 0;

    m_geometry = PlanGeometry();
    // The margins go into the document first, because ReadGeometryFromDocument takes them from
    // there and would otherwise overwrite the fresh geometry with old ones.
    doc->m_nMarginX = kMargin;
    doc->m_nMarginY = kMargin;
    ReadGeometryFromDocument();
    m_geometry.SetZoom(kSetupZoom);
    m_geometry.SetExtentFromWholeZoom();
    ApplyGeometry();

    m_constructionPoints.clear();
    ShowPlotArea();
    ResetPlanAids();
    if (followsLoad && !doc->m_strBackgroundFile.empty()) {
        m_nBackgroundShown = 1;
    } else {
        // As the remove-background command: a picture goes with its name and its scale becomes
        // 0. Without a picture the scale stays as the file (or a fresh project) gave it, and is
        // written back; a new project names no picture of the last one.
        if (HasBackgroundPicture()) {
            ClearBackgroundPictures();
            doc->m_fBackgroundScale = 0.0f;
        }
        doc->m_strBackgroundFile.clear();
        m_nBackgroundShown = 0;
    }
    m_bElementsShown = true;
    m_nBedDrawingMethod = 28;
    m_bSeasonalPicturesOnly = false;
    m_nNativePlantsFilter = 1;
    m_overlay.Clear();
    // The reset has emptied the undo list, so the menu entry has nothing to offer.
    if (CPlanViewHost* frame = MainFrame()) frame->EnableUndoMenu(false);
}

// Null when the top-level window is no CPlanViewHost, so callers test the result. The const_cast
// is there only because wxGetTopLevelParent takes a non-const window.
CPlanViewHost* CVerdelView::MainFrame() const { return dynamic_cast<CPlanViewHost*>(wxGetTopLevelParent(const_cast<CVerdelView*>(this))); }

void CVerdelView::ShowPlotArea() {
    const CVerdelDoc* doc = GetDocument();
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    // The area goes into field 2, which exists only from three fields on. A plot of 50 by 50 shows
    // as 2500.00m followed by the raised two.
    if (!doc || !bar || bar->GetFieldsCount() < 3) return;
    const std::string area = text::Format("%.2fm", doc->m_fPlotWidth * doc->m_fPlotLength);
    bar->SetStatusText(wxString::FromUTF8(area) + wxString::FromUTF8("²"), 2);
}

void CVerdelView::ResetPlanAids() {
    const CVerdelDoc* doc = GetDocument();
    m_planAids.ResetForProject(doc ? doc->m_fPlotWidth : kNewPlotSide, doc ? doc->m_fPlotLength : kNewPlotSide,
                               m_bSetupFollowsLoad);
    m_nCursorOverlay = 0;
    m_cursorOverlay.Clear();
    m_snappedCursor = wxPoint(0, 0);
}

// --- idle -----------------------------------------------------------------------------------

bool CVerdelView::OnIdleTick() {
    // Inside a dialog, a message box or a popup menu the idle work waits for it to end.
    if (ui::InModalLoop()) return false;
    const CIdleScheduler::Due due = m_idle.At(CIdleScheduler::Now(), m_bSetupPending);
    if (m_bSetupPending) return false;
    bool moving = false;
    if (m_p3DWindow) {
        const bool animate = m_p3DWindow->IsSkyMoving();
        if (due.navigation) {
            m_p3DWindow->OnIdleTick(animate);
            m_idle.NavigationDone(CIdleScheduler::Now());
        }
        // Also true between two navigation steps, as long as the sky moves or a key is held.
        // Otherwise the frame timer would stop after each step.
        moving = animate || m_p3DWindow->IsNavigationKeyHeld();
    }
    // While something moves a timer wakes the tick once per navigation step; spinning on idle
    // time instead would keep a core busy between the steps.
    if (moving && !m_frameTimer.IsRunning()) m_frameTimer.Start(static_cast<int>(CIdleScheduler::kNavigationMs));
    else if (!moving && m_frameTimer.IsRunning()) m_frameTimer.Stop();
    if (due.autoSave) {
        if (CVerdelDoc* doc = GetDocument()) {
            // A save function that has been set replaces the save to the default path.
            if (m_autoSave) m_autoSave(*doc);
            else doc->SaveToDefaultPath();
        }
        // The time is read again after saving, so a slow save does not shorten the wait for the
        // next one.
        m_idle.AutoSaveDone(CIdleScheduler::Now());
    }
    return moving;
}

void CVerdelView::OnWakeTimer(wxTimerEvent&) { OnIdleTick(); }

// --- the 3D window and the panels, placed as they come --------------------------------------

void CVerdelView::Position3DWindow(const wxRect& screenRect) {
    // Outside full screen the rectangle is only remembered. In full screen the host is placed at
    // once and the remembered floating place stays untouched.
    if (!m_bFullScreen3D) m_3DWindowRect = screenRect;
    else m_p3DProjectWindows->Host().PlaceFullScreen(screenRect);
}

void CVerdelView::ShowFullScreen3D(bool on, const wxRect& screenRect) {
    // Set before Position3DWindow is called, which tests it. Otherwise the full-screen rectangle
    // would overwrite the remembered floating place.
    m_bFullScreen3D = on;
    if (on) Position3DWindow(screenRect);
    m_p3DProjectWindows->Host().SetFullScreen(on, screenRect);
    UpdatePaletteButtons();
}

void CVerdelView::ResetLocalFrameOrigin() { m_planAids.m_localFrame.SetOrigin(0.0f, 0.0f); }

// --- labels and background ------------------------------------------------------------------

bool CVerdelView::AddLabelAt(int x, int y) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return false;
    CLabelTextDlg dialog(this);
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK || dialog.GetText().empty()) return false;
    }
    float px = 0.0f, py = 0.0f;
    ClientToMetres(x, y, px, py);
    // Labels are stored relative to the middle of the plot: a click at 30 m on a plot 50 m wide is
    // kept as 30 - 25 = 5.
    doc->AddLabel(dialog.GetText(), px - doc->m_fPlotWidth / 2, py - doc->m_fPlotLength / 2);
    Refresh();
    return true;
}

bool CVerdelView::EditLabel(CPlanLabel* label) {
    CVerdelDoc* doc = GetDocument();
    if (!doc || !label) return false;
    CLabelTextDlg dialog(this, label->m_strText);
    {
        ui::ModalScope modal;
        // An empty text would leave a label nobody can see or pick.
        if (dialog.ShowModal() != wxID_OK || dialog.GetText().empty()) return false;
    }
    doc->RetitleLabel(label, dialog.GetText());
    Refresh();
    return true;
}

const wxCursor& CVerdelView::GetToolCursor(int tool) const {
    switch (tool) {
        case 0: return m_cursors[0];
        case 2:
        case 13: return m_cursors[2];
        case 6: return m_cursors[4];
        case kZoomInTool: return m_cursors[3];
        // Tools from 1 to 12 without a case of their own get the drawing cursor, so tool 5 does.
        // Numbers outside 0 to 13 fall back to the selection cursor, except the zoom-in tool,
        // which is handled above.
        default: return tool > 13 || tool < 0 ? m_cursors[0] : m_cursors[1];
    }
}

void CVerdelView::ShowLabels(bool shown) {
    m_bLabelsShown = shown;
    if (CVerdelDoc* doc = GetDocument()) doc->m_labels.SetShown(shown);
    Refresh();
}

bool CVerdelView::LoadBackgroundPicture(const wxString& path) {
    // The file is loaded into a local picture first, so a failed load leaves the present
    // background as it was.
    CPicture picture;
    {
        wxLogNull quiet;  // a picture that does not decode is reported by the caller
        if (!picture.Load(path)) return false;
    }
    m_backgroundPicture = picture;
    // The scaled picture starts as the unscaled one, so GetScaledBackgroundSize has a size to give
    // right after loading.
    m_backgroundScaled = picture;
    Refresh();
    return true;
}

void CVerdelView::ClearBackgroundPictures() {
    m_backgroundPicture.Free();
    m_backgroundScaled.Free();
}

wxSize CVerdelView::GetScaledBackgroundSize() const {
    if (!m_backgroundScaled.IsLoaded()) return wxSize(0, 0);
    return wxSize(m_backgroundScaled.GetWidth(), m_backgroundScaled.GetHeight());
}

void CVerdelView::OnRemoveBackgroundImage() {
    CVerdelDoc* doc = GetDocument();
    if (!doc || !HasBackgroundPicture()) return;
    doc->m_undo.BeginRecord(kUndoBackground);
    // Recorded before the name and the scale are cleared, as the undo step has to hold the old
    // values.
    doc->m_undo.SaveBackground(doc->m_fBackgroundScale, doc->m_strBackgroundFile, kBackgroundPutBack);
    doc->m_strBackgroundFile.clear();
    doc->m_fBackgroundScale = 0.0f;
    doc->SetModifiedFlag();
    ClearBackgroundPictures();
    Refresh();
}
