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
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_FILE_IMPORT = 32789,
    ID_FILE_PRINT = 32802,
    ID_FILE_PRINT_PREVIEW = 32803,

    // Edit menu
    ID_EDIT_UNDO = 57643,
    ID_EDIT_CLEAR = 57635,
    ID_EDIT_COPY = 57634,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_GROUP = 32808,
    ID_EDIT_UNGROUP = 32809,
    ID_EDIT_BITMAP = 32806,

    // View menu
    ID_VIEW_SHOW_ALL = 32771,
    ID_VIEW_ZOOM_IN = 32776,
    ID_VIEW_ZOOM_OUT = 32777,
    ID_VIEW_LABELS = 32804,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_3D_WINDOW = 32798,
    ID_VIEW_HARDWARE = 32796,
    ID_VIEW_TEXTURE_FILTERING = 32797,

    // Mode menu
    ID_MODE_HEIGHT_EDITOR = 32772,
    ID_MODE_DESIGN = 32773,
    ID_MODE_FULLSCREEN_3D = 32779,

    // Options menu
    ID_OPTIONS_ROTATE_H = 32790,
    ID_OPTIONS_MOVE_H = 32792,
    ID_OPTIONS_ROTATE_V = 32793,
    ID_OPTIONS_MOVE_V = 32794,
    ID_OPTIONS_PATHS = 32799,

    // Help menu and toolbar
    ID_HELP = 32788,
    ID_HOUSE_DESIGNER = 32812,
    ID_HELP_TUTORIAL = 32815,

    // Keyboard only
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
};

}  // namespace ids
