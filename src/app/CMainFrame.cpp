#include "app/CMainFrame.h"

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("Hortivo - wersja 3.0"), wxDefaultPosition, wxSize(1024, 768)) {}
