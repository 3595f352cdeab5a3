// A small MDI program for the menu and MDI tests: a frame with a menu bar, accelerators
// and an MDI client, and fixed-size children of two panes each with a class icon and a
// system menu rebuilt item by item, the way the real program makes its curve windows.
#pragma once

#include "tests/user/fixture.h"

#include <string>
#include <vector>

namespace demo {

enum Command : WORD {
    IDM_NEW = 101,
    IDM_OPEN = 102,
    IDM_GREY = 103,
    IDM_EXIT = 105,
    IDM_VIEW = 2011,
    IDM_CASCADE = 401,
    IDM_TILE = 402,
    IDM_ARRANGE = 403,
    IDM_CLOSEALL = 404,
    IDM_TOOL = 405,
    IDM_ABOUT = 502,
};

inline constexpr HINSTANCE kInstance = 0x0042;
inline constexpr int16_t kChildWidth = 200, kChildPanesHeight = 120;

// The program without a test around it, for any backend: its resources and classes, its
// frame at (x, y) with the MDI client, and a child at (x, y) of the client with its system
// menu rebuilt, activated.
bool RegisterProgram();
HWND CreateFrame(int x, int y);
HWND OpenChild(HWND client, const char* title, int x, int y);

// The frame logs what it receives and lets `handler` answer first, as trace windows do.
class Demo : public usertest::UserTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A child at (x, y) of the client, its system menu rebuilt, activated.
    HWND openChild(const char* title, int x, int y);
    // Every MDI child in z-order, icon titles left out.
    std::vector<HWND> children() const;

    // Runs the program's message loop, with its accelerators, until nothing is left.
    void pump();

    // Screen rectangles of the bar's items, and of item `index` of the open popup showing
    // `menu`; the centre of a rectangle.
    std::vector<RECT> barItems() const;
    RECT popupItem(HMENU menu, int index) const;
    static POINT centre(const RECT& r);
    // The popup windows the menu loop shows.
    std::vector<HWND> popups() const;

    RECT rectInClient(HWND child) const;

    HWND frame = 0;
    HWND client = 0;
    HACCEL accel = 0;

  public:
    static std::vector<WPARAM> commands;   // WM_COMMAND ids the frame received
};

} // namespace demo
