/*
 * Scans the table in order and returns the command of the first entry that fits the message, so an
 * earlier entry wins over a later duplicate; a message that is neither key-down nor character
 * matches nothing.
 */
#include "platform/user/menus/accelerators.h"

namespace w16::menus {

std::optional<WORD> matchAccelerator(const res::AcceleratorTemplate& table, UINT message, WPARAM key, HeldKeys held) {
    bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool character = message == WM_CHAR || message == WM_SYSCHAR;
    if (!keyDown && !character) return std::nullopt;
    for (const res::AccelEntry& entry : table.entries) {
        bool alt = (entry.flags & res::kAccelAlt) != 0;
        if (entry.flags & res::kAccelVirtKey) {
            if (keyDown && entry.key == key && alt == held.alt &&
                ((entry.flags & res::kAccelShift) != 0) == held.shift &&
                ((entry.flags & res::kAccelControl) != 0) == held.control)
                return entry.cmd;
        } else if (character && entry.key == key && alt == (message == WM_SYSCHAR)) {
            // Shift and Control are not compared, since the character code already reflects them.
            return entry.cmd;
        }
    }
    return std::nullopt;
}

} // namespace w16::menus
