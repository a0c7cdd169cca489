// Whether the closing-screen program starts when the program ends.
#pragma once

#include <cstdint>
#include <optional>

// Only for a machine-wide ShowOutro of 1, and never from a second start.
bool WantsClosingScreen(std::optional<std::uint32_t> showOutro, bool anotherInstance);
