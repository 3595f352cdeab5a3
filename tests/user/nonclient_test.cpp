// The non-client area: layout (client rectangles), hit testing and the Windows 3.1 look.
#include "tests/user/fixture.h"

#include "platform/user/resources/icons.h"

namespace usertest {
namespace {

// Creates windows through the fixture and compares what the window manager reports or draws with
// numbers derived from the frame sizes. The layout and hit tests read their results straight after
// creation, because those calls answer at once. The tests that look at pixels or save the screen
// first run the backend until it is idle, so that painting has settled. The caption tests rely on
// a newly created window taking the activation from the one before.
class NonClient : public UserTest {};

struct LayoutCase {
    const char* what;
    DWORD style;
    int cx, cy;
    RECT client;  // in window coordinates
};

TEST_F(NonClient, ClientRectanglesFollowTheFrameStyle) {
    // The sizing frame takes 4 pixels on each side and the caption 19 more rows at the top, so 300
    // x 200 leaves 4 to 296 across and 23 to 196 down. A scroll bar costs 17 pixels counted from
    // the window's edge, 100 - 17 = 83, and a border's one pixel is included in them.
    const LayoutCase cases[] = {
        // The curve window: 1-pixel border, 20-pixel caption, 409 x 241 inside.
        {"captioned child", WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 411, 262, {1, 20, 410, 261}},
        {"bordered pane", WS_CHILD | WS_BORDER, 403, 202, {1, 1, 402, 201}},
        {"bare child", WS_CHILD, 50, 40, {0, 0, 50, 40}},
        {"sizing frame", WS_OVERLAPPEDWINDOW, 300, 200, {4, 23, 296, 196}},
        {"dialog frame", WS_POPUP | WS_DLGFRAME, 100, 80, {4, 4, 96, 76}},
        {"vertical scroll bar", WS_CHILD | WS_BORDER | WS_VSCROLL, 100, 80, {1, 1, 83, 79}},
        {"both scroll bars, no border", WS_CHILD | WS_VSCROLL | WS_HSCROLL, 100, 80, {0, 0, 83, 63}},
    };
    HWND parent = make(WS_OVERLAPPED, 0, 0, 600, 400);
    for (const LayoutCase& c : cases) {
        HWND w = make(c.style, 7, 9, c.cx, c.cy, c.style & WS_CHILD ? parent : 0);
        RECT client;
        GetClientRect(w, &client);
        EXPECT_EQ(client.right, c.client.right - c.client.left) << c.what;
        EXPECT_EQ(client.bottom, c.client.bottom - c.client.top) << c.what;
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        RECT window;
        GetWindowRect(w, &window);
        // Both points are in screen coordinates, so the parent's place cancels out and the inset
        // remains: 4 across and 23 down for the sizing frame.
        EXPECT_EQ(origin.x - window.left, c.client.left) << c.what;
        EXPECT_EQ(origin.y - window.top, c.client.top) << c.what;
    }
}

TEST_F(NonClient, AdjustWindowRectGivesTheWindowForAClientArea) {
    const DWORD styles[] = {WS_OVERLAPPEDWINDOW, WS_CHILD | WS_CAPTION | WS_SYSMENU, WS_POPUP | WS_BORDER,
                            WS_POPUP | WS_DLGFRAME, WS_CHILD};
    HWND parent = make(WS_OVERLAPPED, 0, 0, 600, 400);
    for (DWORD style : styles) {
        RECT r{10, 20, 210, 120};
        // The rectangle grows outwards in place: with the sizing frame, 10, 20, 210, 120 becomes
        // 6, -3, 214, 124. A window of that size, 208 x 127, must come back to a client area of
        // 200 x 100.
        AdjustWindowRect(&r, style, FALSE);
        HWND w = make(style, r.left, r.top, r.right - r.left, r.bottom - r.top, style & WS_CHILD ? parent : 0);
        RECT client;
        GetClientRect(w, &client);
        EXPECT_EQ(client.right, 200) << std::hex << style;
        EXPECT_EQ(client.bottom, 100) << std::hex << style;
    }
    RECT withMenu{0, 0, 100, 100};
    AdjustWindowRect(&withMenu, WS_OVERLAPPEDWINDOW, TRUE);
    // 4 + 19 is the top inset of the sizing frame without a menu; the menu adds its metric and one
    // more row. The result is negative because the client area stays at 0.
    EXPECT_EQ(withMenu.top, -(4 + 19 + GetSystemMetrics(SM_CYMENU) + 1));
}

TEST_F(NonClient, WindowFromPointSkipsHiddenAndDisabledChildren) {
    HWND frame = make(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND shown = make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, frame, 1);
    HWND disabled = make(WS_CHILD | WS_VISIBLE | WS_DISABLED, 100, 10, 50, 50, frame, 2);
    HWND hidden = make(WS_CHILD, 200, 10, 50, 50, frame, 3);
    // The frame has no border, so its client coordinates are the screen's minus 100, and 120, 120
    // falls in the first child at 20, 20. Over the disabled and the hidden child the search falls
    // back to the frame.
    EXPECT_EQ(WindowFromPoint({120, 120}), shown);
    EXPECT_EQ(WindowFromPoint({220, 120}), frame);
    EXPECT_EQ(WindowFromPoint({320, 120}), frame);
    EXPECT_EQ(WindowFromPoint({50, 50}), 0);
    // ChildWindowFromPoint takes the parent's client coordinates and counts disabled and hidden
    // children too, so the same two places now name them.
    EXPECT_EQ(ChildWindowFromPoint(frame, {120, 20}), disabled);
    EXPECT_EQ(ChildWindowFromPoint(frame, {220, 20}), hidden);
    EXPECT_EQ(ChildWindowFromPoint(frame, {5, 5}), frame);
    EXPECT_EQ(ChildWindowFromPoint(frame, {-5, 5}), 0);
}

TEST_F(NonClient, HitTestNamesEveryPartOfAnOverlappedWindow) {
    HWND w = make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 100, 100, 300, 200);
    struct Case {
        int x, y;
        int hit;
    };
    // Window coordinates; the caption band spans rows 4 to 21.
    const Case cases[] = {
        {150, 100, HTCLIENT}, {10, 10, HTSYSMENU},     {150, 10, HTCAPTION},     {290, 10, HTMAXBUTTON},
        {272, 10, HTMINBUTTON}, {1, 100, HTLEFT},     {298, 100, HTRIGHT},      {150, 1, HTTOP},
        {150, 198, HTBOTTOM},   {1, 1, HTTOPLEFT},    {298, 198, HTBOTTOMRIGHT}, {2, 15, HTTOPLEFT},
        {285, 100, HTVSCROLL},  {-1, 50, HTNOWHERE},
    };
    for (const Case& c : cases) {
        // The message carries screen coordinates, hence the added 100. Row 15 on the left edge
        // still counts as the top-left corner while row 100 is plain left, so the corner zone
        // reaches down beside the caption.
        LRESULT hit = SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100 + c.x, 100 + c.y));
        EXPECT_EQ(hit, c.hit) << c.x << "," << c.y;
    }
}

TEST_F(NonClient, ActiveAndInactiveCaptionsUseTheSchemeColours) {
    HWND back = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, 0, 0, "Inactive");
    HWND front = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 20, 300, 200, 0, 0, "Active");
    backend.runUntilIdle();
    ASSERT_EQ(GetActiveWindow(), front);
    // Caption band, away from the title text and the buttons.
    EXPECT_EQ(pixel(400 + 30, 20 + 6), px(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(pixel(20 + 30, 20 + 6), px(GetSysColor(COLOR_INACTIVECAPTION)));
    // Outer frame line, sizing band, inner line, line under the caption.
    EXPECT_EQ(pixel(400, 100), px(GetSysColor(COLOR_WINDOWFRAME)));
    EXPECT_EQ(pixel(401, 100), px(GetSysColor(COLOR_ACTIVEBORDER)));
    EXPECT_EQ(pixel(403, 100), px(GetSysColor(COLOR_WINDOWFRAME)));
    EXPECT_EQ(pixel(400 + 150, 20 + 22), px(GetSysColor(COLOR_WINDOWFRAME)));
    // Client area in the class brush.
    EXPECT_EQ(pixel(400 + 150, 20 + 100), px(GetSysColor(COLOR_WINDOW)));
    // The system-menu box is grey, with the white bar in its middle.
    EXPECT_EQ(pixel(400 + 5, 20 + 6), px(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(pixel(400 + 13, 20 + 12), px(GetSysColor(COLOR_BTNHIGHLIGHT)));
    EXPECT_TRUE(IsWindow(back));
}

TEST_F(NonClient, AWindowThatKeepsItsCaptionActiveStaysDrawnActive) {
    // Answering WM_NCACTIVATE(FALSE) with TRUE and no default keeps the active look,
    // as a frame does while its toolbox has the focus.
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, 0, 0, "Frame");
    handler = [frame](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        // Without the default handling the caption is not redrawn as inactive. The handler is
        // installed after the frame exists, so the frame first became active in the ordinary way.
        if (h == frame && m == WM_NCACTIVATE && !w) return TRUE;
        return std::nullopt;
    };
    HWND tool = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 400, 20, 60, 60, frame);
    backend.runUntilIdle();
    ASSERT_EQ(GetActiveWindow(), tool);
    EXPECT_EQ(pixel(20 + 30, 20 + 6), px(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(pixel(400 + 30, 20 + 6), px(GetSysColor(COLOR_ACTIVECAPTION)));
}

TEST_F(NonClient, ScreenshotOfActiveAndInactiveWindows) {
    HWND frame = make(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 40, 40, 520, 380, 0, 0, "Biorhythm");
    HWND child = make(WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10, 411,
                      262, frame, 0, "BioCurve");
    make(WS_CHILD | WS_BORDER | WS_VISIBLE, 3, 3, 403, 202, child, 10);
    make(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VSCROLL | WS_HSCROLL | WS_MAXIMIZEBOX | WS_MINIMIZEBOX |
             WS_VISIBLE,
         600, 60, 300, 220, 0, 0, "Inactive window");
    make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 480, 420, 59, 60, frame);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.lpszClassName = "Iconic";
    ASSERT_NE(RegisterClass(&wc), 0);
    CreateWindow("Iconic", "Minimized", WS_OVERLAPPEDWINDOW | WS_MINIMIZE | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0,
                 nullptr);
    // Windows created after the frame took the activation, so it is handed back before the picture
    // is taken. Nothing compares the image; the test checks that it was saved.
    SetActiveWindow(frame);
    backend.runUntilIdle();
    std::string path = pngPath("user_windows.png");
    ASSERT_TRUE(backend.saveScreen(path));
    std::printf("screenshot: %s\n", path.c_str());
}

} // namespace
} // namespace usertest
