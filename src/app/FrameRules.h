// The main frame's decisions that depend on nothing but numbers and flags.
#pragma once

#include <wx/string.h>

// Tool-pane width for `pixelsPerDialogUnit` (1.5 at the standard font gives 190): the plain
// scaling of 190 grows the pane only by nine tenths. Computed in single precision, as the
// constant 126.666664 is a single-precision value.
int ToolPaneWidth(float pixelsPerDialogUnit);

// Width of the plan column beside a tool pane of `toolWidth` in a splitter `clientWidth` wide,
// so the tool pane gets exactly its width; never below 50.
int PlanColumnWidth(int clientWidth, int toolWidth);

// What a hand-over from a second start does.
enum class HandOverAction { NewProject, OpenImportedObjects };
HandOverAction DecideHandOver(bool setupPending, const wxString& importFile);

// Zoom and show-all are grey while starting up and in full-screen 3D.
bool ZoomCommandsEnabled(bool startingUp, bool fullScreen3D);
