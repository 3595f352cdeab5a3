// Accelerator matching: which command of a table a keyboard message stands for.
// TranslateAccelerator (accelerators.cpp) turns a match into WM_COMMAND or WM_SYSCOMMAND.
#pragma once

#include "platform/user/resources/resource_data.h"
#include "user.h"

#include <optional>

namespace w16::menus {

struct HeldKeys {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// Virtual-key entries match WM_KEYDOWN and WM_SYSKEYDOWN with exactly their Shift,
// Control and Alt; character entries match WM_CHAR, or WM_SYSCHAR when marked Alt.
std::optional<WORD> matchAccelerator(const res::AcceleratorTemplate& table, UINT message, WPARAM key, HeldKeys held);

} // namespace w16::menus
