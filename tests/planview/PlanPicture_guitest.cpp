// The kept picture of the plan: the recorder tells drawings apart by every call and state that
// changes their pixels, and the running program's plan of 5,000 plants painted from the kept
// picture is, pixel for pixel, the plan painted straight, also after a plant is dragged, the
// plan zoomed, scrolled, or its labels hidden.
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CPlanLabel.h"
#include "elements/CPlanObject.h"
#include "planview/CDrawingRecorder.h"
#include "planview/CLabelTextDlg.h"
#include "planview/CPlanPictureCache.h"
#include "planview/CPlantRowDlg.h"
#include "planview/CToolPalette.h"
#include "planview/PlanSelection.h"
#include "platform/ui/MessageBox.h"
#include "../support/DialogAnswer.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using testing_support::Pump;

bool SamePixels(const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), 3 * static_cast<size_t>(a.GetWidth()) * a.GetHeight()) == 0;
}

// A little drawing of every kind the plan makes; `change` alters one thing in it.
void Drawing(wxDC& dc, const std::function<void(wxDC&)>& change = {}) {
    dc.SetPen(wxPen(wxColour(0, 127, 0), 1));
    dc.SetBrush(wxBrush(wxColour(0, 160, 0), wxBRUSHSTYLE_CROSSDIAG_HATCH));
    if (change) change(dc);
    dc.DrawEllipse(10, 10, 30, 30);
    const wxPoint outline[] = {{50, 50}, {80, 50}, {65, 75}};
    dc.DrawPolygon(3, outline);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText("Róża", 5, 60);
}

CDrawingRecord Record(wxDC& reference, const std::function<void(wxDC&)>& change = {}) {
    CDrawingRecorder recorder(reference);
    Drawing(recorder, change);
    EXPECT_TRUE(recorder.IsRepeatable());
    return recorder.GetRecord();
}

TEST(DrawingRecorder, TellsApartWhatChangesThePixels) {
    wxBitmap target(100, 100, 24);
    wxMemoryDC dc(target);
    const CDrawingRecord plain = Record(dc);
    EXPECT_EQ(Record(dc), plain);
    wxImage dots(4, 4);
    dots.SetRGB(wxRect(0, 0, 4, 4), 200, 10, 10);
    const wxBitmap red(dots);
    dots.SetRGB(1, 2, 200, 10, 11);
    const wxBitmap nearlyRed(dots);
    const struct {
        const char* what;
        std::function<void(wxDC&)> change;
    } changes[] = {
        {"pen colour", [](wxDC& d) { d.SetPen(wxPen(wxColour(0, 128, 0), 1)); }},
        {"pen width", [](wxDC& d) { d.SetPen(wxPen(wxColour(0, 127, 0), 2)); }},
        {"hatch", [](wxDC& d) { d.SetBrush(wxBrush(wxColour(0, 160, 0), wxBRUSHSTYLE_BDIAGONAL_HATCH)); }},
        {"font", [](wxDC& d) { d.SetFont(wxFont(wxFontInfo(14).Bold())); }},
        {"text mode", [](wxDC& d) { d.SetBackgroundMode(wxBRUSHSTYLE_SOLID); }},
        {"origin", [](wxDC& d) { d.SetDeviceOrigin(1, 0); }},
        {"clipping", [](wxDC& d) { d.SetClippingRegion(0, 0, 50, 50); }},
        {"a shape more", [](wxDC& d) { d.DrawLine(0, 0, 1, 1); }},
        {"a picture", [&](wxDC& d) { d.DrawBitmap(red, 3, 3); }},
    };
    std::vector<CDrawingRecord> records;
    for (const auto& c : changes) {
        records.push_back(Record(dc, c.change));
        EXPECT_NE(records.back(), plain) << c.what;
    }
    // A picture is told by its pixels: one pixel off is another drawing.
    EXPECT_EQ(Record(dc, [&](wxDC& d) { d.DrawBitmap(wxBitmap(red), 3, 3); }), records.back());
    EXPECT_NE(Record(dc, [&](wxDC& d) { d.DrawBitmap(nearlyRed, 3, 3); }), records.back());

    // A copy from another surface is not described by the record.
    CDrawingRecorder copying(dc);
    wxBitmap other(10, 10, 24);
    wxMemoryDC source(other);
    copying.Blit(0, 0, 10, 10, &source, 0, 0);
    EXPECT_FALSE(copying.IsRepeatable());
}


int PixelsOf(const wxImage& image, const wxColour& colour) {
    int n = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        n += p[0] == colour.Red() && p[1] == colour.Green() && p[2] == colour.Blue();
    return n;
}

// Calls of every kind whose pixels reach past their shapes: hatched circles, thick mitered
// corners and caps, arcs, texts straight and turned, a picture, and a clipping of its own set
// and let go.
void Shapes(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(0, 127, 0), 1));
    dc.SetBrush(wxBrush(wxColour(0, 160, 0), wxBRUSHSTYLE_CROSSDIAG_HATCH));
    for (int i = 0; i < 30; ++i) dc.DrawEllipse(9 * i % 130, 13 * i % 110, 15 + i, 15 + i);
    wxPen thick(wxColour(120, 60, 0), 7);
    thick.SetJoin(wxJOIN_MITER);
    thick.SetCap(wxCAP_PROJECTING);
    dc.SetPen(thick);
    const wxPoint sharp[] = {{20, 120}, {60, 128}, {20, 136}};
    dc.DrawLines(3, sharp);
    dc.DrawLine(100, 20, 140, 60);
    dc.SetBrush(wxBrush(wxColour(200, 200, 0)));
    dc.DrawPolygon(3, sharp, 60, -30);
    dc.DrawArc(150, 100, 110, 100, 130, 100);
    dc.DrawEllipticArc(20, 20, 50, 30, 30, 200);
    dc.DrawRoundedRectangle(70, 130, 40, 20, 6);
    dc.SetClippingRegion(40, 40, 60, 50);
    dc.SetBrush(wxBrush(wxColour(0, 0, 200), wxBRUSHSTYLE_BDIAGONAL_HATCH));
    dc.DrawEllipse(30, 30, 80, 80);
    dc.DestroyClippingRegion();
    dc.SetFont(wxFont(wxFontInfo(13).Bold()));
    dc.SetTextForeground(wxColour(90, 0, 90));
    dc.DrawText("Żółw fik", 50, 95);
    dc.DrawRotatedText("Świerk", 120, 150, 35);
    wxImage dots(9, 7);
    dots.SetRGB(wxRect(0, 0, 9, 7), 200, 10, 10);
    dc.DrawBitmap(wxBitmap(dots), 133, 7);
}

wxImage Picture(const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(170, 170, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetDeviceOrigin(-13, -7);  // as the plan's picture of a scrolled view
    draw(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

TEST(DrawingRecorder, TheCallsMeetingARectangleMakeItsPixelsAsTheWholeDrawingDoes) {
    const wxImage whole = Picture(Shapes);
    for (int y = 0; y < 170; y += 23)
        for (int x = 0; x < 170; x += 31) {
            const wxRect within(x, y, 31, 23);
            const wxImage part = Picture([&](wxDC& dc) {
                CDrawingRecorder recorder(dc, true, nullptr, within);
                Shapes(recorder);
            });
            const wxRect inside = within.Intersect(wxRect(whole.GetSize()));
            EXPECT_TRUE(SamePixels(whole.GetSubImage(inside), part.GetSubImage(inside))) << x << ", " << y;
        }
}

TEST(DrawingRecord, ChangesLieWhereTheCallsBetweenTheSameBeginningAndEndDraw) {
    wxBitmap target(200, 200, 24);
    wxMemoryDC dc(target);
    dc.SetPen(*wxBLACK_PEN);
    // Three circles 40 pixels wide at 10, 80 and 150; `draw` changes the middle one.
    const auto record = [&](const std::function<void(wxDC&)>& middle) {
        CDrawingRecorder recorder(dc);
        recorder.DrawEllipse(10, 10, 40, 40);
        middle(recorder);
        recorder.DrawEllipse(150, 150, 40, 40);
        return recorder.GetRecord();
    };
    const CDrawingRecord plain = record([](wxDC& d) { d.DrawEllipse(80, 80, 40, 40); });
    const wxRect first(10, 10, 40, 40), middle(80, 80, 40, 40), last(150, 150, 40, 40);
    const struct {
        const char* what;
        std::function<void(wxDC&)> middle;
        wxRect within;  // the change covers this ...
    } cases[] = {
        {"moved", [](wxDC& d) { d.DrawEllipse(85, 80, 40, 40); }, wxRect(80, 80, 45, 40)},
        {"another pen", [](wxDC& d) {
             d.SetPen(*wxRED_PEN);
             d.DrawEllipse(80, 80, 40, 40);
             d.SetPen(*wxBLACK_PEN);
         }, middle},
        {"one more", [](wxDC& d) {
             d.DrawEllipse(80, 80, 40, 40);
             d.DrawLine(90, 90, 100, 95);
         }, wxRect(90, 90, 10, 5)},
        {"left out", [](wxDC&) {}, middle},
    };
    for (const auto& c : cases) {
        const wxRect changed = plain.ChangedArea(record(c.middle));
        EXPECT_TRUE(changed.Contains(c.within)) << c.what;
        EXPECT_FALSE(changed.Intersects(first)) << c.what;  // ... and no more than the pen's reach
        EXPECT_LT(changed.width, c.within.width + 12) << c.what;
    }
    EXPECT_TRUE(plain.ChangedArea(record([](wxDC& d) { d.DrawEllipse(80, 80, 40, 40); })).IsEmpty());
}

class PlanPicture : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        if (HasFatalFailure()) return;
        frame->SetSize(0, 0, 1280, 900);
        Pump(50);
        ASSERT_GT(g_plantCatalog.m_nCount, 0);
        // 5,000 plants of every species in turn over the left part of the plot, one apart on
        // the right for the drag, and a label.
        const float w = doc->m_fPlotWidth, l = doc->m_fPlotLength;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-w / 2, w / 8), z(-l / 2, l / 2);
        for (int i = 0; i < 5000; ++i) {
            PlantRecord record;
            ASSERT_TRUE(g_plantCatalog.ReadRecordAt(i % g_plantCatalog.m_nCount, record));
            doc->m_elements.AddTail(testing_support::NewPlant(record, x(random), z(random), 20 + i % 80));
        }
        PlantRecord record;
        ASSERT_TRUE(g_plantCatalog.ReadRecordAt(0, record));
        apart = testing_support::NewPlant(record, w * 0.35f, 0, 100);
        doc->m_elements.AddTail(apart);
        doc->AddLabel("Warzywnik", w * 0.35f, l * 0.3f);
    }

    // The plan as the next paint composes it, and whether that paint copied the kept picture.
    wxImage Paint(bool& copied) {
        view->Refresh();
        view->Update();
        Pump(4);
        copied = view->GetPlanPicture().LastDrawWasCopy();
        return view->GetComposedPlan().ConvertToImage();
    }
    // Painted from the kept picture (drawn again first where it is out of date: only where
    // the change lies, or whole), checked against the plan painted straight; the change shows.
    enum class Redraw { whole, partial, either };
    void ExpectKeptPictureIsThePlan(const char* after, Redraw redraw = Redraw::whole) {
        SCOPED_TRACE(after);
        Pump(4);
        bool copied = false;
        const wxImage first = Paint(copied);
        const bool partial = view->GetPlanPicture().LastDrawWasPartial();
        if (redraw != Redraw::either) EXPECT_EQ(partial, redraw == Redraw::partial);
        if (partial) {
            const wxRect& change = view->GetPlanPicture().GetLastChange();
            EXPECT_LT(change.width * change.height, first.GetWidth() * first.GetHeight() / 2);
        }
        const wxImage kept = Paint(copied);
        EXPECT_TRUE(copied);
        view->GetPlanPicture().SetEnabled(false);
        const wxImage straight = Paint(copied);
        view->GetPlanPicture().SetEnabled(true);
        EXPECT_GT(PixelsOf(straight, *wxWHITE), 0);
        EXPECT_LT(PixelsOf(straight, *wxWHITE), straight.GetWidth() * straight.GetHeight() * 9 / 10);
        EXPECT_TRUE(SamePixels(first, straight));
        EXPECT_TRUE(SamePixels(kept, straight));
        EXPECT_FALSE(SamePixels(straight, last)) << "the change does not show";
        last = straight;
    }
    wxPoint Client(float x, float z) const {
        return view->MetresToClient(doc->m_fPlotWidth / 2 + x, doc->m_fPlotLength / 2 + z);
    }

    // The elements the plan draws (a deleted one stays in the list for its undo step).
    int Active() const {
        int n = 0;
        for (int i = 0; i < doc->m_elements.GetCount(); ++i) n += doc->m_elements.GetAt(i)->m_bActive;
        return n;
    }

    CPlanObject* apart = nullptr;
    wxImage last;
};

TEST_F(PlanPicture, KeptPictureEqualsTheStraightPaintAfterEachChange) {
    ExpectKeptPictureIsThePlan("the plants added");

    // A drag of the select tool moves the plant apart (it is selected and drawn highlighted).
    const wxPoint from = Client(apart->GetPosition().x, apart->GetPosition().z);
    const float before = apart->GetPosition().x;
    view->OnLButtonDown(0, from.x, from.y);
    view->OnMouseMove(plansel::kLeftButton, from.x + 20, from.y + 10);
    view->OnMouseMove(plansel::kLeftButton, from.x + 40, from.y + 20);
    view->OnLButtonUp(0, from.x + 40, from.y + 20);
    ASSERT_GT(apart->GetPosition().x, before);
    ExpectKeptPictureIsThePlan("a plant dragged", Redraw::either);

    // A move with no repaint asked for: an uncovered window shows the plan the last paint
    // composed, and the next paint sees the move.
    apart->SetPosition(apart->GetPosition().x, apart->GetPosition().z + 2);
    ExpectKeptPictureIsThePlan("a plant moved in the document", Redraw::either);

    // A click beside the plants takes the selection away, a click on the plant selects it.
    const float w = doc->m_fPlotWidth, l = doc->m_fPlotLength;
    const auto click = [&](wxPoint p) {
        view->OnMouseMove(0, p.x, p.y);
        view->OnLButtonDown(plansel::kLeftButton, p.x, p.y);
        view->OnLButtonUp(0, p.x, p.y);
    };
    ASSERT_TRUE(apart->IsSelected());
    click(Client(w * 0.2f, -l * 0.4f));
    ASSERT_FALSE(apart->IsSelected());
    ExpectKeptPictureIsThePlan("deselected", Redraw::either);
    click(Client(apart->GetPosition().x, apart->GetPosition().z));
    ASSERT_TRUE(apart->IsSelected());
    ExpectKeptPictureIsThePlan("selected", Redraw::either);
    click(Client(w * 0.2f, -l * 0.4f));

    // A plant set beside it with the single-plant tool of the palette.
    const int count = Active();
    wxTEST_DIALOG(view->GetToolPalette()->Click(CToolPalette::kSinglePlants),
                  testing_support::Answer<CPlantRowDlg>([](CPlantRowDlg* d) {
                      d->SelectCataloguePosition(0);
                      d->OnSelchangePlantByFirstName();
                      d->TransferDataFromWindow();
                      return wxID_OK;
                  }));
    click(Client(apart->GetPosition().x + 1.5f, apart->GetPosition().z));
    view->EndTool();
    ASSERT_EQ(Active(), count + 1);
    CPlanElement* added = doc->m_elements.GetAt(doc->m_elements.GetCount() - 1);
    added->Select(false);
    ExpectKeptPictureIsThePlan("a plant added", Redraw::either);

    // The order of the two: the one brought to the front changes places with the other only;
    // one sent to the back goes before all 5,000, whose drawing follows it.
    view->BringToFront(*apart);
    ExpectKeptPictureIsThePlan("brought to the front", Redraw::either);
    view->SendToBack(*added);
    ExpectKeptPictureIsThePlan("sent to the back", Redraw::whole);

    // Deleted as the Del key deletes the selection, the question answered yes.
    ui::MessageCapture messages(wxYES);
    view->DeselectPlants();
    added->Select(true);
    view->OnObjectDeleteSelected();
    ASSERT_EQ(Active(), count);
    ExpectKeptPictureIsThePlan("a plant deleted", Redraw::whole);
    apart->Select(true);
    view->OnObjectDeleteSelected();
    apart = nullptr;
    ExpectKeptPictureIsThePlan("the last plant deleted", Redraw::either);

    CPlanLabel* label = doc->m_labels.GetAt(0);
    ASSERT_NE(label, nullptr);
    wxTEST_DIALOG(EXPECT_TRUE(view->EditLabel(label)),
                  testing_support::Answer<CLabelTextDlg>([](CLabelTextDlg* d) {
                      d->SetText("Warzywnik i sad");
                      return wxID_OK;
                  }));
    ExpectKeptPictureIsThePlan("a label edited", Redraw::either);

    view->ZoomInAt(Client(0, 0).x, Client(0, 0).y);
    ExpectKeptPictureIsThePlan("zoomed in");
    // An artefact to look at: the plan zoomed in, painted from the kept picture.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    view->GetComposedPlan().ConvertToImage().SaveFile(HORTIVO_BINARY_DIR "/plan-picture.png", wxBITMAP_TYPE_PNG);
    view->Scroll(view->GetViewStart() + wxPoint(60, 40));
    ExpectKeptPictureIsThePlan("scrolled");
    view->ShowLabels(false);
    ExpectKeptPictureIsThePlan("labels hidden", Redraw::either);
    view->OnViewZoomOut();
    ExpectKeptPictureIsThePlan("zoomed out");
}

}  // namespace
