// The plan view's printing: the print and preview commands with their options dialog, the
// print set-up, the 3D picture a 3D print takes, and the two halves of a plan page (the plan
// with its legend, or a page of the plant summary, then the header).
#include "planview/CVerdelView.h"

#include "document/CVerdelDoc.h"
#include "document/PlanDrawingObjects.h"
#include "elements/PlanPrintFrame.h"
#include "planview/CMyPreviewView.h"
#include "planview/CPrintOptionsDlg.h"
#include "planview/PlanPrintout.h"
#include "planview/PlanViewHost.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PdfPrinter.h"
#include "resources/CommandIds.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"

#include <wx/dc.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

namespace {

const char* const kSnapshotFailed = "Nie udało się wykonać zdjęcia widoku 3D. Nic nie zostało wydrukowane.";
const char* const kPrintFailed = "Nie udało się wydrukować dokumentu.";
const char* const kPreviewFailed = "Nie można otworzyć podglądu wydruku.";

void ShowError(const char* text, wxWindow* parent) {
    // The messages are UTF-8 literals with Polish letters, so they go through FromUTF8. The plain
    // char* conversion would read them in the current locale's encoding and garble them.
    ui::ShowMessage(wxString::FromUTF8(text), wxString(), wxOK | wxICON_EXCLAMATION, parent);
}

// The print set-up may name a PDF file to print into instead of a printer.
bool PrintsToPdfFile(const wxPrintData& data) {
    // Both tests must hold. A job set to a file whose name ends in anything else still goes to
    // wxPrinter. Lower lets "PLAN.PDF" match as well.
    return data.GetPrintMode() == wxPRINT_MODE_FILE && data.GetFilename().Lower().EndsWith(".pdf");
}

}  // namespace

void CVerdelView::BindPrintCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFilePrint(); }, ids::ID_FILE_PRINT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFilePrintPreview(); }, ids::ID_FILE_PRINT_PREVIEW);
    // The direct command skips the options dialog and prints with whatever m_printState holds.
    // OnFilePrint posts this same id once its dialog is accepted.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PrintDocument(); }, ids::ID_FILE_PRINT_DIRECT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFilePageSetup(); }, ids::ID_FILE_PAGE_SETUP);
    // Printing works in every state of the plan.
    for (int id : {ids::ID_FILE_PRINT, ids::ID_FILE_PRINT_PREVIEW, ids::ID_FILE_PRINT_DIRECT, ids::ID_FILE_PAGE_SETUP})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
}

// Shows the options and copies them into m_printState after OK. On cancel it returns false before
// any write, so the previous choices stay in force. The inner block ends the modal scope before
// the state is touched.
bool CVerdelView::RunPrintOptions() {
    CPrintOptionsDlg dialog(this);
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return false;
    }
    PlanPrintState& state = m_printState;
    if (dialog.m_nView == 1) {
        // The fixed scale is left as it was for the next plan print.
        state.print3D = true;
        return true;
    }
    state.print3D = false;
    // A plan print clears both name flags on the document itself, so they stay cleared after the
    // job. A 3D print has returned above and leaves them alone.
    if (CVerdelDoc* doc = GetDocument()) doc->m_bPrintPolishNames = doc->m_bPrintLatinNames = 0;
    state.atScale = dialog.m_bAtScale != 0;
    // The scale is taken over when the print is to scale. Otherwise the last one stays stored
    // although atScale is false.
    if (state.atScale) state.scale = dialog.m_nScale;
    return true;
}

void CVerdelView::OnFilePrint() {
    if (!RunPrintOptions()) return;
    // The job starts once this command has returned, as a print command of its own.
    wxCommandEvent print(wxEVT_MENU, ids::ID_FILE_PRINT_DIRECT);
    // wxPostEvent queues a copy of the event, so this local one may go out of scope at once.
    print.SetEventObject(this);
    wxPostEvent(this, print);
}

void CVerdelView::OnFilePrintPreview() {
    if (RunPrintOptions()) StartPrintPreview();
}

void CVerdelView::OnFilePageSetup() {
    // The dialog works on its own copy of the print data. m_printState changes on OK alone, and
    // just the wxPrintData part is taken back.
    wxPageSetupDialogData setup(m_printState.printData.GetPrintData());
    wxPageSetupDialog dialog(this, &setup);
    ui::ModalScope modal;
    if (dialog.ShowModal() == wxID_OK) m_printState.printData.SetPrintData(dialog.GetPageSetupDialogData().GetPrintData());
}

// Fills m_printState.snapshot for a 3D print and returns whether it holds a usable picture.
// PrintDocument and StartPrintPreview call it before they create a printout and give up if it
// fails.
bool CVerdelView::Take3DSnapshot() {
    // The old picture is dropped first, so a failure below cannot leave the snapshot of an earlier
    // job to be printed.
    m_printState.snapshot = wxImage();
    C3DWindow* window = Get3DWindow();
    if (!window) return false;
    // The picture is of the full-screen 3D view: switched on for it when it is off.
    CPlanViewHost* frame = MainFrame();
    // The decision is stored before the first toggle, because the same answer must steer the
    // second one. A view that was already full screen is neither switched nor switched back.
    const bool toggle = frame && !m_bFullScreen3D;
    if (toggle) {
        frame->ToggleFullScreen3D();
        // The scene is rendered once in the switched view before the snapshot is taken.
        m_p3DProjectWindows->Host().Render();
    }
    m_printState.snapshot = window->TakeSnapshot();
    // The view is switched back before the result is looked at, so a failed snapshot also leaves
    // the user in the mode he came from.
    if (toggle) frame->ToggleFullScreen3D();
    return m_printState.snapshot.IsOk();
}

// Returns true when the job went out, and false for a failed snapshot, a failed job or a cancelled
// printer dialog.
bool CVerdelView::PrintDocument() {
    if (m_printState.print3D && !Take3DSnapshot()) {
        ShowError(kSnapshotFailed, this);
        return false;
    }
    PlanPrintout printout(*this);
    bool printed = false;
    {
        ui::ModalScope modal;
        // A PDF file is written directly without the printer dialog. The other branch passes true
        // to Print, which asks the user first.
        if (PrintsToPdfFile(m_printState.printData.GetPrintData())) {
            printed = ui::PrintToPdf(printout, m_printState.printData.GetPrintData(),
                                     m_printState.printData.GetPrintData().GetFilename());
            if (!printed) ShowError(kPrintFailed, this);
        } else {
            wxPrinter printer(&m_printState.printData);
            printed = printer.Print(this, &printout, true);
            // The settings chosen in the printer dialog are kept for the next job after a success.
            // A cancel also makes Print return false, but its last error is not wxPRINTER_ERROR,
            // so no message appears.
            if (printed) m_printState.printData = printer.GetPrintDialogData();
            else if (wxPrinter::GetLastError() == wxPRINTER_ERROR) ShowError(kPrintFailed, this);
        }
    }
    // The page's drawing left printer pixels in the elements' hit caches: the screen draws anew.
    Refresh();
    return printed;
}

bool CVerdelView::StartPrintPreview() {
    if (m_printState.print3D && !Take3DSnapshot()) {
        ShowError(kSnapshotFailed, this);
        return false;
    }
    // wxPrintPreview wants two printouts, one to show and one to print from the preview window,
    // and it takes ownership of both.
    auto* preview = new wxPrintPreview(new PlanPrintout(*this), new PlanPrintout(*this), &m_printState.printData);
    if (!preview->IsOk()) {
        // This frees the two printouts as well, so they must not be deleted separately.
        delete preview;
        ShowError(kPreviewFailed, this);
        return false;
    }
    auto* frame = new CMyPreviewView(preview, wxGetTopLevelParent(this), this);
    frame->Initialize();
    frame->Show();
    return true;
}

// Returns a copy of the plan geometry with the scroll position and client size of this moment
// filled in. m_geometry itself is left as it is.
PlanGeometry CVerdelView::ScreenGeometryForPrint() const {
    PlanGeometry screen = m_geometry;
    screen.scroll = GetViewStart();
    screen.client = GetClientSize();
    return screen;
}

// Page 1 is the plan with its legend, and pages from 2 on list the plant summary. Both paths put
// back the font they found, and the plan path also restores brush, pen and user scale.
void CVerdelView::PrintPlanPage(wxDC& dc, const PlanPrintJob& job, int page) {
    wxBusyCursor wait;
    if (page >= 2) {
        const printlayout::LineRange lines =
            printlayout::SummaryLines(page, static_cast<unsigned>(job.summary.size()), job.linesPerPage);
        const wxFont oldFont = dc.GetFont();
        dc.SetFont(job.font);
        dc.SetTextForeground(*wxBLACK);
        // The range includes its last index, so an empty one needs the count test or a line would
        // still be drawn. Text starts five line heights down, below the header: with a line height
        // of 40 the title is at 80, the rule at 140 and the first line at 200.
        for (unsigned i = lines.first; lines.count > 0 && i <= lines.last; ++i)
            dc.DrawText(job.summary[i], job.column.left, static_cast<int>(i - lines.first + 5) * job.lineHeight);
        dc.SetFont(oldFont);
        return;
    }
    const PlanPrintState& state = m_printState;
    const printlayout::PlanPage layout = printlayout::LayPlanPage(job.device, job.lineHeight, ScreenGeometryForPrint(),
                                                                  state.atScale, state.scale);
    m_printState.offsetX = layout.offsetX;
    m_printState.offsetY = layout.offsetY;

    // One printer pixel per unit, corrected where the page's millimetres and pixels disagree.
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    const double pageScale = printlayout::PageScale(job.device);
    // The correction is multiplied onto the scale the DC came with instead of replacing it. A DC
    // at 0.25 with a page scale of 1.02 draws at 0.255, and the old values are set again at the
    // end.
    dc.SetUserScale(scaleX * pageScale, scaleY * pageScale);

    PlanPrintFrame frame;
    frame.geometry = layout.geometry;
    frame.offsetX = layout.offsetX;
    frame.offsetY = layout.offsetY;
    frame.lineHeight = job.lineHeight;
    frame.pageHeight = job.device.height;
    frame.dpiX = job.device.dpiX;
    frame.dpiY = job.device.dpiY;
    frame.atScale = state.atScale;
    {
        // The plan is drawn while this scope object lives. DrawDesignPlan is handed
        // g_planPrintFrame and not the local frame, so the call must stay inside the block.
        PlanPrintFrameScope scope(frame);
        const CVerdelDoc* doc = GetDocument();
        const wxRect page(0, 0, job.device.width, job.device.height);
        wxRect plot = page;
        // The rectangle is spanned by two opposite corners of the plot, (0, length) and (width, 0)
        // in metres, and cut to the page. Without a document the whole page is used.
        if (doc) plot = wxRect(frame.CornerPixel(0, doc->m_fPlotLength), frame.CornerPixel(doc->m_fPlotWidth, 0)).Intersect(page);
        DrawDesignPlan(dc, plot, &g_planPrintFrame);
    }

    // The page is blanked around the plot and below the band before the legend goes on.
    const wxBrush oldBrush = dc.GetBrush();
    const wxPen oldPen = dc.GetPen();
    dc.SetBrush(*wxWHITE_BRUSH);
    // Without a transparent pen each white mask would get an outline.
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (const wxRect& mask : layout.masks) dc.DrawRectangle(mask);

    const wxFont oldFont = dc.GetFont();
    dc.SetFont(job.font);
    dc.SetPen(g_planPens[0].IsOk() ? g_planPens[0] : *wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // b is the height of a legend row, and s serves both as left margin and as width of a colour
    // box. With s = 100 and b = 50 the first box lies at x 100 to 200, 100 below the top and 45
    // high, and its label starts at x = 200.
    const int top = layout.legendTop, b = layout.boxSize, s = layout.legendColumn;
    dc.DrawText(printlayout::LegendScaleText(layout.scaleNumber), s, top);
    struct Sign {
        int brush;
        const char* text;
    };
    const Sign signs[] = {{3, "   Droga"}, {1, "   Mur"}, {0, "   Żywopłot"}};
    for (int k = 0; k < 3; ++k) {
        // Row 0 holds the scale text and row 1 stays empty, so the three boxes take rows 2 to 4
        // and the fence row 5.
        const int row = (k + 2) * b;
        if (g_planBrushes[signs[k].brush].IsOk()) dc.SetBrush(g_planBrushes[signs[k].brush]);
        dc.DrawRectangle(s, top + row, s, 9 * b / 10);
        dc.DrawText(wxString::FromUTF8(signs[k].text), 2 * s, top + row);
    }
    // The fence is a line through the middle of its row: for b = 50 that is 250 + 25 = 275 below
    // the top.
    const int fenceY = top + 5 * b + 5 * b / 10;
    dc.DrawLine(s, fenceY, 2 * s, fenceY);
    dc.DrawText(wxString::FromUTF8("   Płot"), 2 * s, top + 5 * b);

    dc.SetFont(oldFont);
    dc.SetBrush(oldBrush);
    dc.SetPen(oldPen);
    dc.SetUserScale(scaleX, scaleY);
}

void CVerdelView::PrintPageHeader(wxDC& dc, const PlanPrintJob& job, int page) {
    const wxFont oldFont = dc.GetFont();
    const wxPen oldPen = dc.GetPen();
    dc.SetFont(job.font);
    dc.SetTextForeground(*wxBLACK);
    // The rule is 1/150 inch thick, 4 pixels at 600 dpi. Below 150 dpi the division gives 0, so at
    // least one pixel is forced.
    dc.SetPen(wxPen(*wxBLACK, std::max(1, job.device.dpiY / 150)));
    const int y = 2 * job.lineHeight;
    const CVerdelDoc* doc = GetDocument();
    if (doc) dc.DrawText(doc->GetTitle(), job.column.left, y);
    const wxString number = wxString::FromUTF8(text::Format("Strona %d", page));
    const int right = job.column.left + job.column.width;
    // The page number is right-aligned by its measured width, which is why the font has to be set
    // before this point.
    dc.DrawText(number, right - dc.GetTextExtent(number).x, y);
    const int rule = y + 3 * job.lineHeight / 2;
    dc.DrawLine(job.column.left, rule, right, rule);
    dc.SetFont(oldFont);
    dc.SetPen(oldPen);
}
