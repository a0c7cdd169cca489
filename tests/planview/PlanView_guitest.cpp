// The plan view in a window of its own: the project set-up with its plot-size dialog, the
// composed plan (pixels at known places), labels with undo, the background picture, the
// zoom cap, the idle tick and the overlay.
#include "planview/CVerdelView.h"

#include "../support/TestSupport.h"
#include "app/CVerdelApp.h"
#include "document/CPlanLabel.h"
#include "document/CVerdelDoc.h"
#include "document/PlanLineSections.h"
#include "planview/C3DIdleClient.h"
#include "planview/CIdleScheduler.h"
#include "planview/CLabelTextDlg.h"
#include "planview/CPlotSizeDlg.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "resources/Strings.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Answers a modal dialog of type T (wxTEST_DIALOG) with what `answer` returns.
template <class T>
class Answer : public wxExpectModalBase<T, Answer<T>> {
public:
    explicit Answer(std::function<int(T&)> answer) : m_answer(std::move(answer)) {}

protected:
    int OnInvoked(T* dialog) const override { return m_answer(*dialog); }

private:
    std::function<int(T&)> m_answer;
};

void Pump(int rounds = 10) {
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return done();
}

bool Near(const wxColour& a, const wxColour& b, int tolerance = 8) {
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

int DarkPixels(const wxImage& image, const wxRect& rect) {
    int dark = 0;
    for (int y = std::max(0, rect.y); y < std::min(image.GetHeight(), rect.GetBottom() + 1); ++y)
        for (int x = std::max(0, rect.x); x < std::min(image.GetWidth(), rect.GetRight() + 1); ++x)
            if (image.GetRed(x, y) < 90 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90) ++dark;
    return dark;
}

class PlanView : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(dynamic_cast<CVerdelApp*>(wxAppConsole::GetInstance()), nullptr);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
        frame = new wxFrame(nullptr, wxID_ANY, "Plan", wxDefaultPosition, wxSize(860, 700));
        frame->CreateStatusBar(3);
        doc = std::make_unique<CVerdelDoc>();
        doc->OnNewDocument();
        view = new CVerdelView(frame, doc.get());
        g_bStartingUp = false;  // as File > New leaves it
        // Shown, not yet painted: the first paint runs the set-up inside each test.
        frame->Show();
    }
    void TearDown() override {
        frame->Destroy();
        Pump(3);
        doc.reset();
    }

    // The set-up runs from the first paint; with a plot-size answer it is a new project.
    void RunSetUp() {
        view->Refresh();
        PumpUntil([this] { return !view->IsSetupPending(); });
    }
    void NewProject(float width, float length) {
        wxTEST_DIALOG(RunSetUp(), Answer<CPlotSizeDlg>([width, length](CPlotSizeDlg& d) {
                          d.SetPlotSize(width, length);
                          return wxID_OK;
                      }));
        ASSERT_FALSE(view->IsSetupPending());
    }
    // A paint of the changed plan, and what it composed.
    wxImage Paint() {
        view->Refresh();
        view->Update();
        Pump(4);
        return view->GetComposedPlan().ConvertToImage();
    }
    static wxColour At(const wxImage& image, wxPoint p) {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    }
    wxPoint Client(float x, float y) const { return view->MetresToClient(x, y); }
    wxSize LabelText(const wxString& text) const {
        wxBitmap bitmap(1, 1);
        wxMemoryDC dc(bitmap);
        dc.SetFont(CPlanLabel::MakeFont(false));
        return dc.GetTextExtent(text);
    }
    // Where a label's text stands in client pixels.
    wxRect LabelTextRect(const CPlanLabel& label) const {
        const wxPoint anchor = view->GetGeometry().CentredToPixel(label.m_fX, label.m_fY) - view->GetViewStart();
        return wxRect(anchor, LabelText(label.m_strText));
    }

    wxFrame* frame = nullptr;
    CVerdelView* view = nullptr;
    std::unique_ptr<CVerdelDoc> doc;
};

TEST_F(PlanView, ANewProjectAsksForThePlotSizeAndShowsThePlot) {
    NewProject(20, 30);
    EXPECT_EQ(doc->m_fPlotWidth, 20.0f);
    EXPECT_EQ(doc->m_fPlotLength, 30.0f);
    EXPECT_TRUE(doc->HasHeightGrid());
    EXPECT_EQ(doc->m_nMarginX, 20);
    EXPECT_EQ(doc->m_fZoom, view->GetGeometry().showAllZoom);
    EXPECT_GT(doc->m_nPlotLengthPx, 300);  // shown whole in the pane
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(2), wxString::FromUTF8("600.00m²"));
    EXPECT_EQ(view->m_nTool, 0);

    const wxImage plan = Paint();
    ASSERT_TRUE(plan.IsOk());
    const wxColour grey(190, 190, 190);
    EXPECT_TRUE(Near(At(plan, Client(0, 15)), grey));       // the plot's left border
    EXPECT_TRUE(Near(At(plan, Client(20, 15)), grey));      // its right border
    EXPECT_TRUE(Near(At(plan, Client(10, 0)), grey));       // the bottom
    EXPECT_TRUE(Near(At(plan, Client(3, 0)), grey));
    EXPECT_TRUE(Near(At(plan, Client(0.5f, 0.5f)), *wxWHITE));  // inside a metre cell
    EXPECT_TRUE(Near(At(plan, Client(25, 15)), *wxWHITE));      // beside the plot
}

TEST_F(PlanView, LoadProjectInsteadStillBuildsTheDefaultPlotAndAsksToOpen) {
    int opens = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++opens; }, ids::ID_FILE_OPEN);
    wxTEST_DIALOG(RunSetUp(), Answer<CPlotSizeDlg>([](CPlotSizeDlg&) { return wxID_CANCEL; }));
    EXPECT_TRUE(PumpUntil([&] { return opens > 0; }));
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(doc->m_fPlotWidth, 50.0f);
    EXPECT_EQ(doc->m_fPlotLength, 50.0f);
    EXPECT_TRUE(doc->HasHeightGrid());
    EXPECT_FALSE(view->IsSetupPending());
}

TEST_F(PlanView, StartingUpPaintsGreyWithoutASetUp) {
    g_bStartingUp = true;
    view->Refresh();
    EXPECT_TRUE(PumpUntil([&] { return !view->IsSetupPending(); }));
    EXPECT_TRUE(g_bStartingUp);
    EXPECT_FALSE(doc->HasHeightGrid());  // no dialog, no plan
}

TEST_F(PlanView, ASetUpAfterALoadKeepsWhatTheReaderFilledIn) {
    // As the project reader leaves the document: plot read, plan reset, elements pending.
    doc->m_bObjectsPending = 1;
    doc->m_fPlotWidth = 30;
    doc->m_fPlotLength = 40;
    doc->ResetPlan();
    doc->m_strBackgroundFile = "tlo.png";
    doc->m_fBackgroundScale = 1.5f;
    bool asked = false;
    wxTEST_DIALOG(RunSetUp(), Answer<CPlotSizeDlg>([&](CPlotSizeDlg&) {
                                  asked = true;
                                  return wxID_OK;
                              }).Optional());
    EXPECT_FALSE(asked);
    EXPECT_FALSE(view->IsSetupPending());
    EXPECT_EQ(doc->m_fPlotWidth, 30.0f);
    EXPECT_EQ(doc->m_strBackgroundFile, "tlo.png");
    EXPECT_EQ(doc->m_fBackgroundScale, 1.5f);
    EXPECT_EQ(view->m_nBackgroundShown, 1);
}

TEST_F(PlanView, HeightsContourDotsAndLabelsAreDrawn) {
    NewProject(50, 50);
    ASSERT_EQ(doc->AddHeightPoint(64, 64, 400.0f, 30.0f, 0, 0), 1);
    doc->ComputeHeightField();
    doc->BuildContourPoints();
    ASSERT_GT(doc->m_contourPoints.size(), 20u);
    doc->AddLabel("Altana", -15.0f, 15.0f);

    wxImage plan = Paint();
    // The height point (under the top's contour dots) with its height in a yellow box
    // above right.
    const wxPoint hill = Client(64 * doc->m_fCellWidth, 64 * doc->m_fCellLength);
    EXPECT_TRUE(Near(At(plan, hill + wxPoint(1, -5)), wxColour(255, 255, 0), 40));
    EXPECT_GT(DarkPixels(plan, wxRect(hill.x + 2, hill.y - 14, 20, 10)), 5);  // "400"

    // The contour dots: each one pixel in the ramp colour of its height.
    plan::HeightColourRamp ramp;
    CVerdelView::BuildHeightColourRamp(ramp);
    plan::HeightRange range;
    for (const auto& p : doc->m_contourPoints) range.Add(p.height);
    int matching = 0, checked = 0;
    for (const auto& p : doc->m_contourPoints) {
        const wxPoint q = Client(p.x, p.y);
        if (std::abs(q.x - hill.x) < 40 && std::abs(q.y - hill.y) < 25) continue;  // under the marker
        const plan::Rgb c = ramp[static_cast<size_t>(plan::HeightColourIndex(p.height, range))];
        ++checked;
        if (At(plan, q) == wxColour(c.r, c.g, c.b)) ++matching;
    }
    ASSERT_GT(checked, 10);
    EXPECT_GT(matching, checked * 8 / 10);

    // The label: dark text inside its white callout.
    const CPlanLabel& label = *doc->m_labels.GetAt(0);
    const wxRect text = LabelTextRect(label);
    EXPECT_GT(DarkPixels(plan, text), 10);
    EXPECT_TRUE(Near(At(plan, text.GetTopLeft() + wxPoint(-1, text.height / 2)), *wxWHITE));

    // The height picture: the flat ground dark green, the hill's top red.
    view->m_nMode = 0;
    plan = Paint();
    EXPECT_TRUE(Near(At(plan, Client(0.5f, 0.5f)), wxColour(0, 84, 25)));
    const wxColour top = At(plan, hill + wxPoint(-5, 5));
    EXPECT_GT(top.Red(), 200);
    EXPECT_LT(top.Green(), 90);
    view->m_nMode = 1;
    plan = Paint();
    plan.SaveFile(wxString::FromUTF8(HORTIVO_BINARY_DIR "/plan.png"), wxBITMAP_TYPE_PNG);
}

TEST_F(PlanView, LabelsAreAddedMovedRetitledAndDeletedWithUndo) {
    NewProject(50, 50);
    const wxPoint at = Client(10, 40);
    wxTEST_DIALOG(EXPECT_TRUE(view->AddLabelAt(at.x, at.y)), Answer<CLabelTextDlg>([](CLabelTextDlg& d) {
                      d.SetText("Staw");
                      return wxID_OK;
                  }));
    ASSERT_EQ(doc->m_labels.GetCount(), 1);
    CPlanLabel* label = doc->m_labels.GetAt(0);
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;
    EXPECT_NEAR(label->m_fX, -15.0f, pixel);
    EXPECT_NEAR(label->m_fY, 15.0f, pixel);
    EXPECT_TRUE(doc->IsModified());
    const wxRect first = LabelTextRect(*label);
    EXPECT_GT(DarkPixels(Paint(), first), 10);

    doc->SetModifiedFlag(false);
    doc->MoveLabel(label, 5.0f, -5.0f);
    EXPECT_TRUE(doc->IsModified());
    wxImage plan = Paint();
    EXPECT_EQ(DarkPixels(plan, first), 0);
    EXPECT_GT(DarkPixels(plan, LabelTextRect(*label)), 10);

    doc->SetModifiedFlag(false);
    wxTEST_DIALOG(EXPECT_TRUE(view->EditLabel(label)), Answer<CLabelTextDlg>([](CLabelTextDlg& d) {
                      EXPECT_EQ(d.GetText(), "Staw");
                      d.SetText("Oczko wodne");
                      return wxID_OK;
                  }));
    EXPECT_EQ(label->m_strText, "Oczko wodne");
    EXPECT_TRUE(doc->IsModified());
    // The wider box is hit at once, before any paint.
    const float wide = label->m_fX + (LabelText("Oczko wodne").x - 3) * pixel;
    EXPECT_EQ(doc->FindLabelAt(wide, label->m_fY - 2 * pixel), label);

    view->ShowLabels(false);
    EXPECT_EQ(doc->FindLabelAt(label->m_fX + pixel, label->m_fY - 2 * pixel), nullptr);
    EXPECT_EQ(DarkPixels(Paint(), LabelTextRect(*label)), 0);
    view->ShowLabels(true);

    doc->DeleteLabel(label);
    EXPECT_EQ(doc->m_labels.GetCount(), 0);
    EXPECT_EQ(doc->m_undo.Undo(), 11);
    label = doc->m_labels.GetAt(0);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(DarkPixels(Paint(), LabelTextRect(*label)), 10);
    EXPECT_EQ(doc->m_undo.Undo(), 13);
    EXPECT_EQ(label->m_strText, "Staw");
    EXPECT_EQ(doc->m_undo.Undo(), 12);
    EXPECT_NEAR(label->m_fX, -15.0f, pixel);
    EXPECT_GT(DarkPixels(Paint(), first), 10);
    EXPECT_EQ(doc->m_undo.Undo(), 10);
    EXPECT_EQ(doc->m_labels.GetCount(), 0);
    EXPECT_EQ(DarkPixels(Paint(), first), 0);
}

TEST_F(PlanView, TheBackgroundPictureLoadsFromItsFolderAndScales) {
    testing_support::TempDir dir;
    const std::filesystem::path folder = dir.Path() / "Tekstury" / "eigene";
    std::filesystem::create_directories(folder);
    wxImage picture(400, 200);
    picture.SetRGB(wxRect(0, 0, 400, 200), 10, 20, 200);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8((folder / "Tlo.bmp").string()), wxBITMAP_TYPE_BMP));
    const wxString oldTextures = g_strTexturesFolder;
    g_strTexturesFolder = wxString::FromUTF8((dir.Path() / "Tekstury").string());

    NewProject(50, 50);
    ui::MessageCapture messages;
    // A name from a project file: only its file name counts, found whatever its case.
    doc->m_strBackgroundFile = "..\\..\\inne\\TLO.BMP";
    doc->m_fBackgroundScale = 1.0f;
    view->m_nBackgroundShown = 1;
    wxImage plan = Paint();
    EXPECT_TRUE(messages.Calls().empty());
    ASSERT_TRUE(view->HasBackgroundPicture());
    const int w = doc->m_nPlotWidthPx;
    EXPECT_EQ(view->GetScaledBackgroundSize(), wxSize(w, w / 2));
    EXPECT_TRUE(Near(At(plan, Client(25.5f, 25.5f)), wxColour(10, 20, 200)));
    EXPECT_TRUE(Near(At(plan, Client(25.5f, 40.5f)), *wxWHITE));  // above the picture

    doc->m_fBackgroundScale = 2.0f;
    plan = Paint();
    EXPECT_EQ(view->GetScaledBackgroundSize(), wxSize(2 * w, w));
    EXPECT_TRUE(Near(At(plan, Client(25.5f, 40.5f)), wxColour(10, 20, 200)));

    // A picture that cannot be read: one message, after the paint, and the name is gone.
    view->ClearBackgroundPictures();
    doc->m_strBackgroundFile = "brak.bmp";
    {
        Paint();
        Pump();
        Paint();
        Pump();
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_EQ(messages.Calls()[0].text, res::LoadString(61450));
    }
    EXPECT_TRUE(doc->m_strBackgroundFile.empty());
    g_strTexturesFolder = oldTextures;
}

TEST_F(PlanView, ZoomInStopsAtItsCapWithAMessage) {
    NewProject(50, 50);
    ui::MessageCapture messages;
    for (int i = 0; i < 30 && messages.Calls().empty(); ++i) view->ZoomInAt(200, 200);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, wxString::FromUTF8("Nie można bardziej powiększyć."));
    EXPECT_FLOAT_EQ(doc->m_fZoom, 234.375f);
    EXPECT_EQ(view->GetVirtualSize().x, 129 * 234);

    for (int i = 0; i < 400; ++i) view->OnViewZoomOut();
    EXPECT_GT(doc->m_fPixelsPerMetre, 0.0f);
    EXPECT_GE(doc->m_nPlotWidthPx, PlanGeometry::kMinPlotPixels - 1);
    Paint();  // draws, and ends
    view->OnViewShowAll();
    EXPECT_EQ(doc->m_fZoom, view->GetGeometry().showAllZoom);
}

class Fake3D : public C3DIdleClient {
public:
    void OnIdleTick(bool animate) override {
        ++ticks;
        lastAnimate = animate;
    }
    bool IsSkyMoving() const override { return sky; }
    bool IsNavigationKeyHeld() const override { return key; }
    int ticks = 0;
    bool lastAnimate = false;
    bool sky = false;
    bool key = false;
};

TEST_F(PlanView, TheIdleTickWaitsForModalLoopsAndAsksForMoreOnlyWhileSomethingMoves) {
    EXPECT_FALSE(view->OnIdleTick());  // set-up pending
    NewProject(50, 50);
    EXPECT_FALSE(view->OnIdleTick());  // the project's own 3D view: nothing moves
    Fake3D window;
    view->Set3DWindow(&window);
    wxMilliSleep(35);
    EXPECT_FALSE(view->OnIdleTick());
    EXPECT_EQ(window.ticks, 1);
    window.key = true;
    EXPECT_TRUE(view->OnIdleTick());
    window.key = false;
    window.sky = true;
    wxMilliSleep(35);
    EXPECT_TRUE(view->OnIdleTick());
    EXPECT_TRUE(window.lastAnimate);
    {
        ui::ModalScope modal;
        const int ticks = window.ticks;
        wxMilliSleep(35);
        EXPECT_FALSE(view->OnIdleTick());
        EXPECT_EQ(window.ticks, ticks);
    }
    view->Set3DWindow(nullptr);
}

std::uint32_t g_fakeTick = 0;
std::uint32_t FakeTick() { return g_fakeTick; }

// Half an hour after the last one the idle tick saves the project to its file, without a
// question; not a moment earlier.
TEST_F(PlanView, TheIdleTickSavesTheProjectEveryHalfHour) {
    NewProject(50, 50);
    testing_support::TempDir dir;
    const fsys::Path file = dir / "ogród.vdl";
    doc->SetPathName(wxString::FromUTF8(file.string()));
    doc->AddLabel("Staw", 1, 1);
    // The first tick starts the clock at the latest; long after it the save is due.
    g_fakeTick = CIdleScheduler::Now();
    CIdleScheduler::SetClock(&FakeTick);
    view->OnIdleTick();
    g_fakeTick += 2 * CIdleScheduler::kAutoSaveMs;
    view->OnIdleTick();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(testing_support::ReadAll(file).find("Staw"), std::string::npos);
    EXPECT_FALSE(doc->IsModified());
    // The next one waits its own half hour.
    std::filesystem::remove(file);
    g_fakeTick += CIdleScheduler::kAutoSaveMs - 1;
    view->OnIdleTick();
    EXPECT_FALSE(std::filesystem::exists(file));
    g_fakeTick += 1;
    view->OnIdleTick();
    EXPECT_TRUE(std::filesystem::exists(file));
    CIdleScheduler::SetClock(nullptr);
}

TEST_F(PlanView, TheOverlayIsDrawnOverTheKeptPlan) {
    NewProject(50, 50);
    const wxImage before = Paint();
    CPlanOverlay& overlay = view->GetOverlay();
    overlay.AddRectangle(wxRect(100, 100, 40, 30), wxPen(*wxRED, 1));
    overlay.AddMarker(wxPoint(300, 200), CPlanOverlay::MarkerShape::Square, 5, wxPen(*wxBLUE, 1));
    EXPECT_TRUE(overlay.GetBounds().Contains(wxPoint(305, 205)));
    view->UpdateOverlay();
    view->Update();
    Pump(4);
    // The kept plan is not touched by the overlay.
    const wxImage after = view->GetComposedPlan().ConvertToImage();
    EXPECT_EQ(At(after, wxPoint(100, 110)), At(before, wxPoint(100, 110)));

    // What the paint lays on top of it.
    wxBitmap bitmap(view->GetComposedPlan());
    {
        wxMemoryDC dc(bitmap);
        overlay.Draw(dc);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    EXPECT_TRUE(Near(At(drawn, wxPoint(100, 115)), *wxRED, 40));
    EXPECT_TRUE(Near(At(drawn, wxPoint(295, 200)), *wxBLUE, 40));
    overlay.Clear();
}

TEST_F(PlanView, GuideAndDimensionLinesAreDrawnInThePlanAndKeptInTheProjectFile) {
    NewProject(50, 50);
    CPlanAids& aids = view->m_planAids;
    aids.SetGuideLineCount(1);
    aids.AddGuideLinePoint(0, 10, 25, kHorizontalGuideLine);
    aids.AddGuideLinePoint(0, 20, 25, kHorizontalGuideLine);
    aids.SetDimensionLineCount(1);
    aids.AddDimensionLinePoint(0, 5, 10, kDimensionLine);
    aids.AddDimensionLinePoint(0, 30, 10, kDimensionLine);
    const wxImage plan = Paint();
    // The guide line runs across the whole plot, far beyond its two points.
    for (float x : {1.0f, 45.0f}) EXPECT_GT(DarkPixels(plan, wxRect(Client(x, 25) - wxPoint(0, 1), wxSize(1, 3))), 0) << x;
    EXPECT_GT(DarkPixels(plan, wxRect(Client(17, 10) - wxPoint(0, 1), wxSize(1, 3))), 0);
    EXPECT_EQ(DarkPixels(plan, wxRect(Client(40, 10) - wxPoint(0, 1), wxSize(1, 3))), 0);

    // The project file writes what the view holds.
    projectfile::Lines lines;
    SavePlanLines(PlanLineList::Dimension, lines);
    SavePlanLines(PlanLineList::Guide, lines);
    EXPECT_EQ(lines, (projectfile::Lines{"1", "5.000000 10.000000 26", "30.000000 10.000000 26", "1",
                                         "10.000000 25.000000 24", "20.000000 25.000000 24"}));
}

// The background line of a project read and set up: a picture it names is loaded (Polish
// letters and all) and shown; without one the scale stays as the file or a fresh project gave
// it. Saving the project writes the line back as it was read.
TEST_F(PlanView, TheBackgroundLineOfAProjectIsKeptThroughItsSetUp) {
    testing_support::TempDir dir;
    const std::filesystem::path folder = dir.Path() / "Tekstury" / "eigene";
    std::filesystem::create_directories(folder);
    wxImage picture(40, 20);
    picture.SetRGB(wxRect(0, 0, 40, 20), 10, 20, 200);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8((folder / "mój ogród.bmp").string()), wxBITMAP_TYPE_BMP));
    const wxString oldTextures = g_strTexturesFolder;
    g_strTexturesFolder = wxString::FromUTF8((dir.Path() / "Tekstury").string());
    doc->SetPlanView(view);
    const auto save = [this] {
        projectfile::ProjectArchive ar;
        ar.storing = true;
        doc->Serialize(ar);
        return text::LineReader::SplitLines(ar.bytes);
    };

    NewProject(50, 50);
    EXPECT_FLOAT_EQ(doc->m_fBackgroundScale, 1.0f);
    const projectfile::Lines fresh = save();
    ASSERT_GT(fresh.size(), 3u);
    EXPECT_EQ(fresh[2], "1.000000 ");

    struct Case {
        const char* line;  // the background line of the file, UTF-8 here
        bool loaded;
        int shown;
    };
    const Case cases[] = {
        {"0.750000 ", false, 0},
        {"1.500000 mój ogród.bmp", true, 1},
        {"2.000000 brak.bmp", false, 1},  // the last project's picture does not stay
        {"1.500000 mój ogród.bmp", true, 1},
        {"0.750000 ", false, 0},  // nor here
        {"0.000000 ", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ui::MessageCapture messages;
        projectfile::Lines lines = fresh;
        lines[2] = text::ToCp1250(wxString::FromUTF8(c.line));
        text::LineWriter writer;
        for (const std::string& line : lines) writer.WriteLine(line);
        projectfile::ProjectArchive ar;
        ar.bytes = writer.Take();
        ASSERT_TRUE(doc->Serialize(ar));
        RunSetUp();
        ASSERT_FALSE(view->IsSetupPending());
        EXPECT_EQ(view->HasBackgroundPicture(), c.loaded);
        EXPECT_EQ(view->m_nBackgroundShown, c.shown);
        EXPECT_EQ(messages.Calls().size(), std::string(c.line).find("brak") != std::string::npos ? 1u : 0u);
        const projectfile::Lines saved = save();
        ASSERT_GT(saved.size(), 3u);
        EXPECT_EQ(saved[2], lines[2]);
    }
    doc->SetPlanView(nullptr);
    g_strTexturesFolder = oldTextures;
}

}  // namespace

namespace {

TEST_F(PlanView, EachToolHasItsCursor) {
    const wxCursor& select = view->GetToolCursor(0);
    ASSERT_TRUE(select.IsOk());
    for (int tool : {1, 2, 6, 11, 13}) {
        EXPECT_TRUE(view->GetToolCursor(tool).IsOk()) << tool;
        EXPECT_FALSE(view->GetToolCursor(tool).IsSameAs(select)) << tool;
    }
    EXPECT_TRUE(view->GetToolCursor(2).IsSameAs(view->GetToolCursor(13)));  // the cross
    EXPECT_TRUE(view->GetToolCursor(3).IsSameAs(view->GetToolCursor(8)));   // drawing and placing
    EXPECT_TRUE(view->GetToolCursor(14).IsSameAs(select));
}

}  // namespace
