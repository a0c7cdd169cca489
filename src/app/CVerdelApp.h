// The application object.
#pragma once

#include <wx/app.h>

class CMainFrame;

class CVerdelApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }

private:
    CMainFrame* m_pMainFrame = nullptr;
};

wxDECLARE_APP(CVerdelApp);
