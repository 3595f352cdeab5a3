// Checks of a dialog's Korean text area on the headless screen: which string-table text it
// shows, compared with the same text drawn by the program's text engine off screen, so the
// check holds whatever the glyph designs look like.
#pragma once

#include <gtest/gtest.h>

#include "platform/testing/desktop.h"
#include "wintypes.h"

namespace apptest {

// The area shows text in colour on white, drawn from (5, 5) inside its client area.
::testing::AssertionResult ShowsText(w16::TestDesktop& desktop, HWND area, const char* text,
                                     COLORREF colour);
// The same for string id of the string table.
::testing::AssertionResult ShowsString(w16::TestDesktop& desktop, HWND area, UINT id,
                                       COLORREF colour);
// The area is white all over.
::testing::AssertionResult IsBlank(w16::TestDesktop& desktop, HWND area);

} // namespace apptest
