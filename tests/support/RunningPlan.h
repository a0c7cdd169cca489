// A window test on the plan of the running program: the application started with its new
// project set up before a case begins, and closed after it without asking to save.
#pragma once

#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace testing_support {

class RunningPlan : public ::testing::Test {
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
