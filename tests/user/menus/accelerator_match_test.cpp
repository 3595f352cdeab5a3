// Which keyboard messages an accelerator table turns into commands.
#include "platform/user/menus/accelerators.h"

#include <gtest/gtest.h>

namespace {

using namespace w16::res;
using w16::menus::HeldKeys;

// Each entry holds flags, a key and the command to send. VK_F4 stands in two entries, Alt for 105
// and Shift for 402, so the key alone can't decide a match. The last two entries lack
// kAccelVirtKey, so their key is compared as a character.
const AccelEntry kEntries[] = {
    {kAccelVirtKey | kAccelAlt, 'N', 101},
    {kAccelVirtKey | kAccelAlt, VK_F4, 105},
    {kAccelVirtKey | kAccelShift, VK_F5, 401},
    {kAccelVirtKey | kAccelShift, VK_F4, 402},
    {kAccelVirtKey | kAccelControl | kAccelShift, 'S', 7},
    {0, 'q', 8},
    {kAccelAlt, 'z', 9},
};
const AcceleratorTemplate kTable{kEntries};

// HeldKeys is filled in the order Shift, Ctrl, Alt. 'S' with {true, true, false} gives 7, while
// 'S' with {false, true, false} gives nothing, because a missing modifier rules a match out just
// as an extra one does.
TEST(AcceleratorMatch, ModifiersMustMatchExactly) {
    struct Case {
        const char* what;
        UINT message;
        WPARAM key;
        HeldKeys held;
        int expected;  // -1: no command
    } cases[] = {
        {"Alt+N", WM_SYSKEYDOWN, 'N', {false, false, true}, 101},
        {"Alt+F4", WM_SYSKEYDOWN, VK_F4, {false, false, true}, 105},
        {"Shift+F5", WM_KEYDOWN, VK_F5, {true, false, false}, 401},
        {"Shift+F4", WM_KEYDOWN, VK_F4, {true, false, false}, 402},
        {"Ctrl+Shift+S", WM_KEYDOWN, 'S', {true, true, false}, 7},
        {"plain N", WM_KEYDOWN, 'N', {}, -1},
        {"Alt+Shift+N has a key too many", WM_SYSKEYDOWN, 'N', {true, false, true}, -1},
        {"F5 without Shift", WM_KEYDOWN, VK_F5, {}, -1},
        {"Ctrl+S lacks Shift", WM_KEYDOWN, 'S', {false, true, false}, -1},
        {"key up is no accelerator", WM_KEYUP, VK_F5, {true, false, false}, -1},
        {"a character entry", WM_CHAR, 'q', {}, 8},
        {"a character entry is case-sensitive", WM_CHAR, 'Q', {true, false, false}, -1},
        {"a virtual key never matches a character", WM_CHAR, 'N', {false, false, true}, -1},
        {"Alt character", WM_SYSCHAR, 'z', {false, false, true}, 9},
        {"Alt character needs WM_SYSCHAR", WM_CHAR, 'z', {}, -1},
    };
    for (const Case& c : cases) {
        // An empty result is turned into -1, which can't collide with a command because the
        // table's commands are all positive.
        auto command = w16::menus::matchAccelerator(kTable, c.message, c.key, c.held);
        EXPECT_EQ(command ? int(*command) : -1, c.expected) << c.what;
    }
}

} // namespace
