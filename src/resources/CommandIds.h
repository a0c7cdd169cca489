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
};

}  // namespace ids
