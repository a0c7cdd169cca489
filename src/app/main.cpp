#include "app/CVerdelApp.h"

#include <wx/init.h>

// Made by the application's implementation macro in the program's library.
wxAppConsole* wxCreateApp();

int main(int argc, char** argv) {
    // Naming the creator links the application object in from the library.
    wxApp::SetInitializerFunction(wxCreateApp);
    return wxEntry(argc, argv);
}
