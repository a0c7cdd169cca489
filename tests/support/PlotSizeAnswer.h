// Every window test that starts a new project meets the plan's plot-size question in the
// first paint. This answers it with the preset 50 x 50 m, so such a test never waits for a
// click; a test that wants another answer sets it with wxTEST_DIALOG, which comes first.
#pragma once

#include <wx/modalhook.h>

namespace testing_support {

class PlotSizeAnswer : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

}  // namespace testing_support
