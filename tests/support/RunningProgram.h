// The program as a window test meets it: started as a user starts it, its new project set up
// (the 3D view built) before the case begins, and closed without questions after it.
#pragma once

#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace testing_support {

class RunningProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wxTheApp->CallOnInit());
        frame = wxGetApp().GetMainFrame();
        doc = wxGetApp().GetDocument();
        ASSERT_TRUE(frame && doc);
        view = frame->GetPlanView();
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < 500 && view->IsSetupPending(); ++i) Pump(10);
        Pump(50);
    }
    void TearDown() override {
        if (doc) doc->SetModifiedFlag(false);
        if (wxGetApp().GetMainFrame()) wxGetApp().GetMainFrame()->Close(true);
        Pump(50);
    }

    CMainFrame* frame = nullptr;
    CVerdelDoc* doc = nullptr;
    CVerdelView* view = nullptr;
};

}  // namespace testing_support
