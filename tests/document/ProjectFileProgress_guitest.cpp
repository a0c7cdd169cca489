/*
 * Loads a full project with a real main window and checks that its elements are read under a
 * progress bar in the status bar, which is gone afterwards. Each reader call counts itself when
 * the global progress control has a parent, so the count must equal the file's three elements.
 * Saving must then give the same bytes.
 */
#include "ProjectFileFixture.h"

#include "controls/CPercentProgressCtrl.h"
#include "document/LoadProgress.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

namespace projectfile_test {
namespace {

int g_blocksWithProgress = 0;

void ReadUnderProgress(ElementBlock& block) {
    if (g_pLoadProgress && g_pLoadProgress->GetParent()) ++g_blocksWithProgress;
    ReadRawBlock(block);
}

int ProgressBarsIn(wxWindow* window) {
    int count = 0;
    for (wxWindow* child : window->GetChildren()) count += dynamic_cast<CPercentProgressCtrl*>(child) ? 1 : 0;
    return count;
}

TEST_F(ProjectFileTest, ElementsLoadUnderAProgressBarInTheStatusBar) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Hortivo");
    wxStatusBar* status = frame->CreateStatusBar();
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    for (int kind = 1; kind <= 5; ++kind) RegisterElementReader(kind, &ReadUnderProgress);
    g_blocksWithProgress = 0;

    ASSERT_TRUE(Load(Fixture("full_v3.vdl")));
    EXPECT_EQ(g_blocksWithProgress, 3);
    EXPECT_EQ(g_pLoadProgress, nullptr);
    EXPECT_EQ(g_nLoadProgressTotal, 0);
    wxYield();
    EXPECT_EQ(ProgressBarsIn(status), 0);
    // Saving with the window shows its bar for the moment it takes and writes the same file.
    EXPECT_EQ(Save(), Fixture("full_v3.vdl"));

    wxTheApp->SetTopWindow(nullptr);
    // Destroy on a frame deletes it later, from the event loop, hence the yield.
    frame->Destroy();
    wxYield();
}

}  // namespace
}  // namespace projectfile_test
