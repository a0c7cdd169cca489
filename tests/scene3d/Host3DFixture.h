// A stand-in main window for the 3D window tests: a plan area on the left, the tool pane on
// the right with the 3D control panel, and the 3D host floating at the tool pane's lower
// right, on a new 50 x 50 m project of the sample data.
#pragma once

#include "app/CToolView.h"
#include "app/CVerdelApp.h"
#include "document/CVerdelDoc.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DControlPanel.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/C3DPanelState.h"
#include "view3d/C3DWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace host_testing {

// Pumps the event loop until done() holds or the tries run out; 400 tries of 5 ms are about two
// seconds. A timeout is silent, so the caller has to check the condition again itself. done() is
// asked before each yield, so a condition that already holds costs nothing.
inline void WaitFor(const std::function<bool()>& done, int tries = 400) {
    for (int i = 0; i < tries && !done(); ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

// A device picture, row after row from y = 0, with red in bits 16 to 23, green in 8 to 15 and blue
// in 0 to 7. A default one is not Ok(). At() does no bounds check, so x and y must lie inside w
// and h.
struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    bool Ok() const { return w > 0 && px.size() == std::size_t(w) * h; }
    std::uint32_t At(int x, int y) const { return px[std::size_t(y) * w + x]; }
    static int R(std::uint32_t c) { return (c >> 16) & 0xFF; }
    static int G(std::uint32_t c) { return (c >> 8) & 0xFF; }
    static int B(std::uint32_t c) { return c & 0xFF; }
    // Mean brightness (r + g + b) of a band of rows.
    int Brightness(int y0, int y1) const {
        // Samples every second column. The channels are summed, so white gives 765; an empty band
        // gives 0 instead of dividing by zero.
        long sum = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; x += 2, ++n) sum += R(At(x, y)) + G(At(x, y)) + B(At(x, y));
        return n ? int(sum / n) : 0;
    }
    // Mean distance of a band's pixels from a grey.
    int DistanceFromGrey(int y0, int y1, int grey) const {
        // The three channel distances are added, not averaged: a pixel of 50, 45, 40 against grey
        // 45 counts 10.
        long sum = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; x += 2, ++n)
                sum += std::abs(R(At(x, y)) - grey) + std::abs(G(At(x, y)) - grey) + std::abs(B(At(x, y)) - grey);
        return n ? int(sum / n) : 0;
    }
    wxImage ToImage() const {
        wxImage image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.SetRGB(x, y, R(At(x, y)), G(At(x, y)), B(At(x, y)));
        return image;
    }
    int DifferentPixels(const Picture& other) const { return DifferentPixels(other, 0, h); }
    // Between rows y0 and y1 (the clouds drift with every frame, so sky rows differ anyway).
    int DifferentPixels(const Picture& other, int y0, int y1) const {
        // -1 marks pictures that cannot be compared, which no real count can be.
        if (!Ok() || other.px.size() != px.size()) return -1;
        int n = 0;
        for (std::size_t i = std::size_t(y0) * w; i < std::size_t(y1) * w; ++i) n += px[i] != other.px[i];
        return n;
    }
};

class Host3D : public ::testing::Test {
protected:
    static constexpr int kPaneWidth = 230;

    // The order matters: the globals are set before the document and windows that may read them,
    // and the host has its view and panel state before the panel is built on it. The host window
    // comes last, as it is placed from the tool pane's position on screen.
    void SetUp() override {
        ASSERT_TRUE(wxTheApp && &wxGetApp());
        const std::filesystem::path data = HORTIVO_SAMPLE_DATA;
        g_strAppFolder = wxString::FromUTF8(data.string());
        g_strTexturesFolder = wxString::FromUTF8((data / "Tekstury").string());
        g_cameraSet.SetDefaults();
        g_bTexturedTerrain = true;
        g_bDayNightOn = false;
        // These settings are process-wide, so each test starts by setting them anew, whatever the
        // test before it left behind.
        g_nFogGrey = 235;
        g_nFogVisibility = 40;
        g_fFieldOfView = 1.0f;
        g_nLightLevel = 40;
        doc = std::make_unique<CVerdelDoc>();
        doc->OnNewDocument();
        doc->ResetPlan();
        host = std::make_unique<C3DHostDlg>();

        frame = new wxFrame(nullptr, wxID_ANY, "Hortivo", wxPoint(0, 0), wxSize(1000, 720));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        plan = new wxWindow(frame, wxID_ANY);
        plan->SetBackgroundColour(*wxWHITE);
        toolView = new CToolView(frame);
        toolView->SetMinSize(wxSize(kPaneWidth, -1));
        sizer->Add(plan, 1, wxEXPAND);
        sizer->Add(toolView, 0, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        WaitFor([&] { return toolView->IsShownOnScreen(); });
        host->SetView(plan, doc.get(), [] { return true; });
        host->SetPanelState(&panelState);
        // The first builder keeps the panel it makes in the fixture. It stays null if the builder
        // has not run, which is why tests check panel before using it.
        toolView->InitPanels(
            [this](wxWindow* parent) {
                panel = new C3DControlPanel(parent, panelState);
                panel->Set3DHost(host.get());
                panel->SetOwner(doc.get(), {});
                return panel;
            },
            [](wxWindow* parent) { return Filler(parent, 260); }, [](wxWindow* parent) { return Filler(parent, 90); },
            nullptr);
        host->Create(frame, C3DHostDlg::PlaceAtLowerRight(*toolView));
        // Nothing is asserted here: a test that needs the view running checks Running() itself.
        WaitFor([&] { return host->Get3DWindow() && host->Get3DWindow()->IsRunning(); });
    }

    // Runs even when SetUp stopped early, hence the null check. Destroying a top-level window is
    // deferred until idle time, so one idle pass comes before the host and document objects are
    // released.
    void TearDown() override {
        if (!frame) return;
        host->DestroyWindow();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        host.reset();
        doc.reset();
        g_fFieldOfView = 1.0f;
        g_bTexturedTerrain = true;
        g_bDayNightOn = false;
    }

    static wxWindow* Filler(wxWindow* parent, int height) {
        auto* filler = new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, height));
        filler->SetMinSize(wxSize(-1, height));
        filler->SetBackgroundColour(wxColour(220, 224, 230));
        return filler;
    }

    bool Running() const { return host->Get3DWindow() && host->Get3DWindow()->IsRunning(); }
    // Draws one frame and reads it back. An empty picture stands for no view, a failed render or a
    // pixel count that does not match the device's size, so callers test Ok().
    Picture Draw() {
        C3DWindow* view = host->Get3DWindow();
        if (!view || view->Render(0.0f) != D3DRM_OK) return {};
        const rm::DevicePtr& device = view->Manager().GetDevice();
        Picture p{device->ReadPixels(), device->GetWidth(), device->GetHeight()};
        if (!p.Ok()) p.w = p.h = 0;
        return p;
    }

    // Sends the command event straight to the control's handler, so its effects are there on
    // return. The control's own state is not touched: a check box needs SetValue first.
    void Click(wxWindow* control, wxEventType type) {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        event.SetInt(1);
        control->GetEventHandler()->ProcessEvent(event);
    }

    C3DPanelState panelState;
    std::unique_ptr<CVerdelDoc> doc;
    std::unique_ptr<C3DHostDlg> host;
    // The windows are raw pointers because wx parents own their children; destroying the frame
    // takes the others along.
    wxFrame* frame = nullptr;
    wxWindow* plan = nullptr;
    CToolView* toolView = nullptr;
    C3DControlPanel* panel = nullptr;
    ui::MessageCapture messages;
};

}  // namespace host_testing
