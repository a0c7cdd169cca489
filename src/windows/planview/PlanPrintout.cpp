/*
 * Carries out a print or preview job by answering the toolkit's calls: measure, count the pages,
 * set up the drawing objects, draw each page, restore the screen's objects. OnPreparePrinting
 * fills m_job, and the later callbacks rely on its resolution, page size and page count. Plan
 * pages are drawn by the view from that shared job, while the 3D picture is drawn here. The
 * drawing objects belong to the document, so they are switched to the printer's resolution for the
 * job and back afterwards.
 */
#include "planview/PlanPrintout.h"

#include "catalogue/CPlantCatalog.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"

#include <wx/dc.h>

#include <algorithm>

namespace {

// The catalogue's names of a species for the plant summary.
bool CatalogueNames(int species, wxString& polish, wxString& latin) {
    const PlantCatalogEntry* entry = g_plantCatalog.FindEntry(species);
    if (!entry) return false;
    polish = entry->PolishName();
    latin = entry->LatinName();
    return true;
}

}  // namespace

PlanPrintout::PlanPrintout(CVerdelView& view)
    : wxPrintout(view.GetDocument() ? view.GetDocument()->GetTitle() : wxString()), m_view(view) {}

void PlanPrintout::MeasureJob() {
    PrintDevice& d = m_job.device;
    GetPageSizePixels(&d.width, &d.height);
    GetPPIPrinter(&d.dpiX, &d.dpiY);
    GetPageSizeMM(&d.widthMM, &d.heightMM);
    wxDC* dc = GetDC();
    // The context may be smaller than the page (a preview's bitmap): its pixels per printer pixel.
    const int dcWidth = dc ? dc->GetSize().x : 0;
    // A page 5000 printer pixels wide shown in a bitmap 625 wide gives 0.125; without a context or
    // a page width the scale is 1.
    m_job.deviceScale = dcWidth > 0 && d.width > 0 ? static_cast<double>(dcWidth) / d.width : 1.0;
    m_job.column = printlayout::Column(d);
    m_job.font = wxFont(wxFontInfo(wxSize(0, std::max(1, printlayout::FontHeight(d.dpiY))))
                            .Family(wxFONTFAMILY_SWISS)
                            .FaceName("Sans"));
    m_job.lineHeight = printlayout::FontHeight(d.dpiY);
    if (dc) {
        const wxFont oldFont = dc->GetFont();
        dc->SetFont(m_job.font);
        wxCoord w = 0, h = 0, descent = 0, leading = 0;
        dc->GetTextExtent("Hg", &w, &h, &descent, &leading);
        // The height computed from the resolution remains when there is no context or the text
        // measures zero.
        if (h > 0) m_job.lineHeight = h + leading;
        dc->SetFont(oldFont);
    }
    m_job.linesPerPage = printlayout::LinesPerPage(d.height, m_job.lineHeight);
}

void PlanPrintout::OnPreparePrinting() {
    // The page count must be known before the job begins: the toolkit asks for it first.
    MeasureJob();
    m_job.summary.clear();
    CVerdelDoc* doc = m_view.GetDocument();
    if (!m_view.GetPrintState().print3D && doc && (doc->m_bPrintPolishNames || doc->m_bPrintLatinNames)) {
        doc->BuildPlantSummary(CatalogueNames);
        // The job's list was cleared above, so the swap takes the summary without copying and
        // leaves the document's list empty.
        m_job.summary.swap(doc->m_plantSummary);
    }
    m_nLastPage = m_view.GetPrintState().print3D
                      ? 1
                      : printlayout::LastPage(static_cast<unsigned>(m_job.summary.size()), m_job.linesPerPage);
}

void PlanPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = 1;
    *maxPage = m_nLastPage;
    *pageFrom = 1;
    *pageTo = m_nLastPage;
}

bool PlanPrintout::HasPage(int page) { return page >= 1 && page <= m_nLastPage; }

void PlanPrintout::OnBeginPrinting() {
    // Needs the resolution MeasureJob stored, so OnPreparePrinting must have run.
    if (CVerdelDoc* doc = m_view.GetDocument()) doc->CreatePrinterDrawingObjects(m_job.device.dpiX, m_job.device.dpiY);
}

void PlanPrintout::OnEndPrinting() {
    if (CVerdelDoc* doc = m_view.GetDocument()) doc->CreateScreenDrawingObjects();
}

bool PlanPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    // A preview hands every page a context of its own size.
    const int dcWidth = dc->GetSize().x;
    if (dcWidth > 0 && m_job.device.width > 0) m_job.deviceScale = static_cast<double>(dcWidth) / m_job.device.width;
    dc->SetUserScale(m_job.deviceScale, m_job.deviceScale);
    if (m_view.GetPrintState().print3D) {
        Draw3DPage(*dc);
    } else {
        m_view.PrintPlanPage(*dc, m_job, page);
        m_view.PrintPageHeader(*dc, m_job, page);
    }
    dc->SetUserScale(1.0, 1.0);
    return true;
}

void PlanPrintout::Draw3DPage(wxDC& dc) {
    const wxImage& picture = m_view.GetPrintState().snapshot;
    // Without a usable picture the page stays blank, though OnPrintPage still reports success; the
    // check also keeps the divisions below from dividing by zero.
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0) return;
    // The picture fills the page's width or height, whichever limits, from the top left corner.
    const double fit = std::min(static_cast<double>(m_job.device.width) / picture.GetWidth(),
                                static_cast<double>(m_job.device.height) / picture.GetHeight());
    // SetUserScale replaces the scale set by OnPrintPage, so deviceScale is multiplied in again. A
    // 1000 x 700 picture on a 5000 x 7000 page gets fit = min(5, 10) = 5.
    dc.SetUserScale(m_job.deviceScale * fit, m_job.deviceScale * fit);
    dc.DrawBitmap(wxBitmap(picture), 0, 0);
}
