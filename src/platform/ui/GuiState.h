// Whether the toolkit's windowing side is up. Logic that only decorates the user interface
// (a wait cursor, screen pens) checks it, so the same code runs in headless tests.
#pragma once

namespace ui {

bool GuiRunning();

}  // namespace ui
