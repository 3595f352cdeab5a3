// A headless screen, a tracing window class and readable message names for USER tests.
#pragma once

#include "gdi.h"
#include "platform/testing/desktop.h"
#include "user.h"

#include <gtest/gtest.h>

#include <map>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace usertest {

struct Sent {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::string messageName(UINT message);

// Every window of the class "Trace" logs what it receives, then lets `handler` answer
// (when set) or DefWindowProc.
class UserTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HWND make(DWORD style, int x, int y, int cx, int cy, HWND parent = 0, WORD id = 0, const char* title = "");
    // The names of the messages `hwnd` received (every window when 0), leaving out
    // mouse-position chatter unless asked for.
    std::vector<std::string> names(HWND hwnd = 0, bool all = false) const;
    std::vector<Sent> of(HWND hwnd, UINT message) const;
    void clearLog() { log.clear(); }
    uint32_t pixel(int x, int y) { return backend.screen().get(x, y); }
    // The build folder's place for a test's PNG.
    std::string pngPath(const std::string& name) const;

    w16::TestDesktop backend;

  public:
    static std::vector<Sent> log;
    static std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler;
};

// A Windows colour as the screen's pixel value.
uint32_t px(COLORREF c);

} // namespace usertest
