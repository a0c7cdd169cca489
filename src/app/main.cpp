#include "app/CVerdelApp.h"

wxIMPLEMENT_WXWIN_MAIN
