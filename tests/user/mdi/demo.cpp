/*
 * Builds a small MDI program from static resource tables and window procedures, then wraps it in a
 * test fixture. RegisterProgram has to run before CreateFrame, because the classes refer to the
 * menu and icon by name; the frame makes its MDI client while handling WM_CREATE, and OpenChild
 * then adds children to that client. Frame and child procedures write to the fixture's shared log,
 * and the frame also records its commands before acting on them. The fixture's pump feeds input
 * through the accelerators to these procedures, and its query methods read the resulting windows
 * back.
 */
#include "tests/user/mdi/demo.h"

#include "gdi.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/window_menus.h"
#include "platform/user/menus/draw.h"
#include "platform/user/resources/icons.h"
#include "platform/user/resources/resources.h"
#include "platform/user/window.h"

#include <array>

namespace demo {

// Static because FrameProc is a free function with no test object at hand. It outlives a single
// test, so SetUp empties it.
std::vector<WPARAM> Demo::commands;

namespace {

using namespace w16::res;

// The text after a tab is just a label shown in the menu. Alt+N works because kKeys maps it to
// IDM_NEW, so a changed shortcut has to be changed in both tables.
const MenuItemTemplate kFile[] = {
    {0, IDM_NEW, "&New\tAlt+N", {}},   {0, IDM_OPEN, "&Open", {}}, {MF_SEPARATOR, 0, nullptr, {}},
    {MF_GRAYED, IDM_GREY, "&Grey", {}}, {0, IDM_EXIT, "E&xit\tAlt+F4", {}},
};
const MenuItemTemplate kView[] = {{0, IDM_VIEW, "&Body", {}}};
const MenuItemTemplate kAnalyze[] = {{MF_POPUP, 0, "&View", kView}};
// FrameProc changes the last item by position. The separator counts, which puts it at position 2.
const MenuItemTemplate kControl[] = {{0, 301, "&Color", {}}, {MF_SEPARATOR, 0, nullptr, {}}, {0, IDM_TOOL, "Show &tool", {}}};
const MenuItemTemplate kWindow[] = {
    {0, IDM_CASCADE, "&Cascade\tShift+F5", {}}, {0, IDM_TILE, "&Tile\tShift+F4", {}},
    {0, IDM_ARRANGE, "&Arrange Icons", {}},    {MF_SEPARATOR, 0, nullptr, {}},
    {0, IDM_CLOSEALL, "Close &all", {}},
};
const MenuItemTemplate kHelp[] = {{0, IDM_ABOUT, "&About", {}}};
// The order matters: FrameProc takes submenu 2 for the tool item, and the tests use 3 for the
// window menu and 4 for the last bar item. An entry inserted earlier shifts them.
const MenuItemTemplate kBar[] = {
    {MF_POPUP, 0, "&Curve", kFile},       {MF_POPUP, 0, "&Analyze", kAnalyze}, {MF_POPUP, 0, "Con&trol", kControl},
    {MF_POPUP, 0, "&Window", kWindow},    {MF_POPUP | MF_HELP, 0, "&Help", kHelp},
};
const MenuTemplate kMenu{kBar};

const AccelEntry kKeys[] = {
    {kAccelVirtKey | kAccelAlt, 'N', IDM_NEW},
    {kAccelVirtKey | kAccelShift, VK_F5, IDM_CASCADE},
    {kAccelVirtKey | kAccelShift, VK_F4, IDM_TILE},
    {kAccelVirtKey | kAccelControl, 'G', IDM_GREY},
};
const AcceleratorTemplate kAccelerators{kKeys};

// A 32 x 32 icon: a red disc on a transparent ground.
const std::array<BYTE, 32 * 32> kIconPixels = [] {
    std::array<BYTE, 32 * 32> p{};
    // A pixel belongs to the disc when its squared distance from (16, 16) is below 196. (16, 3)
    // gives 169 and is inside, (16, 2) gives 196 and is not. The tests rely on (16, 16) being red
    // and on (1, 1), at 450, letting the background through.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            p[y * 32 + x] = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 14 * 14 ? BYTE(9) : kPictureTransparent;
    return p;
}();
const PictureTemplate kIcon{32, 32, kIconPixels};

const NamedResource<MenuTemplate> kMenus[] = {{{"DemoMenu", 0}, &kMenu}};
const NamedResource<AcceleratorTemplate> kAccelTables[] = {{{"DemoKeys", 0}, &kAccelerators}};
const NamedResource<PictureTemplate> kIcons[] = {{{"HideDemo", 0}, &kIcon}};
const ResourceSet kResources{kMenus, kAccelTables, {}, {}, kIcons, {}};

// Relies on the client being the frame's first child window. It gives 0 for messages that arrive
// before WM_CREATE has made the client.
HWND clientOf(HWND frame) { return GetWindow(frame, GW_CHILD); }

// Hides the client during the work so that the intermediate states are not drawn, and shows it
// again at the end.
void closeAll(HWND client) {
    ShowWindow(client, SW_HIDE);
    for (;;) {
        // The search restarts from the top each time because destroying a child changes the
        // sibling list. Icon titles are owned by their icons and are skipped here, since they
        // disappear with them.
        HWND child = GetWindow(client, GW_CHILD);
        while (child && GetWindow(child, GW_OWNER)) child = GetWindow(child, GW_HWNDNEXT);
        if (!child) break;
        SendMessage(client, WM_MDIDESTROY, child, 0);
    }
    ShowWindow(client, SW_SHOW);
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before the handler is asked, so a message the handler answers itself is still
    // recorded.
    usertest::UserTest::log.push_back({hwnd, message, wParam, lParam});
    if (usertest::UserTest::handler)
        if (auto answer = usertest::UserTest::handler(hwnd, message, wParam, lParam)) return *answer;
    HWND client = clientOf(hwnd);
    switch (message) {
    case WM_CREATE: {
        // No window menu is given yet; a test can set one later with WM_MDISETMENU. Children's
        // menu ids count up from 8000, so the second child is 8001.
        CLIENTCREATESTRUCT ccs{0, 8000};
        // The zero size is temporary: DefFrameProc fits the client to the frame on WM_SIZE. The
        // address of the local struct is good only for the duration of this call.
        CreateWindow("MDICLIENT", nullptr,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0,
                     hwnd, 0, kInstance, &ccs);
        return 0;
    }
    case WM_COMMAND:
        Demo::commands.push_back(wParam);
        switch (wParam) {
        case IDM_CASCADE: SendMessage(client, WM_MDICASCADE, 0, 0); return 0;
        case IDM_TILE: SendMessage(client, WM_MDITILE, 0, 0); return 0;
        case IDM_ARRANGE: SendMessage(client, WM_MDIICONARRANGE, 0, 0); return 0;
        case IDM_CLOSEALL: closeAll(client); return 0;
        case IDM_TOOL: {
            HMENU control = GetSubMenu(GetMenu(hwnd), 2);
            bool shown = GetMenuState(control, 2, MF_BYPOSITION) & MF_CHECKED;
            // ModifyMenu replaces the whole item, so the id and text are given again along with
            // the mark. A checked item reads "Hide &tool", naming what the next choice does.
            ModifyMenu(control, 2, MF_BYPOSITION | (shown ? MF_UNCHECKED : MF_CHECKED), IDM_TOOL,
                       shown ? "Show &tool" : "Hide &tool");
            return 0;
        }
        }
        // Other ids must reach DefFrameProc, which activates a child when its entry in the window
        // menu is chosen.
        break;
    case WM_DESTROY: return 0;
    }
    return DefFrameProc(hwnd, client, message, wParam, lParam);
}

LRESULT CALLBACK PaneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A pane passes the focus on to its MDI child, so after a click in a pane the keys still go to
    // the child.
    if (message == WM_SETFOCUS) {
        SetFocus(GetParent(hwnd));
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    usertest::UserTest::log.push_back({hwnd, message, wParam, lParam});
    if (message == WM_CREATE) {
        // The upper pane covers 3 to 83 and the lower one 86 to 116, which leaves gaps of 3 within
        // kChildPanesHeight. Tests look up the upper pane by its id, 10.
        DWORD pane = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER;
        CreateWindow("DemoPane", "", pane, 3, 3, kChildWidth - 9, 80, hwnd, 10, kInstance, nullptr);
        CreateWindow("DemoPane", "", pane, 3, 86, kChildWidth - 9, 30, hwnd, 11, kInstance, nullptr);
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

} // namespace

bool RegisterProgram() {
    RegisterResources(kInstance, kResources);
    WNDCLASS wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = kInstance;
    // A class background may be a system colour index plus one; the one keeps index 0 apart from a
    // null brush.
    wc.hbrBackground = COLOR_APPWORKSPACE + 1;
    wc.lpszMenuName = "DemoMenu";
    wc.lpszClassName = "DemoFrame";
    if (!RegisterClass(&wc)) return false;
    // Cleared between classes so that the frame's menu name does not carry over to the children.
    wc = WNDCLASS{};
    wc.lpfnWndProc = ChildProc;
    wc.hInstance = kInstance;
    wc.hIcon = LoadIcon(kInstance, "HideDemo");
    wc.hbrBackground = COLOR_BTNFACE + 1;
    wc.lpszClassName = "DemoChild";
    if (!RegisterClass(&wc)) return false;
    wc = WNDCLASS{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = PaneProc;
    wc.hInstance = kInstance;
    wc.hbrBackground = COLOR_WINDOW + 1;
    wc.lpszClassName = "DemoPane";
    return RegisterClass(&wc) != 0;
}

HWND CreateFrame(int x, int y) {
    return CreateWindow("DemoFrame", "Demo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 640, 480, 0, 0, kInstance, nullptr);
}

HWND OpenChild(HWND client, const char* title, int x, int y) {
    HWND child = CreateWindow("DemoChild", title,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                                  WS_MINIMIZEBOX,
                              static_cast<int16_t>(x), static_cast<int16_t>(y), kChildWidth,
                              static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION) + kChildPanesHeight), client, 0,
                              kInstance, nullptr);
    // FALSE asks for the window's own copy of the system menu, so these edits leave other windows
    // alone.
    HMENU system = GetSystemMenu(child, FALSE);
    // Deleting from the end keeps the remaining positions valid. With an empty menu i starts at -1
    // and the loop does nothing.
    for (int16_t i = GetMenuItemCount(system) - 1; i >= 0; --i) DeleteMenu(system, i, MF_BYPOSITION);
    // The tests address these by position, separators included: Minimize is 2 and Close is 4.
    AppendMenu(system, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(system, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(system, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(system, MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
    AppendMenu(system, MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    DrawMenuBar(child);
    // The child is made with CreateWindow and not WM_MDICREATE, so its activation is requested
    // here explicitly.
    SendMessage(client, WM_MDIACTIVATE, child, 0);
    return child;
}

void Demo::SetUp() {
    UserTest::SetUp();
    commands.clear();
    ASSERT_TRUE(RegisterProgram());
    frame = CreateFrame(0, 0);
    ASSERT_NE(frame, 0);
    client = clientOf(frame);
    ASSERT_NE(client, 0);
    accel = LoadAccelerators(kInstance, "DemoKeys");
    // Uses up the paints due from creation, so a test starts with a drawn screen.
    backend.runUntilIdle();
}

void Demo::TearDown() {
    UserTest::TearDown();
    ResetResources();
}

HWND Demo::openChild(const char* title, int x, int y) {
    HWND child = OpenChild(client, title, x, y);
    backend.runUntilIdle();
    return child;
}

std::vector<HWND> Demo::children() const {
    std::vector<HWND> result;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (!GetWindow(h, GW_OWNER)) result.push_back(h);
    return result;
}

void Demo::pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        // The MDI keys are tried before the frame's own table. A message that either one takes
        // must not be dispatched too, or the key would act twice.
        if (TranslateMDISysAccel(client, &m) || TranslateAccelerator(frame, accel, &m)) continue;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

std::vector<RECT> Demo::barItems() const { return w16::menus::barItemRects(*w16::user::find(frame)); }

RECT Demo::popupItem(HMENU menu, int index) const {
    // A popup is recognised by its size: the menu's layout plus a border of one pixel on each
    // side. The first match from the top is used. Item rectangles start inside that border, hence
    // the offset by one. The caller must pass a live menu and an index within it.
    for (HWND popup : popups()) {
        RECT r;
        GetWindowRect(popup, &r);
        const w16::menus::Menu* m = w16::menus::find(menu);
        w16::menus::SystemFontMeasure font;
        w16::menus::PopupLayout layout =
            w16::menus::layoutPopup(*m, w16::menus::systemMenuMetrics(), font.measure());
        if (layout.width + 2 != r.right - r.left || layout.height + 2 != r.bottom - r.top) continue;
        RECT item = layout.items[static_cast<size_t>(index)];
        OffsetRect(&item, static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1));
        return item;
    }
    // This failure does not stop the test; the caller goes on with an empty rectangle.
    ADD_FAILURE() << "no popup shows that menu";
    return {};
}

POINT Demo::centre(const RECT& r) {
    return {static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

std::vector<HWND> Demo::popups() const {
    std::vector<HWND> result;
    // Walks the top-level windows from the top down, so the uppermost popup comes first. "#32768"
    // is the class name Windows gives its menus.
    for (HWND h = GetTopWindow(GetDesktopWindow()); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char name[16];
        GetClassName(h, name, sizeof name);
        if (std::string(name) == "#32768" && IsWindowVisible(h)) result.push_back(h);
    }
    return result;
}

RECT Demo::rectInClient(HWND child) const {
    RECT r;
    GetWindowRect(child, &r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    // Both corners are converted; the result may be negative or lie beyond the client when the
    // child reaches past its edges.
    ScreenToClient(client, &tl);
    ScreenToClient(client, &br);
    return {tl.x, tl.y, br.x, br.y};
}

} // namespace demo
