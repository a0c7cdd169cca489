// Whether the toolkit's windowing side is up. Logic that only decorates the user interface
// (a wait cursor, screen pens) checks it, so the same code runs in headless tests.
#pragma once

namespace ui {

bool GuiRunning();
// A modal loop runs: a message box, a popup menu (both counted by ModalScope) or a modal
// dialog. Idle work waits meanwhile.
bool InModalLoop();

}  // namespace ui
