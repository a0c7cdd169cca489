// Printing from the running program: the print options dialog, a garden printed through the
// File menu into a PDF file and turned into a picture, and the print preview.
#include "catalogue/CPlantCatalog.h"
#include "elements/CFence.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "planview/CMappedBitmapButton.h"
#include "planview/CMyPreviewView.h"
#include "planview/CPrintOptionsDlg.h"
#include "planview/PlanPrintout.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/PreviewBitmaps.h"
#include "../support/DialogAnswer.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>

namespace {

using testing_support::Answer;
using testing_support::Pump;

// Gives null both when no window below the dialog has the id and when the window is of another
// class. Callers use the result unchecked, so the id and the control type named at the call must
// belong together.
template <class Control>
Control* Find(wxWindow* dialog, int id) {
    return dynamic_cast<Control*>(dialog->FindWindow(id));
}

// Works a radio button or a check box as a mouse click would. wxWidgets sends no event for
// SetValue, so the state is set first and the event is then sent by hand; without it the dialog's
// handlers would not run and dependent controls would keep their old enabled state.
void Click(wxWindow* dialog, int id) {
    wxWindow* control = dialog->FindWindow(id);
    // A failed ASSERT leaves Click alone; the calling test goes on with the control untouched.
    ASSERT_TRUE(control) << id;
    auto* radio = dynamic_cast<wxRadioButton*>(control);
    auto* box = dynamic_cast<wxCheckBox*>(control);
    if (radio) radio->SetValue(true);
    if (box) box->SetValue(!box->GetValue());
    wxCommandEvent event(radio ? wxEVT_RADIOBUTTON : wxEVT_CHECKBOX, id);
    // A check box event carries the new state, so this must come after SetValue. A radio button's
    // event carries 0.
    event.SetInt(box && box->GetValue() ? 1 : 0);
    event.SetEventObject(control);
    // ProcessEvent runs the handlers before it returns, so a test can look at the other controls
    // straight after Click. Command events also travel up to the parent, which lets the dialog
    // itself handle them.
    control->GetEventHandler()->ProcessEvent(event);
}

// OK on the dialog as a user presses it: the data checked first, the dialog kept on a refusal.
int PressOk(wxDialog* dialog) { return dialog->Validate() && dialog->TransferDataFromWindow() ? wxID_OK : wxID_NONE; }

// The pages of a PDF file as pictures (Ghostscript); empty when it cannot be read.
std::vector<wxImage> PdfPages(const std::filesystem::path& pdf, int dpi) {
    // Ghostscript puts the page number in place of %d, counting from 1: plan.pdf gives plan-1.png,
    // plan-2.png and so on beside the PDF. The pictures stay there, so converting a shorter PDF
    // with the same stem in the same directory would also pick up the older pages.
    const std::filesystem::path pattern = pdf.parent_path() / (pdf.stem().string() + "-%d.png");
    const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r" + std::to_string(dpi) +
                                " -sOutputFile='" + pattern.string() + "' '" + pdf.string() + "' 2>/dev/null";
    std::vector<wxImage> pages;
    // A missing gs program and an unreadable PDF both end here, and the caller sees them as a page
    // count of 0.
    if (std::system(command.c_str()) != 0) return pages;
    // The number of pages is not known beforehand; the first number without a file ends the list.
    for (int i = 1;; ++i) {
        const std::filesystem::path page = pdf.parent_path() / (pdf.stem().string() + "-" + std::to_string(i) + ".png");
        if (!std::filesystem::exists(page)) break;
        pages.emplace_back(wxString::FromUTF8(page.string()), wxBITMAP_TYPE_PNG);
    }
    return pages;
}

// All three channels must be below 128, so black lines and text count while white paper and a pure
// red (255, 0, 0) do not. The point must lie inside the image.
bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

// The rectangle is cut to the image first, so callers may pass one that reaches over the edge; a
// part wholly outside counts 0.
int DarkPixelsIn(const wxImage& image, const wxRect& rect) {
    int dark = 0;
    const wxRect r = rect.Intersect(wxRect(image.GetSize()));
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) dark += IsDark(image, x, y) ? 1 : 0;
    return dark;
}

// Fixture for printing from the running program. A test fills and reopens a garden, sends a menu
// command whose options dialog is answered by a function, and then reads the resulting PDF back as
// pictures. The print settings live in the view's print state, which the helpers change in place.
class Printing : public testing_support::RunningPlan {
protected:
    // The base class must start the program first, as the view is used right after. A fixed A4
    // paper keeps the expected pixel positions independent of the machine's default paper.
    void SetUp() override {
        RunningPlan::SetUp();
        view->GetPrintState().printData.GetPrintData().SetPaperId(wxPAPER_A4);
    }

    // A 20 x 10 m garden with a road, a wall, a hedge, a fence, a plant, a label and a
    // dimension line, saved and opened again as a user opens it.
    void OpenGarden() {
        // Element coordinates count from the plot's centre, so 20 x 10 m spans -10 to 10 across
        // and -5 to 5 along; the elements below stay inside that.
        doc->m_fPlotWidth = 20.0f;
        doc->m_fPlotLength = 10.0f;
        doc->m_elements.AddTail(new CRoad({{-9, -3}, {-2, -3}, {2, 1}}, 1.2f, "zwir01.jpg"));
        doc->m_elements.AddTail(new CWall(kTypeWall, {{-9, 3}, {-4, 3}, {-4, 4.5f}}, 0.4f, 1.6f, "cegla01.jpg"));
        doc->m_elements.AddTail(new CWall(kTypeHedge, {{4, 4}, {9, 4}}, 0.8f, 1.2f, "zywoplot01.jpg"));
        doc->m_elements.AddTail(new CFence({{5, -4.5f}, {9.5f, -4.5f}, {9.5f, 2}}, 1.5f, "sztachety01.png"));
        PlantRecord record;
        // With no readable first record in the catalogue the garden simply has no plant; the tests
        // here do not depend on one.
        if (g_plantCatalog.ReadRecordAt(0, record)) doc->m_elements.AddTail(testing_support::NewPlant(record, 6, -1, 2));
        doc->AddLabel(wxString::FromUTF8("Róże"), -2.0f, 3.5f);
        view->m_planAids.SetDimensionLineCount(1);
        view->m_planAids.AddDimensionLinePoint(0, 1.0f, 1.0f, 0);
        view->m_planAids.AddDimensionLinePoint(0, 19.0f, 1.0f, 0);
        const wxString file = wxString::FromUTF8((dir / "ogródek.vdl").string());
        ASSERT_TRUE(doc->OnSaveDocument(file));
        ASSERT_TRUE(doc->OnOpenDocument(file));
        // Opening goes on after OnOpenDocument returns, in later turns of the event loop. The loop
        // stops as soon as nothing is pending and gives up after 500 rounds, so a stuck load fails
        // the assertion below instead of hanging.
        for (int i = 0; i < 500 && (view->IsSetupPending() || doc->m_bObjectsPending); ++i) Pump(10);
        ASSERT_FALSE(doc->m_bObjectsPending);
        Pump(50);
    }

    // File > "Drukuj..." with the options dialog answered by `answer`, into `pdf`.
    void PrintFromMenu(const std::filesystem::path& pdf, std::function<int(CPrintOptionsDlg*)> answer) {
        // A reference into the view's own state, so the file mode and name must be set before the
        // command is sent; the print job then goes to the PDF instead of a printer.
        wxPrintData& data = view->GetPrintState().printData.GetPrintData();
        data.SetPrintMode(wxPRINT_MODE_FILE);
        data.SetFilename(wxString::FromUTF8(pdf.string()));
        // The hook answers the dialog in place of a user, and the test fails if the expected
        // dialog does not appear.
        wxTEST_DIALOG(Command(ids::ID_FILE_PRINT), Answer<CPrintOptionsDlg>(std::move(answer)));
        Pump(100);
    }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    // Finds the first open preview among the top-level windows, or null. wxWidgets deletes a
    // closed top-level window later, from the event loop, so tests pump events after closing one
    // before they look again.
    CMyPreviewView* OpenPreview() {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* preview = dynamic_cast<CMyPreviewView*>(w)) return preview;
        return nullptr;
    }

    testing_support::TempDir dir;
};

// Goes through the dialog twice: once cancelled after four refused scales, once accepted with 250,
// to show that a cancelled dialog leaves neither a preview nor its choices behind.
TEST_F(Printing, TheOptionsDialogOpensAsTheProjectWithoutAScaleAndRefusesScalesOutsideOneToAThousand) {
    ui::MessageCapture messages;
    // Set at the end of the answer function, so that expectations which never ran cannot pass for
    // a success.
    bool checked = false;
    wxTEST_DIALOG(Command(ids::ID_FILE_PRINT_PREVIEW), Answer<CPrintOptionsDlg>([&](CPrintOptionsDlg* d) {
        EXPECT_TRUE(Find<wxRadioButton>(d, CPrintOptionsDlg::kProjectButton)->GetValue());
        EXPECT_TRUE(Find<wxCheckBox>(d, CPrintOptionsDlg::kAtScaleBox)->IsEnabled());
        EXPECT_FALSE(Find<wxTextCtrl>(d, CPrintOptionsDlg::kScaleEdit)->IsEnabled());
        Click(d, CPrintOptionsDlg::k3DButton);
        EXPECT_FALSE(Find<wxCheckBox>(d, CPrintOptionsDlg::kAtScaleBox)->IsEnabled());
        EXPECT_FALSE(Find<wxTextCtrl>(d, CPrintOptionsDlg::kScaleEdit)->IsEnabled());
        Click(d, CPrintOptionsDlg::kProjectButton);
        Click(d, CPrintOptionsDlg::kAtScaleBox);
        EXPECT_TRUE(Find<wxTextCtrl>(d, CPrintOptionsDlg::kScaleEdit)->IsEnabled());
        // One above the range, one below it, a negative number and text that is not a whole
        // number. Each refusal shows one message, hence the four calls expected afterwards.
        for (const char* refused : {"1001", "0", "-5", "12x"}) {
            Find<wxTextCtrl>(d, CPrintOptionsDlg::kScaleEdit)->SetValue(refused);
            EXPECT_EQ(PressOk(d), wxID_NONE) << refused;
        }
        checked = true;
        return wxID_CANCEL;
    }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(messages.Calls().size(), 4u);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę całkowitą z zakresu od 1 do 1000.")));
    EXPECT_EQ(OpenPreview(), nullptr);

    // The next command's dialog is a new one: the project again, the scale edit grey.
    wxTEST_DIALOG(Command(ids::ID_FILE_PRINT_PREVIEW), Answer<CPrintOptionsDlg>([&](CPrintOptionsDlg* d) {
        EXPECT_TRUE(Find<wxRadioButton>(d, CPrintOptionsDlg::kProjectButton)->GetValue());
        EXPECT_FALSE(Find<wxCheckBox>(d, CPrintOptionsDlg::kAtScaleBox)->GetValue());
        EXPECT_FALSE(Find<wxTextCtrl>(d, CPrintOptionsDlg::kScaleEdit)->IsEnabled());
        Click(d, CPrintOptionsDlg::kAtScaleBox);
        Find<wxTextCtrl>(d, CPrintOptionsDlg::kScaleEdit)->SetValue("250");
        return PressOk(d);
    }));
    EXPECT_TRUE(view->GetPrintState().atScale);
    EXPECT_EQ(view->GetPrintState().scale, 250u);
    // Closed here so that the window does not stay open into the next test; the test itself does
    // not demand that a preview opened.
    if (CMyPreviewView* preview = OpenPreview()) preview->Close(true);
    Pump(50);
}

TEST_F(Printing, APlanPrintedThroughTheFileMenuShowsPlotElementsLegendAndHeaderWhereverTheWindowIsScrolled) {
    OpenGarden();
    // Copies taken before printing, to compare with the view and the document afterwards.
    const PlanGeometry before = view->GetGeometry();
    const float ppm = doc->m_fPixelsPerMetre;
    const int mx = doc->m_nMarginX, my = doc->m_nMarginY, wpx = doc->m_nPlotWidthPx, lpx = doc->m_nPlotLengthPx;

    const auto fitted = [](CPrintOptionsDlg* d) { return PressOk(d); };
    PrintFromMenu(dir / "plan.pdf", fitted);
    ASSERT_TRUE(std::filesystem::exists(dir / "plan.pdf"));
    const std::vector<wxImage> pages = PdfPages(dir / "plan.pdf", 100);
    ASSERT_EQ(pages.size(), 1u);
    const wxImage& page = pages[0];

    // The screen's plan is as it was: the page had a geometry of its own.
    EXPECT_EQ(view->GetGeometry().pixelsPerMetre, before.pixelsPerMetre);
    EXPECT_EQ(view->GetGeometry().marginX, before.marginX);
    EXPECT_EQ(doc->m_fPixelsPerMetre, ppm);
    EXPECT_EQ(doc->m_nMarginX, mx);
    EXPECT_EQ(doc->m_nMarginY, my);
    EXPECT_EQ(doc->m_nPlotWidthPx, wpx);
    EXPECT_EQ(doc->m_nPlotLengthPx, lpx);

    // A4 at 100 dpi: 827 x 1169. Header rule, plot border and legend boxes are where the page's
    // layout puts them.
    ASSERT_GE(page.GetWidth(), 820);
    // The device is described with the picture's own size and 100 dpi, so the column comes out in
    // picture pixels and can be used directly on the page.
    const printlayout::TextColumn column = printlayout::Column(PrintDevice{page.GetWidth(), page.GetHeight(), 100, 100, 210, 297});
    int ruleRow = -1;
    // The rule is the first row in the top eighth of the page that is dark over more than nine
    // tenths of the column; a line of text has too many gaps to reach that.
    for (int y = 0; y < page.GetHeight() / 8 && ruleRow < 0; ++y)
        if (DarkPixelsIn(page, wxRect(column.left, y, column.width, 1)) > column.width * 9 / 10) ruleRow = y;
    EXPECT_GT(ruleRow, 0) << "the header's rule";
    EXPECT_GT(DarkPixelsIn(page, wxRect(column.left, 0, column.width / 2, ruleRow)), 20) << "the title";
    EXPECT_GT(DarkPixelsIn(page, wxRect(column.left + column.width / 2, 0, column.width / 2, ruleRow)), 20) << "Strona 1";
    EXPECT_GT(DarkPixelsIn(page, wxRect(0, ruleRow + 5, page.GetWidth(), page.GetHeight() / 2)), 2000) << "the plan";
    EXPECT_GT(DarkPixelsIn(page, wxRect(0, page.GetHeight() * 3 / 4, page.GetWidth(), page.GetHeight() / 4)), 500)
        << "the legend";
    const wxString keep = wxString::FromUTF8(HORTIVO_BINARY_DIR "/print-plan.png");
    EXPECT_TRUE(page.SaveFile(keep, wxBITMAP_TYPE_PNG));

    // Zoomed in and scrolled, the fitted page is the same page, every layer in its place.
    view->SetZoom(view->GetGeometry().zoom * 3);
    view->Scroll(120, 80);
    Pump(50);
    // If the window had not really scrolled, the comparison below would prove nothing.
    ASSERT_NE(view->GetViewStart(), wxPoint(0, 0));
    PrintFromMenu(dir / "scrolled.pdf", fitted);
    const std::vector<wxImage> scrolled = PdfPages(dir / "scrolled.pdf", 100);
    ASSERT_EQ(scrolled.size(), 1u);
    ASSERT_EQ(scrolled[0].GetSize(), page.GetSize());
    int differing = 0;
    // Starts two rows below the rule, leaving the header out. Pixels are compared as dark or not
    // dark, so slight shades do not count, but no single pixel may change sides.
    for (int y = ruleRow + 2; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) differing += IsDark(page, x, y) != IsDark(scrolled[0], x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(Printing, AtAFixedScaleTheWindowsPartOfThePlotIsPrintedInTheMiddleOfTheBand) {
    OpenGarden();
    PrintFromMenu(dir / "scale.pdf", [](CPrintOptionsDlg* d) {
        Click(d, CPrintOptionsDlg::kAtScaleBox);
        Find<wxTextCtrl>(d, CPrintOptionsDlg::kScaleEdit)->SetValue("200");
        return PressOk(d);
    });
    const std::vector<wxImage> pages = PdfPages(dir / "scale.pdf", 100);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(view->GetPrintState().atScale);
    // At 1:200 the 20 m plot is 10 cm wide on paper, 394 pixels at 100 dpi; the window shows it
    // all, so its centre is printed in the middle of the page's width.
    const wxImage& page = pages[0];
    EXPECT_TRUE(page.SaveFile(wxString::FromUTF8(HORTIVO_BINARY_DIR "/print-plan-scale.png"), wxBITMAP_TYPE_PNG));
    // On a page 1169 pixels high this is row 146 + 60 = 206, which crosses the plot. The outermost
    // dark pixels in it are taken as the plot's left and right borders.
    const int row = page.GetHeight() / 8 + 60;
    int left = -1, right = -1;
    for (int x = 0; x < page.GetWidth(); ++x)
        if (IsDark(page, x, row)) {
            if (left < 0) left = x;
            right = x;
        }
    ASSERT_GE(left, 0);
    // 6 pixels at 100 dpi, about 1.5 mm, leave room for rounding and the thickness of the border
    // lines.
    EXPECT_NEAR(right - left, 394, 6);
    EXPECT_NEAR((left + right) / 2, page.GetWidth() / 2, 6);
}

// Accepts two outcomes, depending on whether the view has a 3D window here: a single page with a
// picture, or a message and no file at all.
TEST_F(Printing, APrintOfThe3DViewIsOnePagePictureOrAMessageAndNoPage) {
    ui::MessageCapture messages;
    PrintFromMenu(dir / "3d.pdf", [](CPrintOptionsDlg* d) {
        Click(d, CPrintOptionsDlg::k3DButton);
        return PressOk(d);
    });
    EXPECT_TRUE(view->GetPrintState().print3D);
    if (view->Get3DWindow()) {
        EXPECT_TRUE(messages.Calls().empty());
        const std::vector<wxImage> pages = PdfPages(dir / "3d.pdf", 50);
        ASSERT_EQ(pages.size(), 1u);
        // The picture starts at the page's top left corner and is not white.
        EXPECT_GT(DarkPixelsIn(pages[0], wxRect(0, 0, pages[0].GetWidth(), pages[0].GetHeight() / 4)), 100);
    } else {
        EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Nie udało się wykonać zdjęcia widoku 3D. Nic nie zostało wydrukowane.")));
        EXPECT_FALSE(std::filesystem::exists(dir / "3d.pdf"));
    }
    // Holds for both outcomes: printing must not leave the view in full-screen 3D.
    EXPECT_FALSE(view->m_bFullScreen3D);
}

TEST_F(Printing, ThePreviewOpensOnTheOnePagePlanAndPagesThroughASummary) {
    OpenGarden();
    // PressOk itself is the answer: the dialog is accepted unchanged, which means the whole plan
    // fitted to one page.
    wxTEST_DIALOG(Command(ids::ID_FILE_PRINT_PREVIEW), Answer<CPrintOptionsDlg>(PressOk));
    Pump(200);
    CMyPreviewView* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPrintPreview()->GetMaxPage(), 1);
    preview->Raise();
    Pump(300);
    const wxRect shown = preview->GetScreenRect();
    testing_support::SaveScreenPicture(HORTIVO_BINARY_DIR "/print-preview.png", shown.x, shown.y, shown.width, shown.height);
    CMappedBitmapButton* pages = preview->GetButton(CMyPreviewView::kPages);
    ASSERT_NE(pages, nullptr);
    // Runs the update handlers now instead of waiting for idle time, so the button states checked
    // next are current.
    preview->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(pages->IsEnabled());
    EXPECT_EQ(pages->GetBitmapId(), res::IDB_PREVIEW_TWO_PAGES);
    EXPECT_FALSE(preview->GetButton(CMyPreviewView::kNextPage)->IsShown());
    // Its print button closes it and prints the same job.
    wxPrintData& data = view->GetPrintState().printData.GetPrintData();
    // Set before the preview's print button is pressed, since that job takes its target from the
    // same print state.
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(wxString::FromUTF8((dir / "preview.pdf").string()));
    wxCommandEvent print(wxEVT_BUTTON, CMyPreviewView::kPrint);
    preview->GetButton(CMyPreviewView::kPrint)->GetEventHandler()->ProcessEvent(print);
    Pump(300);
    EXPECT_EQ(OpenPreview(), nullptr);
    EXPECT_EQ(PdfPages(dir / "preview.pdf", 30).size(), 1u);

    // A summary of many lines (set directly: no command turns it on) gives further pages.
    doc->m_bPrintPolishNames = 1;
    view->GetPrintState().print3D = false;
    // Starts the preview directly, without the options dialog, so the state set above is used as
    // it stands.
    ASSERT_TRUE(view->StartPrintPreview());
    Pump(200);
    preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    // The plan page and one page of summary.
    EXPECT_EQ(preview->GetPrintPreview()->GetMaxPage(), 2);
    preview->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(preview->GetButton(CMyPreviewView::kNextPage)->IsShown());
    wxCommandEvent next(wxEVT_BUTTON, CMyPreviewView::kNextPage);
    preview->GetButton(CMyPreviewView::kNextPage)->GetEventHandler()->ProcessEvent(next);
    Pump(50);
    EXPECT_EQ(preview->GetPrintPreview()->GetCurrentPage(), 2);
    wxCommandEvent zoomIn(wxEVT_BUTTON, CMyPreviewView::kZoomIn);
    preview->GetButton(CMyPreviewView::kZoomIn)->GetEventHandler()->ProcessEvent(zoomIn);
    EXPECT_EQ(preview->GetZoomState(), 1);
    EXPECT_EQ(preview->GetPrintPreview()->GetZoom(), 100);
    preview->Close(true);
    Pump(100);
    // The preview leaves the screen's drawing objects and geometry as they were.
    EXPECT_TRUE(doc->m_plantSummary.empty());
}

}  // namespace
