// Which of the tool palette's controls a user can use in which state of the plan: a rule of
// the palette's button update, kept apart so it can be read and tested as a table.
#pragma once

namespace palette {

struct PlanState {
    bool fullScreen3D = false;
    bool designMode = true;
    bool backgroundShown = false;
    bool backgroundLoaded = false;
    bool undoEmpty = true;
};

// False for a control the state greys; controls the rule does not name stay usable.
bool IsEnabled(int controlId, const PlanState& state);

}  // namespace palette
