/*
 * Runs ScrolledPosition over a table of scroll bar codes. Line codes move by 1 and page codes by
 * 10, thumb codes take the thumb value, and results are held within 0 to 255, so a page down from
 * 250 gives 255. The result -1 means that the code moves nothing.
 */
#include "dialogs/colour_scroll.h"

#include <gtest/gtest.h>

#include "user.h"

namespace {

TEST(ColourScroll, EveryActionStaysWithinTheColourRangeAndTheRestMoveNothing) {
    struct Case {
        WORD code;
        int16_t position, thumb, expected;
    };
    for (const Case& c : {
             Case{SB_LINEUP, 0, 0, 0},
             Case{SB_LINEUP, 128, 0, 127},
             Case{SB_LINEDOWN, 255, 0, 255},
             Case{SB_LINEDOWN, 254, 0, 255},
             Case{SB_PAGEUP, 7, 0, 0},
             Case{SB_PAGEUP, 100, 0, 90},
             Case{SB_PAGEDOWN, 250, 0, 255},
             Case{SB_PAGEDOWN, 100, 0, 110},
             Case{SB_THUMBPOSITION, 3, 200, 200},
             Case{SB_THUMBTRACK, 3, 17, 17},
             Case{SB_THUMBTRACK, 3, 300, 255},
             Case{SB_TOP, 99, 0, 0},
             Case{SB_BOTTOM, 99, 0, 255},
             Case{SB_ENDSCROLL, 99, 5, -1},
             Case{9, 99, 5, -1},
         }) {
        EXPECT_EQ(ScrolledPosition(c.code, c.position, c.thumb), c.expected)
            << "code " << c.code << " at " << c.position;
    }
}

} // namespace
