// Command and control ids, with the numbers the program has always used. Menus, toolbars,
// accelerators and dialogs all take them from here.
#pragma once

namespace ids {

enum Command : int {
    // File menu
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57606,
    ID_FILE_PRINT_DIRECT = 57607,
    ID_FILE_MRU_FILE1 = 57616,
    ID_APP_EXIT = 57665,
    ID_APP_ABOUT = 57664,

    // Paths dialog, progress host and the season dial's faces
    IDD_PROGRESS_HOST = 238,
    IDD_PATHS = 258,
    IDB_SEASON_SPRING = 302,
    IDB_SEASON_SUMMER = 303,
    IDB_SEASON_AUTUMN = 304,
    IDB_SEASON_WINTER = 305,
    IDC_PATH_TEXTURES = 1031,
    IDC_PATH_APP = 1133,
    IDC_PATH_PREVIEWS = 1134,
    IDC_BROWSE_APP = 1138,
    IDC_BROWSE_PREVIEWS = 1139,
    IDC_BROWSE_TEXTURES = 1140,
    IDC_PATH_OBJECTS = 1141,
    IDC_BROWSE_OBJECTS = 1142,
    IDC_SHOW_OUTRO = 1143,
    IDC_BROWSE_IMPORT = 1144,
    IDC_PATH_IMPORT = 1241,
    AFX_IDS_IDLEMESSAGE = 57345,
};

}  // namespace ids
