// The load progress bar while a VRML model is read: it spans the file and is painted as
// the reader moves on, before the program gets back to its event loop.
#include "scene3d/CVrmlReader.h"

#include "../support/TestSupport.h"
#include "controls/CPercentProgressCtrl.h"
#include "document/LoadProgress.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <filesystem>
#include <string>

namespace {

TEST(VrmlProgress, TheBarFollowsTheReaderThroughTheFile) {
    std::string model = "#VRML V2.0 utf8\n";
    for (int i = 0; i < 400; ++i)
        model += "Shape\n{\nIndexedFaceSet\n{coord\nCoordinate\n{point\n[\n0 0 0, 1 0 0, 0 1 0\n]\n}\n"
                 "coordIndex\n[0 1 2 -1]\n}\n}\n";
    testing_support::TempDir dir;
    const std::filesystem::path file = dir.Write("many.wrl", model);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "progress", wxDefaultPosition, wxSize(320, 80));
    auto* bar = new CPercentProgressCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 24));
    frame->Show();
    testing_support::Pump(100);
    const int paintsBefore = bar->GetPaintCount();

    g_pLoadProgress = bar;
    CVrmlReader reader;
    ASSERT_TRUE(reader.ReadFile(wxString::FromUTF8(file.string())));
    EXPECT_EQ(reader.Shapes().size(), 400u);
    EXPECT_EQ(bar->GetPos(), static_cast<int>(model.size()));
    EXPECT_EQ(g_nLoadProgressTotal, static_cast<long>(model.size()));
    EXPECT_GT(bar->GetPaintCount(), paintsBefore + 10);  // painted on the way, not only at the end

    ClearLoadProgress();
    frame->Destroy();
    testing_support::Pump(50);
}

}  // namespace
