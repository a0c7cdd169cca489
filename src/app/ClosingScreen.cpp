/*
 * A missing setting counts as no, like any value but 1.
 */
#include "app/ClosingScreen.h"

bool WantsClosingScreen(std::optional<std::uint32_t> showOutro, bool anotherInstance) {
    return !anotherInstance && showOutro && *showOutro == 1;
}
