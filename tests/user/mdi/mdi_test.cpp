// The demo's MDI children: activation, cascade, tile, icons and their titles, restoring,
// the rebuilt system menu, closing and the client's scroll bars.
#include "tests/user/mdi/demo.h"

namespace demo {
namespace {

class Mdi : public Demo {};

TEST_F(Mdi, ActivationMovesBetweenChildren) {
    HWND one = openChild("one", 0, 0);
    HWND two = openChild("two", 40, 40);
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), two);
    auto activated = of(two, WM_MDIACTIVATE);
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0].wParam, TRUE);
    EXPECT_EQ(LOWORD(activated[0].lParam), two);
    EXPECT_EQ(HIWORD(activated[0].lParam), one);
    auto left = of(one, WM_MDIACTIVATE);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].wParam, FALSE);
    EXPECT_EQ(GetFocus(), two);
}

} // namespace
} // namespace demo
