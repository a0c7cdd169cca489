// What the plan view paints before the plan aids go on top: the design plan and the height
// picture.
#include "planview/CVerdelView.h"

#include "document/CVerdelDoc.h"
#include "document/PlanDrawingObjects.h"
#include "elements/PlanPrintFrame.h"
#include "platform/fs/Paths.h"
#include "platform/text/Text.h"
#include "resources/Folders.h"
#include "resources/Strings.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/log.h>

#include <algorithm>

namespace {

// Paints the plan's lower layers into a device context, for the screen or, when a PlanPrintFrame
// is passed, for a printed page. DrawDesignPlan and DrawHeightMap are the two entry points and
// share the helpers for background, metre grid and height points; what is drawn later covers what
// came before, so the order of the calls is the stacking order. PlanPixel and BandPixel choose
// between page and screen pixels for the helpers that take a page. The loaded background picture
// is kept between paints together with a copy scaled to the present zoom, and both height
// colourings read the same colour ramp.
constexpr int kMsgPictureLoadFailed = 61450;
// Past this many pixels a scaled copy of the background is not made (it would take more
// memory than the plan is worth): the zoom is then too large for the picture.
constexpr long long kMaxBackgroundPixels = 40LL * 1000 * 1000;
constexpr int kHeightPointRadius = 3;

// The height points' label font, "Courier" of height 10 on the original system.
wxFont HeightLabelFont() {
    // A width of 0 leaves the character width to the font, and the teletype family keeps a
    // fixed-pitch fallback where the named face is not installed.
    return wxFont(wxFontInfo(wxSize(0, 10)).Family(wxFONTFAMILY_TELETYPE).FaceName("DejaVu Sans Mono"));
}

// A name from a project file is a bare file name in the textures' "eigene" folder: folder
// parts are dropped, so the file cannot lead outside it.
wxString BackgroundFilePath(const wxString& name) {
    // Slashes are unified first, because wxPATH_UNIX does not split at backslashes:
    // "pictures\garden.bmp" comes out as "garden.bmp".
    const std::string bare = wxFileName(text::FromUtf8(fsys::ToSlashes(name.utf8_string())), wxPATH_UNIX).GetFullName().utf8_string();
    // A name that ends in a slash leaves nothing; DrawBackgroundImage treats the empty path as a
    // failed load.
    if (bare.empty()) return wxString();
    const fsys::Path folder = fsys::Join(g_strTexturesFolder.utf8_string(), "eigene");
    if (auto found = fsys::Resolve(folder, bare)) return wxString::FromUTF8(found->string());
    return wxString::FromUTF8((folder / bare).string());
}

// The caller keeps x and y inside the image; DrawContourDots tests them before it calls.
void PutPixel(wxImage& image, int x, int y, const plan::Rgb& c) {
    image.SetRGB(x, y, c.r, c.g, c.b);
}

}  // namespace

void CVerdelView::BuildHeightColourRamp(plan::HeightColourRamp& ramp) { plan::BuildHeightColourRamp(ramp); }

// A null page means the screen, here and in the other methods that take one.
wxPoint CVerdelView::PlanPixel(const PlanPrintFrame* page, float x, float y) const {
    return page ? page->CornerPixel(x, y) : MetresToLogical(x, y);
}

// On a page y is held within the band, so a point above or below it lands on the band's edge
// instead of being dropped. x is not limited, and on the screen neither is.
wxPoint CVerdelView::BandPixel(const PlanPrintFrame* page, float x, float y) const {
    wxPoint p = PlanPixel(page, x, y);
    if (page) p.y = page->ClampToBand(p.y);
    return p;
}

void CVerdelView::DrawMetreGrid(wxDC& dc, const PlanPrintFrame* page) {
    const CVerdelDoc* doc = GetDocument();
    const float w = doc->m_fPlotWidth;
    const float l = doc->m_fPlotLength;
    // The step follows the scale of the target being drawn, so a page and the screen can show
    // different steps for the same plot.
    const int step = plan::MetreGridStep(page ? page->geometry.pixelsPerMetre : m_geometry.pixelsPerMetre);
    dc.SetPen(g_planPens[1]);
    for (float x : plan::MetreGridLines(w, step)) dc.DrawLine(BandPixel(page, x, 0), BandPixel(page, x, l));
    for (float y : plan::MetreGridLines(l, step)) dc.DrawLine(BandPixel(page, 0, y), BandPixel(page, w, y));
}

// Draws nothing while the document has no height grid or its objects are still pending.
void CVerdelView::DrawDesignPlan(wxDC& dc, const wxRect& area, const PlanPrintFrame* page) {
    CVerdelDoc* doc = GetDocument();
    if (!doc || !doc->HasHeightGrid() || doc->m_bObjectsPending) return;
    const bool printing = page != nullptr;
    const wxPen oldPen = dc.GetPen();
    dc.SetPen(g_planPens[1]);
    if (m_nBackgroundShown) DrawBackgroundImage(dc, page);
    // The metre grid stands in only while the plan aids' own grid is hidden, so the two are not
    // drawn over each other.
    if (!m_planAids.m_bGridShown) DrawMetreGrid(dc, page);
    if (m_bContourLinesShown) {
        DrawHeightPoints(dc, page);
        DrawContourDots(dc, area, page);
    }
    // The bed under construction. DrawPolygon joins the last point to the first by itself; with
    // just two points the result is a line.
    if (m_nTool == kFlowerBedTool && m_constructionPoints.size() >= 2) {
        std::vector<wxPoint> outline;
        for (const CPointF& p : m_constructionPoints) outline.push_back(MetresToLogical(p.x, p.y));
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.SetBrush(wxBrush(wxColour(0, 255, 0)));
        dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());
    }
    // Coordinates typed into the coordinates bar are applied when they are committed there,
    // never by a drawing: a paint (or a print) changes nothing in the document.
    if (m_bElementsShown) doc->m_elements.DrawAll(dc);
    dc.SetPen(oldPen);

    if (m_bLabelsShown) {
        const wxFont oldFont = dc.GetFont();
        const wxBrush oldBrush = dc.GetBrush();
        if (g_planFont.IsOk()) dc.SetFont(g_planFont);
        dc.SetPen(g_planPens[0]);
        dc.SetBrush(g_planBrushes[2]);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(*wxBLACK);
        doc->m_labels.DrawAll(dc);
        dc.SetFont(oldFont);
        dc.SetBrush(oldBrush);
        dc.SetPen(oldPen);
    }
    // On the screen the camera marker follows (DrawPlan); the paint that draws the dimension
    // lines there does not run for a page.
    if (printing && !page->atScale) {
        m_planAids.DrawDimensionLines(dc, GetAidsViewport(), page);
    }
}

void CVerdelView::DrawContourDots(wxDC& dc, const wxRect& area, const PlanPrintFrame* page) {
    const CVerdelDoc* doc = GetDocument();
    if (doc->m_contourPoints.empty() || area.IsEmpty()) return;
    plan::HeightRange range;
    // The range is taken from all contour points, also those outside the area, so a dot keeps its
    // colour when only part of the plan is painted.
    for (const auto& p : doc->m_contourPoints) range.Add(p.height);
    // One pixel per dot: set in a transparent picture of the area and laid over the plan in
    // one go, which costs far less than a drawing call per dot.
    wxImage dots(area.GetSize(), true);
    dots.InitAlpha();
    unsigned char* alpha = dots.GetAlpha();
    // InitAlpha makes a picture without a mask fully opaque, so the alpha is zeroed here;
    // otherwise the black picture would cover the plan. The casts come before the product so that
    // it is formed in size_t.
    std::fill(alpha, alpha + static_cast<size_t>(area.width) * static_cast<size_t>(area.height), 0);
    bool any = false;
    for (const auto& p : doc->m_contourPoints) {
        // From plan pixels to picture pixels: with the area at (100, 50), a dot at (130, 70) goes
        // to (30, 20).
        const wxPoint q = BandPixel(page, p.x, p.y) - area.GetTopLeft();
        // The right and bottom edges are exclusive: a picture 200 wide has columns 0 to 199.
        if (q.x < 0 || q.y < 0 || q.x >= area.width || q.y >= area.height) continue;
        PutPixel(dots, q.x, q.y, m_ramp[static_cast<size_t>(plan::HeightColourIndex(p.height, range))]);
        dots.SetAlpha(q.x, q.y, 255);
        any = true;
    }
    // The last argument makes the alpha count. With no dot in the area, no bitmap is made at all.
    if (any) dc.DrawBitmap(wxBitmap(dots), area.GetTopLeft(), true);
}

void CVerdelView::DrawHeightMap(wxDC& dc, const wxRect& area) {
    CVerdelDoc* doc = GetDocument();
    if (!doc || !doc->HasHeightGrid()) return;
    m_rubberRect = wxRect();
    // Half the size of a node's rectangle in pixels. Zoom 5 gives 1 + 2 = 3, a rectangle 6 wide;
    // the added 1 keeps it 2 wide at zooms below 2, where the half is cut to 0.
    const int hx = 1 + static_cast<int>(m_geometry.zoom / 2);
    const int hy = 1 + static_cast<int>(m_geometry.zoomY / 2);
    // Taken over the whole grid, not the painted area, so the colours agree between partial
    // paints.
    plan::HeightRange range;
    for (const auto& column : doc->m_ppHeightGrid)
        for (float h : column) range.Add(h);

    if (!area.IsEmpty()) {
        wxImage picture(area.GetSize(), false);
        // The image is created without clearing its memory, so the white fill is needed wherever
        // no node's rectangle reaches.
        picture.SetRGB(wxRect(area.GetSize()), 255, 255, 255);
        const wxRect bounds(area.GetSize());
        for (size_t i = 0; i < doc->m_ppHeightGrid.size(); ++i) {
            const auto& column = doc->m_ppHeightGrid[i];
            for (size_t j = 0; j < column.size(); ++j) {
                const wxPoint p = MetresToLogical(static_cast<float>(i) * doc->m_fCellWidth,
                                                  static_cast<float>(j) * doc->m_fCellLength) - area.GetTopLeft();
                // Clipped to the picture before filling: with p.x = -2 and hx = 3 the rectangle
                // spans -5 to 0, and only column 0 is left.
                const wxRect cell = wxRect(p.x - hx, p.y - hy, 2 * hx, 2 * hy).Intersect(bounds);
                if (cell.IsEmpty()) continue;
                const plan::Rgb& c = m_ramp[static_cast<size_t>(plan::HeightColourIndex(column[j], range))];
                picture.SetRGB(cell, c.r, c.g, c.b);
            }
        }
        dc.DrawBitmap(wxBitmap(picture), area.GetTopLeft());
    }
    // Called without a test, as DrawBackgroundImage checks for itself whether the background is
    // shown. It comes after the height picture and so lies on top of it.
    DrawBackgroundImage(dc);
    if (!m_planAids.m_bGridShown) DrawMetreGrid(dc);
    if (m_bElementsShown) doc->m_elements.DrawAll(dc);
    // Here the height points lie above the elements and do not depend on the contour setting; in
    // DrawDesignPlan they lie below and do.
    DrawHeightPoints(dc);
}

// Loads the picture on first need, even while the background is hidden, then draws it centred on
// the plot. The screen reuses one scaled copy from paint to paint; a page makes its own each time.
void CVerdelView::DrawBackgroundImage(wxDC& dc, const PlanPrintFrame* page) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    if (!doc->m_strBackgroundFile.empty() && !m_backgroundPicture.IsLoaded()) {
        const wxString path = BackgroundFilePath(doc->m_strBackgroundFile);
        if (path.empty() || !LoadBackgroundPicture(path)) {
            // The name goes first, so the paints that follow do not try (and report) again.
            doc->m_strBackgroundFile.clear();
            PostMessage(res::LoadString(kMsgPictureLoadFailed));
            return;
        }
    }
    if (!m_nBackgroundShown || !m_backgroundPicture.IsLoaded()) return;
    const wxSize picture(m_backgroundPicture.GetWidth(), m_backgroundPicture.GetHeight());
    if (page) {
        // A copy of its own for the page: the screen's scaled copy stays as it is.
        const PlanGeometry& g = page->geometry;
        const wxSize size = plan::BackgroundFitSize(picture, g.plotWidthPx, g.plotLengthPx, doc->m_fBackgroundScale);
        CPicture scaled = m_backgroundPicture;
        // The product is formed as long long, since 50000 x 50000 would overflow a 32-bit int. A
        // picture of 8000 x 5000 is exactly at the limit and still passes. The size tests stand
        // before Stretch so that an oversized copy is not attempted; a page then goes without its
        // background, and no message is posted.
        if (size.x <= 0 || size.y <= 0 || static_cast<long long>(size.x) * size.y > kMaxBackgroundPixels ||
            !scaled.Stretch(size.x, size.y))
            return;
        const wxPoint centre = page->CornerPixel(doc->m_fPlotWidth / 2, doc->m_fPlotLength / 2);
        scaled.Draw(dc, centre.x - size.x / 2, centre.y - size.y / 2);
        return;
    }
    const wxSize wanted = plan::BackgroundFitSize(picture, m_geometry.plotWidthPx, m_geometry.plotLengthPx,
                                                  doc->m_fBackgroundScale);
    // The copy is rebuilt only when the wanted size changes, so a paint at the same zoom costs no
    // scaling.
    if (GetScaledBackgroundSize() != wanted) {
        // Read before the assignment below, which replaces the old copy.
        const bool hadCopy = m_backgroundScaled.IsLoaded();
        const long long pixels = static_cast<long long>(wanted.x) * wanted.y;
        // Scaling starts from the loaded picture, not from the previous copy, so repeated zooming
        // does not add up losses.
        m_backgroundScaled = m_backgroundPicture;
        if (wanted.x <= 0 || wanted.y <= 0 || pixels > kMaxBackgroundPixels ||
            !m_backgroundScaled.Stretch(wanted.x, wanted.y)) {
            // Posted only when a copy was there before. It is freed next, so further paints at
            // this zoom try again but stay silent.
            if (hadCopy) PostMessage(wxString::FromUTF8("Nie można bardziej powiększyć."));
            m_backgroundScaled.Free();
            return;
        }
    }
    const wxPoint centre = MetresToLogical(doc->m_fPlotWidth / 2, doc->m_fPlotLength / 2);
    m_backgroundScaled.Draw(dc, centre.x - wanted.x / 2, centre.y - wanted.y / 2);
}

// Works in two passes over the same points, so that no circle or line is drawn over a label.
void CVerdelView::DrawHeightPoints(wxDC& dc, const PlanPrintFrame* page) {
    CVerdelDoc* doc = GetDocument();
    if (!doc || doc->m_heightPoints.empty()) return;
    const wxFont oldFont = dc.GetFont();
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    dc.SetFont(HeightLabelFont());
    dc.SetPen(g_planPens[0].IsOk() ? g_planPens[0] : *wxBLACK_PEN);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetBrush(*wxBLACK_BRUSH);

    const auto place = [&](const HeightPoint& p) {
        // Points are stored as grid nodes: node 4 at a cell width of 0.5 m lies at 2 m.
        return BandPixel(page, static_cast<float>(p.nodeX) * doc->m_fCellWidth,
                         static_cast<float>(p.nodeY) * doc->m_fCellLength);
    };
    const int r = kHeightPointRadius;
    // The end of the line so far. Roles 1, 3, 3, 1 give lines from the first point to the second
    // and from the second to the third, and the fourth starts afresh. A role other than 1, 2 or 3
    // gets a circle but leaves this point alone. The list needs a 1 ahead of the first 3, or the
    // line starts at (0, 0).
    wxPoint pen;
    for (const HeightPoint& p : doc->m_heightPoints) {
        if (p.role == 2) continue;
        const wxPoint q = place(p);
        dc.DrawEllipse(q.x - r, q.y - r, 2 * r, 2 * r);
        if (p.role == 3) dc.DrawLine(pen, q);
        if (p.role == 1 || p.role == 3) pen = q;
    }
    dc.SetTextForeground(*wxBLACK);
    dc.SetBrush(g_planBrushes[4].IsOk() ? g_planBrushes[4] : *wxYELLOW_BRUSH);
    for (const HeightPoint& p : doc->m_heightPoints) {
        if (p.role == 2) continue;
        const wxPoint q = place(p);
        // The cast drops the fraction: a height of 2.9 is labelled 2.
        const wxString label = wxString::FromUTF8(text::Format("%d", static_cast<int>(p.height)));
        const wxSize t = dc.GetTextExtent(label);
        // The box ends 3 pixels above the point, with 2 pixels of margin left and right of the
        // text. A 12 x 10 text at (50, 80) gets a 16 x 10 box at (50, 67) and starts at x = 52.
        dc.DrawRectangle(q.x, q.y - t.y - 3, t.x + 4, t.y);
        dc.DrawText(label, q.x + 2, q.y - t.y - 3);
    }
    dc.SetFont(oldFont);
    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
}

void CVerdelView::DrawCameraMarker(wxDC& dc, const PlanCamera& camera) {
    const CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    // The camera counts from the plot's centre, the plan from its corner: on a plot 20 m wide,
    // camera x = -3 is drawn at 7 m.
    const wxPoint p = MetresToLogical(camera.x + doc->m_fPlotWidth / 2, camera.z + doc->m_fPlotLength / 2);
    const plan::CameraMarkerShape shape = plan::CameraMarker(p, camera.dx, camera.dz);
    const wxPen oldPen = dc.GetPen();
    dc.SetPen(g_planPens[3].IsOk() ? g_planPens[3] : *wxRED_PEN);
    // The first corner is repeated because DrawLines does not close the figure.
    const wxPoint cone[] = {shape.cone[0], shape.cone[1], shape.cone[2], shape.cone[0]};
    dc.DrawLines(4, cone);
    dc.DrawEllipse(p.x - 4, p.y - 4, 8, 8);
    dc.DrawEllipse(shape.handle.x - 2, shape.handle.y - 2, 4, 4);
    dc.SetPen(oldPen);
}

// The same marker in client pixels instead of the context's logical ones, for the overlay. The
// radii 4 and 2 match the circles of 8 and 4 pixels across in DrawCameraMarker, so the two must be
// changed together.
void CVerdelView::AddCameraMarkerToOverlay(const PlanCamera& camera) {
    const CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    const wxPoint p = MetresToClient(camera.x + doc->m_fPlotWidth / 2, camera.z + doc->m_fPlotLength / 2);
    const plan::CameraMarkerShape shape = plan::CameraMarker(p, camera.dx, camera.dz);
    const wxPen pen = g_planPens[3].IsOk() ? g_planPens[3] : *wxRED_PEN;
    m_overlay.AddPolyline({shape.cone[0], shape.cone[1], shape.cone[2], shape.cone[0]}, pen);
    m_overlay.AddMarker(p, CPlanOverlay::MarkerShape::Circle, 4, pen);
    m_overlay.AddMarker(shape.handle, CPlanOverlay::MarkerShape::Circle, 2, pen);
}
