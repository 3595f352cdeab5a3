/*
 * Sets up and tears down the printing environment of a test and builds the steps that act as the
 * user. A step is a closure that runs later: the backend's idle handler takes one from the queue
 * when a modal loop has run out of input, and that input lets the loop go on until it is idle
 * again. A step therefore looks up the active window and its controls when it runs, not when the
 * script is written.
 */
#include "tests/user/printing/printing_fixture.h"

#include "kernel.h"
#include "platform/gdi/printer/print_job.h"
#include "platform/gdi/printer/printer_drivers.h"
#include "platform/gdi/printer/printing.h"
#include "platform/user/printing/printer_ui.h"

#include <cstdlib>

namespace printtest {
namespace {

POINT centreOf(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return {static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

template <class F> F entryOf(HINSTANCE driver, WORD ordinal) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(driver, MAKEINTRESOURCE(ordinal))));
}

} // namespace

void PrintingTest::SetUp() {
    // mkdtemp writes the final name over the X characters, so it needs this writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "printui-test-XXXXXX").string();
    home_ = mkdtemp(pattern.data());
    // Both variables are set before the kernel reset and the printer start, so that paths looked
    // up from then on lead into the test's folder.
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
    w16::ResetKernel();
    UserTest::SetUp();
    w16::StartPrinterUi();
    owner = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 420, 0, 0, "Owner");
    backend.setIdleHandler([this] {
        if (steps_.empty()) {
            ADD_FAILURE() << "a modal loop waits with no steps left";
            // Escape is sent to close the waiting window, so a script that is too short ends in a
            // failure and not in a hang.
            if (HWND active = GetActiveWindow(); active && active != owner) PostMessage(active, WM_KEYDOWN, VK_ESCAPE, 0);
            return;
        }
        // The step leaves the queue before it runs, because pickItem's step puts a new one at the
        // front; removing afterwards would drop that one.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
    });
}

void PrintingTest::TearDown() {
    w16::printer::SetSettingsPrompt(nullptr);
    w16::printer::SetDeliveryFailureNotice(nullptr);
    w16::ResetPrinting();
    UserTest::TearDown();
    w16::ResetKernel();
    std::filesystem::remove_all(home_);
}

Step PrintingTest::press(WORD vk, WORD modifiers, std::string typed) {
    // Captures by value, since the arguments are gone by the time the step runs.
    return [=, this] { backend.pressKey(vk, modifiers, typed); };
}

Step PrintingTest::typeText(std::string text) {
    return [=, this] { backend.typeText(text); };
}

Step PrintingTest::clickOn(int controlId) {
    return [=, this] {
        HWND control = GetDlgItem(GetActiveWindow(), static_cast<int16_t>(controlId));
        ASSERT_NE(control, 0) << "no control " << controlId;
        POINT at = centreOf(control);
        backend.click(at.x, at.y);
    };
}

Step PrintingTest::pickItem(int comboId, int index) {
    return [=, this] {
        HWND combo = GetDlgItem(GetActiveWindow(), static_cast<int16_t>(comboId));
        ASSERT_NE(combo, 0) << "no combo box " << comboId;
        POINT at = centreOf(combo);
        backend.click(at.x, at.y);
        // The list drops once the modal loop has taken the click.
        steps_.push_front([=, this] {
            HWND list = backend.findWindow("ComboLBox", nullptr);
            ASSERT_NE(list, 0) << "the list did not drop";
            HDC dc = GetDC(combo);
            // Row height is measured in the combo box's own font; a new context would measure the
            // system font.
            HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(SendMessage(combo, WM_GETFONT, 0, 0)));
            TEXTMETRIC tm;
            GetTextMetrics(dc, &tm);
            SelectObject(dc, old);
            ReleaseDC(combo, dc);
            // The middle of the row, in the list's client coordinates: with a text height of 16,
            // item 2 gives 16 * 2 + 8 = 40.
            POINT row{0, static_cast<int16_t>(tm.tmHeight * index + tm.tmHeight / 2)};
            ClientToScreen(list, &row);
            backend.click(centreOf(list).x, row.y);
        });
    };
}

Step PrintingTest::look(std::function<void(HWND active)> check) {
    return [=] { check(GetActiveWindow()); };
}

int16_t PrintingTest::extDeviceMode(const char* file, const char* device, WORD mode, LPDEVMODE output,
                                    LPDEVMODE input) {
    HINSTANCE driver = LoadLibrary(file);
    EXPECT_GE(driver, 32) << file;
    auto entry = entryOf<LPFNDEVMODE>(driver, 90);
    EXPECT_NE(entry, nullptr) << file;
    if (!entry) return -1;
    const int16_t result = entry(owner, driver, output, const_cast<LPSTR>(device), nullptr, input,
                                 const_cast<LPSTR>("WIN.INI"), mode);
    FreeLibrary(driver);
    return result;
}

void PrintingTest::deviceMode(const char* file, const char* device) {
    HINSTANCE driver = LoadLibrary(file);
    ASSERT_GE(driver, 32) << file;
    using DeviceModeEntry = void (*)(HWND, HMODULE, LPSTR, LPSTR);
    auto entry = entryOf<DeviceModeEntry>(driver, 13);
    ASSERT_NE(entry, nullptr) << file;
    entry(owner, driver, const_cast<LPSTR>(device), nullptr);
    FreeLibrary(driver);
}

} // namespace printtest
