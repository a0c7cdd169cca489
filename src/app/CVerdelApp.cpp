#include "app/CVerdelApp.h"

#include "app/CMainFrame.h"

wxIMPLEMENT_APP_NO_MAIN(CVerdelApp);

bool CVerdelApp::OnInit() {
    if (!wxApp::OnInit()) return false;
    m_pMainFrame = new CMainFrame();
    m_pMainFrame->Maximize(true);
    m_pMainFrame->Show(true);
    SetTopWindow(m_pMainFrame);
    return true;
}

int CVerdelApp::OnExit() {
    m_pMainFrame = nullptr;
    return wxApp::OnExit();
}
