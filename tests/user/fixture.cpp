/*
 * Gives each USER test a fresh window system on a headless backend, and a record of the messages
 * its windows receive. SetUp resets USER and GDI, attaches the backend and registers two classes
 * that share one tracing procedure. Windows of those classes append what they receive to the
 * static log, then let the optional handler answer before DefWindowProc does. Tests read the log
 * back as names in order of arrival, or as whole records of one message to one window. The log and
 * handler are static because a window procedure has no fixture to reach, so SetUp has to clear
 * them for each test.
 */
#include "tests/user/fixture.h"

#include "kernel.h"

#include <map>

namespace usertest {

std::vector<Sent> UserTest::log;
std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> UserTest::handler;

namespace {

LRESULT CALLBACK TraceProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before anything answers, so messages that the handler or DefWindowProc sends in turn
    // stand after the one that caused them.
    UserTest::log.push_back({hwnd, message, wParam, lParam});
    // An empty optional means "not answered" and falls through to DefWindowProc; an answer of 0 is
    // a real result and stops here.
    if (UserTest::handler)
        if (auto answer = UserTest::handler(hwnd, message, wParam, lParam)) return *answer;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// These would clutter an exact list of expected names, so names() drops them by default; of() does
// not filter and still finds them.
bool chatter(UINT m) {
    return m == WM_NCHITTEST || m == WM_SETCURSOR || m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE || m == WM_GETTEXT ||
           m == WM_GETTEXTLENGTH || m == WM_CTLCOLOR;
}

} // namespace

std::string messageName(UINT m) {
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_QUERYOPEN, "WM_QUERYOPEN"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_ICONERASEBKGND, "WM_ICONERASEBKGND"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_CTLCOLOR, "WM_CTLCOLOR"},
        {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
        {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"},
        {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_HSCROLL, "WM_HSCROLL"},
        {WM_VSCROLL, "WM_VSCROLL"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
        {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
    };
    auto it = names.find(m);
    return it != names.end() ? it->second : "0x" + std::to_string(m);
}

// A COLORREF keeps red in its low byte, the screen's pixel keeps blue there: RGB(255, 128, 0) is
// 0x0080FF as a COLORREF and becomes 0xFF8000.
uint32_t px(COLORREF c) {
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

void UserTest::SetUp() {
    w16::ResetUser();
    w16::ResetGdi();
    w16::UseBackend(&backend);
    log.clear();
    handler = nullptr;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TraceProc;
    // A class background may be a system colour's index plus one; the one keeps index 0 from
    // reading as "no brush".
    wc.hbrBackground = COLOR_WINDOW + 1;
    wc.lpszClassName = "Trace";
    ASSERT_NE(RegisterClass(&wc), 0);
    // The same class but for CS_DBLCLKS, without which a second quick press arrives as a plain
    // button-down.
    wc.style = 0;
    wc.lpszClassName = "TraceNoDbl";
    ASSERT_NE(RegisterClass(&wc), 0);
}

void UserTest::TearDown() {
    // A handler may capture the test body's locals by reference, and those are gone by now, so it
    // is dropped before the reset.
    handler = nullptr;
    w16::ResetUser();
    w16::ResetGdi();
}

HWND UserTest::make(DWORD style, int x, int y, int cx, int cy, HWND parent, WORD id, const char* title) {
    // The id goes in the menu argument, which for a child window is its control id.
    return CreateWindow("Trace", title, style, static_cast<int16_t>(x), static_cast<int16_t>(y),
                        static_cast<int16_t>(cx), static_cast<int16_t>(cy), parent, id, 0, nullptr);
}

std::vector<std::string> UserTest::names(HWND hwnd, bool all) const {
    std::vector<std::string> out;
    for (const Sent& s : log)
        if ((!hwnd || s.hwnd == hwnd) && (all || !chatter(s.message))) out.push_back(messageName(s.message));
    return out;
}

std::vector<Sent> UserTest::of(HWND hwnd, UINT message) const {
    std::vector<Sent> out;
    for (const Sent& s : log)
        if (s.hwnd == hwnd && s.message == message) out.push_back(s);
    return out;
}

std::string UserTest::pngPath(const std::string& name) const { return std::string(BIO_TEST_OUTPUT_DIR) + "/" + name; }

} // namespace usertest
