/*
 * Drives a wxPrintout through its printing callbacks and draws it into a cairo PDF surface. The
 * surface is sized in points, while the printout works in dots at the given dpi; a scale on each
 * drawing context joins the two. The callbacks that may draw or measure run through withPage,
 * which lends the printout a temporary DC and takes it back afterwards.
 */
#include "platform/ui/PdfPrinter.h"

#include <wx/cmndata.h>
#include <wx/dcgraph.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/paper.h>
#include <wx/print.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

namespace ui {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// Gives whole millimetres, turned for landscape: A4 is 2100 x 2970 in the paper database, so 210 x
// 297 here, or 297 x 210 turned.
wxSize PaperMillimetres(const wxPrintData& data) {
    wxSize size = data.GetPaperSize();  // tenths of a millimetre... or none
    if (size.x <= 0 || size.y <= 0) {
        const wxPrintPaperType* paper = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()) : nullptr;
        if (!paper && wxThePrintPaperDatabase) paper = wxThePrintPaperDatabase->FindPaperType(wxPAPER_A4);
        size = paper ? paper->GetSize() / 10 : wxSize(210, 297);
    }
    if (data.GetOrientation() == wxLANDSCAPE) size = wxSize(size.y, size.x);
    return size;
}

}  // namespace

bool PrintToPdf(wxPrintout& printout, const wxPrintData& data, const wxString& path, int dpi) {
    if (path.empty() || dpi <= 0) return false;
    const wxSize mm = PaperMillimetres(data);
    const double widthPt = mm.x / kMillimetresPerInch * kPointsPerInch;
    const double heightPt = mm.y / kMillimetresPerInch * kPointsPerInch;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create(path.utf8_str(), widthPt, heightPt));
    // cairo hands back an error surface instead of null, so the status tells whether creation
    // worked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;

    // Cut down to whole dots: A4 at 300 dpi gives 2480 x 3507.
    const wxSize pixels(static_cast<int>(mm.x / kMillimetresPerInch * dpi), static_cast<int>(mm.y / kMillimetresPerInch * dpi));
    printout.SetPPIScreen(wxGetDisplayPPI().x, wxGetDisplayPPI().y);
    printout.SetPPIPrinter(dpi, dpi);
    printout.SetPageSizePixels(pixels.x, pixels.y);
    printout.SetPageSizeMM(mm.x, mm.y);
    printout.SetPaperRectPixels(wxRect(pixels));

    // One drawing context per page, each scaled from points to the printer's dots.
    const auto withPage = [&](const auto& draw) {
        cairo_t* cr = cairo_create(surface.get());
        // At 300 dpi the factor is 0.24, so 2480 dots span about 595 points.
        cairo_scale(cr, kPointsPerInch / dpi, kPointsPerInch / dpi);
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        bool ok = false;
        {
            // The DC owns gc; the inner block ends its life before the cairo context is released.
            wxGCDC dc(gc);
            printout.SetDC(&dc);
            ok = draw();
            printout.SetDC(nullptr);
        }
        cairo_destroy(cr);
        return ok;
    };

    bool ok = withPage([&] {
        printout.OnPreparePrinting();
        return true;
    });
    int minPage = 1, maxPage = 1, from = 1, to = 1;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    // An open-ended request is cut to the pages that exist: 0 to 9999 with pages 1 to 3 becomes 1
    // to 3.
    if (from < minPage) from = minPage;
    if (to > maxPage) to = maxPage;
    ok = ok && withPage([&] {
        printout.OnBeginPrinting();
        return printout.OnBeginDocument(from, to);
    });
    for (int page = from; ok && page <= to && printout.HasPage(page); ++page) {
        ok = withPage([&] { return printout.OnPrintPage(page); });
        cairo_surface_show_page(surface.get());
    }
    withPage([&] {
        printout.OnEndDocument();
        printout.OnEndPrinting();
        return true;
    });
    // Finishing writes the rest of the PDF, so write errors may show only in the status read after
    // it.
    cairo_surface_finish(surface.get());
    ok = ok && cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
    surface.reset();
    if (!ok) wxRemoveFile(path);
    return ok;
}

}  // namespace ui
