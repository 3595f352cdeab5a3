/*
 * Runs the whole program in the test's own process on a simulated desktop and plays its user.
 * SetUp creates a temporary settings folder, and Restart clears the global state and starts
 * printing again before a program start. Run then enters WINMAIN with an idle handler that
 * performs one scripted step per wait for input. Steps find windows, send input through the
 * backend and read back texts, settings or screen pixels. Because the program handles that input
 * after the step has returned, its effect belongs in a later step.
 */
#include "tests/app/program_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gdi.h"
#include "kernel.h"
#include "platform/user/printing/printer_ui.h"
#include "platform/user/resources/icons.h"
#include "platform/user/resources/resources.h"
#include "shell/program.h"
#include "state/registry.h"

namespace apptest {

namespace {

// The layer and the program keep their state in globals that outlive a single test, so a new start
// in the same process needs them cleared explicitly.
void ResetEverything() {
    w16::ResetUser();
    w16::ResetGdi();
    w16::ResetKernel();
    w16::res::ResetResources();
    w16::res::ResetIcons();
    ResetProgram();
}

} // namespace

uint32_t Px(COLORREF c) {
    // A COLORREF has red in its lowest byte, the screen has blue there. RGB(0, 0, 255) is 0xFF0000
    // as a COLORREF and becomes 0x0000FF.
    return static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

void Program::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bio-app-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    configHome = pattern;
    // A socket path inside the new folder keeps the print queues of the machine running the tests
    // out of the printer lists.
    cupsServer = configHome + "/no-cupsd.sock";
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    Restart();
}

// A test that changes cupsServer has to call this for the change to take effect, since the address
// is passed on only here, ahead of the printer start-up.
void Program::Restart() {
    ResetEverything();
    w16::UseBackend(&backend);
    // Printers as the layer's start-up makes them: the PDF printer into a folder of the
    // test's own, and the queues of the CUPS server named, if it answers.
    setenv("CUPS_SERVER", cupsServer.c_str(), 1);
    w16::StartPrinterUi();
    std::filesystem::create_directories(PrintFolder());
    WriteProfileString("PDF Printer", "Folder", PrintFolder().c_str());
}

void Program::TearDown() {
    // The reset comes while the backend is still attached. The backend is a member of the fixture,
    // so the layer must let go of it before the fixture is destroyed.
    ResetEverything();
    w16::UseBackend(nullptr);
    unsetenv("CUPS_SERVER");
    std::filesystem::remove_all(configHome);
}

std::string Program::PrintFolder() const { return configHome + "/prints"; }

int Program::Run(std::vector<Step> steps) {
    size_t next = 0;
    int closes = 0;
    backend.setIdleHandler([&] {
        if (next < steps.size()) {
            // The index moves on before the step runs, so a step that makes the program wait again
            // continues with the next step and does not repeat itself.
            steps[next++]();
            return;
        }
        // Done: close the program, declining whatever it still asks.
        if (HWND box = Dialog(nullptr); box && closes > 0) {
            Press('N');
            return;
        }
        ASSERT_LT(closes, 5) << "the program does not end";
        ++closes;
        // Posted rather than sent, so that the handler returns before the program starts to close.
        PostMessage(hWndFrame, WM_CLOSE, 0, 0);
    });
    int result = WINMAIN(w16::ApplicationInstance(), 0, const_cast<char*>(""), SW_SHOWNORMAL);
    // The handler refers to local variables of this function and must be removed before they
    // disappear.
    backend.setIdleHandler(nullptr);
    return result;
}

std::string Program::IniPath() const { return configHome + "/biorhythm/BIOINFO.INI"; }

void Program::WriteIni(const std::string& text) const {
    std::filesystem::create_directories(configHome + "/biorhythm");
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk when the program starts.
    std::ofstream(IniPath()) << text;
}

std::string Program::ReadIni() const {
    std::ifstream file(IniPath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Section and key must match exactly and the first hit wins: with "InfoTextPos=3,0" under
// [Printer], the result is "3,0". A trailing carriage return is removed first, or neither the
// section line nor the value would compare equal.
std::string Program::IniValue(const std::string& section, const std::string& key) const {
    std::istringstream lines(ReadIni());
    std::string line;
    bool inSection = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inSection = line == "[" + section + "]";
            continue;
        }
        if (inSection && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return "";
}

HWND Program::Find(const char* className, const char* title) const {
    return backend.findWindow(className, title);
}

std::string Program::Text(HWND hwnd) const {
    char text[256];
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

std::string Program::MessageText(HWND box) const {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {};
        GetClassName(child, className, sizeof className);
        // Buttons are passed over by class, and children without text are skipped too.
        if (lstrcmpi(className, "Button") != 0 && !Text(child).empty()) return Text(child);
    }
    return "";
}

POINT Program::OnScreen(HWND hwnd, int x, int y) const {
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd, &p);
    return p;
}

void Program::Click(HWND hwnd, int x, int y, w16::MouseButton button) {
    POINT p = OnScreen(hwnd, x, y);
    backend.click(p.x, p.y, button);
}

void Program::DoubleClick(HWND hwnd, int x, int y, w16::MouseButton button) {
    POINT p = OnScreen(hwnd, x, y);
    backend.doubleClick(p.x, p.y, button);
}

void Program::Type(HWND dialog, int id, const std::string& text) {
    HWND box = GetDlgItem(dialog, static_cast<int16_t>(id));
    // Typed keys go to the window with the focus. The selection from 0 to -1 covers the whole
    // text, so the first character replaces it.
    SetFocus(box);
    SendMessage(box, EM_SETSEL, 0, MAKELONG(0, -1));
    backend.typeText(text);
}

void Program::Press(WORD key, WORD modifiers) { backend.pressKey(key, modifiers); }

void Program::Menu(const std::string& letters) {
    for (size_t i = 0; i < letters.size(); ++i) {
        char c = letters[i];
        // Virtual key codes of letters are the capitals. "cp" becomes Alt+C without text, then the
        // key P with the text "p".
        WORD key = static_cast<WORD>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        backend.pressKey(key, i == 0 ? w16::ModAlt : 0, i == 0 ? "" : std::string(1, c));
    }
}

HWND Program::Curve(const char* title) const {
    for (const WindowInfo& slot : Ginfo) {
        if (!slot.hwnd) continue;
        std::string text = Text(slot.hwnd);
        // Accepts the title alone or followed by a space, so "Ann" finds "Ann 2" but not "Anna".
        if (text == title || text.rfind(std::string(title) + " ", 0) == 0) return slot.hwnd;
    }
    return 0;
}

uint32_t Program::ScreenPixel(HWND hwnd, int x, int y) {
    POINT p = OnScreen(hwnd, x, y);
    // Reads the composed screen, so a window lying on top of hwnd is what gets seen.
    return backend.screen().get(p.x, p.y);
}

std::vector<uint32_t> Program::Pixels(HWND hwnd) {
    RECT area;
    GetClientRect(hwnd, &area);
    std::vector<uint32_t> pixels;
    // Row by row, so the pixel at x, y has the index y * area.right + x.
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < area.right; ++x)
            pixels.push_back(ScreenPixel(hwnd, x, y));
    return pixels;
}

bool Program::Shows(HWND hwnd, COLORREF colour) {
    RECT area;
    GetClientRect(hwnd, &area);
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < area.right; ++x)
            if (ScreenPixel(hwnd, x, y) == Px(colour)) return true;
    return false;
}

std::string Program::PngPath(const std::string& name) const {
    std::filesystem::create_directories(APP_TEST_OUTPUT_DIR);
    return (std::filesystem::path(APP_TEST_OUTPUT_DIR) / name).string();
}

} // namespace apptest
