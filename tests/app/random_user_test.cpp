// A random user: clicks, drags, keys, typed text and menu commands picked through the menu
// bar by their mnemonics, presses on the day markers and now and then the Hangul use
// switched on, as many as BIO_RANDOM_USER_ACTIONS asks (a short run by default), from the
// seed in BIO_RANDOM_USER_SEED or a fresh one, which the test prints so that a failure
// replays. Some starts run on a small screen. Whenever the program ends, by the user's doing
// or at the end of the run, it has gone through its own exit flow and left a whole settings
// file. A long run opens every dialog template of the program.
#include "tests/app/program_fixture.h"
#include "tests/app/settings_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "kernel.h"
#include "platform/user/resources/resource_data.h"
#include "resources/program_resources.h"
#include "shell/program.h"
#include "state/curve_windows.h"
#include "state/registry.h"

namespace apptest {
namespace {

// From this many actions on, a run that leaves a dialog unopened fails.
constexpr unsigned long kLongRun = 100000;
constexpr int kUseHangulBox = 6065; // in the Setting dialog

unsigned long Setting(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : otherwise;
}

class RandomUser : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        // Printed charts land in the test's own documents folder.
        setenv("HOME", configHome.c_str(), 1);
        // A stored birthday, so that a start opens curve windows rather than only asking.
        WriteIni("[Biorhythm]\nSuperUserBirthday=1990,05,10\n");
        // Every dialog counts, even one that comes and goes inside a single action.
        backend.setShownHandler([this](HWND window) { noteDialog(window); });
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    // The visible children of a window, topmost first: on the desktop the top-level
    // windows, in a window the controls a user can aim at.
    static std::vector<HWND> VisibleChildren(HWND parent) {
        std::vector<HWND> windows;
        for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            if (IsWindowVisible(w)) windows.push_back(w);
        return windows;
    }

    POINT pointIn(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd ? hwnd : GetDesktopWindow(), &r);
        return {static_cast<int16_t>(r.left + pick(std::max(1, r.right - r.left))),
                static_cast<int16_t>(r.top + pick(std::max(1, r.bottom - r.top)))};
    }

    // Mostly in the active window, where the user looks, half of that on one of its
    // controls, sometimes anywhere.
    POINT target() {
        std::vector<HWND> windows = VisibleChildren(GetDesktopWindow());
        if (windows.empty() || chance(10)) return pointIn(0);
        HWND active = GetActiveWindow();
        if (!active || chance(30)) return pointIn(windows[pick(static_cast<int>(windows.size()))]);
        std::vector<HWND> controls = VisibleChildren(active);
        return pointIn(controls.empty() || chance(50)
                           ? active
                           : controls[pick(static_cast<int>(controls.size()))]);
    }

    static char Mnemonic(HMENU menu, int position) {
        char text[128] = {};
        GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        const char* amp = std::strchr(text, '&');
        return amp && amp[1] ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1])))
                             : 0;
    }

    // A command of the active window's menu bar, chosen a level at a time and typed as Alt
    // and the mnemonics on the way; an item without one ends the walk where it is. A window
    // without a menu bar gets a key instead.
    void menuCommand() {
        HWND active = GetActiveWindow();
        HMENU menu = active ? GetMenu(active) : 0;
        if (!menu || GetMenuItemCount(menu) <= 0) return key();
        bool first = true;
        while (menu) {
            const int position = pick(GetMenuItemCount(menu));
            const char letter = Mnemonic(menu, position);
            if (!letter) break;
            backend.pressKey(static_cast<WORD>(letter), first ? w16::ModAlt : 0,
                             first ? "" : std::string(1, static_cast<char>(std::tolower(letter))));
            first = false;
            menu = GetSubMenu(menu, static_cast<int16_t>(position));
            if (menu && GetMenuItemCount(menu) <= 0) break;
        }
        if (!first && menu) backend.pressKey(VK_ESCAPE); // a walk that stopped on a popup
    }

    void key() {
        static const WORD kKeys[] = {
            VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE,  VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME,
            VK_END, VK_PRIOR,  VK_NEXT,   VK_DELETE, VK_BACK, VK_F1,    VK_F4, VK_F5,   VK_F6,
            VK_F10, 'N',       'A',       'Y',       'C',     'X',      'V',   '1',     '5'};
        static const WORD kModifiers[] = {0, 0, 0, 0, w16::ModShift, w16::ModControl, w16::ModAlt};
        const WORD vk = kKeys[pick(std::size(kKeys))];
        const WORD modifiers = kModifiers[pick(std::size(kModifiers))];
        std::string text;
        if (modifiers == 0 && vk >= '0' && vk <= 'Z')
            text = std::string(1, static_cast<char>(vk >= 'A' ? vk + 32 : vk));
        backend.pressKey(vk, modifiers, text);
    }

    void typeText() {
        static const char kLetters[] = "0123456789012345678901234567890123456789abcdefxyz ,.-/";
        std::string text(1 + pick(8), ' ');
        for (char& c : text)
            c = kLetters[pick(sizeof kLetters - 1)];
        backend.typeText(text);
    }

    // A press on the day marker of a curve window, where the user sees it: the right button
    // asks about the marked day, the left one drags the marker along its track.
    void markerPress() {
        std::vector<HWND> markers;
        for (HWND w = GetWindow(hWndClient, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            if (HWND marker = GetDlgItem(Panel(w), ID_MARKER); marker && !IsIconic(w))
                markers.push_back(marker);
        if (markers.empty()) return key();
        const POINT p = pointIn(markers[pick(static_cast<int>(markers.size()))]);
        if (chance(50))
            backend.click(p.x, p.y, w16::MouseButton::Right);
        else
            backend.drag(p, {static_cast<int16_t>(p.x + pick(200) - 100), p.y});
    }

    // The Hangul use switched on through the Setting dialog, as a user who wants the Korean
    // texts does: the menu, then, once the dialog is there, its box checked and OK.
    void switchHangulOn() {
        Menu("ts");
        plan_.push_back([this] {
            HWND setting = GetActiveWindow();
            if (templateName(setting) != "Setting") return;
            HWND box = GetDlgItem(setting, kUseHangulBox);
            if (!SendMessage(box, BM_GETCHECK, 0, 0)) {
                const POINT p = pointIn(box);
                backend.click(p.x, p.y);
            }
            backend.pressKey(VK_RETURN);
        });
    }

    void act() {
        if (!plan_.empty()) {
            const std::function<void()> step = std::move(plan_.front());
            plan_.pop_front();
            return step();
        }
        const int roll = pick(100);
        const POINT p = target();
        const auto button = chance(85) ? w16::MouseButton::Left : w16::MouseButton::Right;
        if (roll < 24)
            backend.click(p.x, p.y, button);
        else if (roll < 29)
            backend.doubleClick(p.x, p.y);
        else if (roll < 38)
            backend.drag(p, target(), button);
        else if (roll < 40)
            markerPress();
        else if (roll < 62)
            key();
        else if (roll < 72)
            typeText();
        else if (roll < 99)
            menuCommand();
        else
            switchHangulOn();
    }

    // The name of the program's template a dialog was made from; "" for any other window.
    std::string templateName(HWND hwnd) const {
        const w16::res::DialogTemplate* made = backend.dialogTemplate(hwnd);
        for (const auto& dialog : ProgramResources().dialogs)
            if (made && dialog.data == made) return dialog.name.text;
        return "";
    }

    // A dialog by its template, after those of the dialogs it was opened from: the same
    // template opened from two places ("Partner > DayInform", "DayInform") counts twice.
    std::string dialogPath(HWND hwnd) const {
        const std::string name = templateName(hwnd);
        if (name.empty()) return "";
        const std::string from = dialogPath(GetWindow(hwnd, GW_OWNER));
        return from.empty() ? name : from + " > " + name;
    }

    void noteDialog(HWND window) {
        if (std::string path = dialogPath(window); !path.empty()) ++seen_[path];
    }

    bool reached(const std::string& name) const {
        for (const auto& [path, times] : seen_)
            if (path == name || path.ends_with(" > " + name)) return true;
        return false;
    }

    // Ends the run the way a user would: out of whatever is open, then the frame's Close.
    void finish() {
        ASSERT_LT(++finishing_, 400) << "the program does not end";
        if (finishing_ % 8 == 0 && hWndFrame) {
            PostMessage(hWndFrame, WM_CLOSE, 0, 0);
            return;
        }
        static const WORD kAnswers[] = {VK_ESCAPE, VK_ESCAPE, VK_RETURN, 'N', 'Y'};
        backend.pressKey(kAnswers[pick(std::size(kAnswers))]);
    }

    void checkSettings() {
        SCOPED_TRACE("after " + std::to_string(done_) + " actions");
        ASSERT_TRUE(std::filesystem::exists(IniPath()));
        EXPECT_EQ(SettingsFault(ReadIni()), "");
        for (const auto& entry : std::filesystem::directory_iterator(configHome + "/biorhythm"))
            EXPECT_NE(entry.path().filename().string().front(), '.')
                << "a temporary file stays: " << entry.path();
    }

    std::mt19937 random_;
    unsigned long done_ = 0;
    int finishing_ = 0;
    // Steps of an action that waits for the program in between: each runs at the next wait
    // for input, in place of a random action.
    std::deque<std::function<void()>> plan_;
    std::map<std::string, int> seen_; // how often each dialog appeared
};

TEST_F(RandomUser, UsesTheProgramAtRandomAndEveryExitLeavesWholeSettings) {
    const unsigned long seed = Setting("BIO_RANDOM_USER_SEED", std::random_device{}());
    const unsigned long actions = Setting("BIO_RANDOM_USER_ACTIONS", 5000);
    std::printf("random user: BIO_RANDOM_USER_SEED=%lu BIO_RANDOM_USER_ACTIONS=%lu\n", seed,
                actions);
    SCOPED_TRACE("BIO_RANDOM_USER_SEED=" + std::to_string(seed));
    random_.seed(static_cast<std::mt19937::result_type>(seed));

    int starts = 0;
    while (done_ < actions || starts == 0) {
        if (starts++ > 0) {
            // Now and then a small screen, on which the program picks smaller dialogs.
            backend.resizeScreen(chance(25) ? SIZE{640, 480} : SIZE{1024, 768});
            Restart();
        }
        finishing_ = 0;
        plan_.clear();
        backend.setIdleHandler([&] {
            if (done_ >= actions) return finish();
            ++done_;
            act();
        });
        WINMAIN(w16::ApplicationInstance(), 0, const_cast<char*>(""), SW_SHOWNORMAL);
        backend.setIdleHandler(nullptr);
        if (HasFatalFailure()) return;
        checkSettings();
    }

    std::string shown, unreached;
    for (const auto& [path, times] : seen_)
        shown += (shown.empty() ? "" : ", ") + path + " " + std::to_string(times);
    for (const auto& dialog : ProgramResources().dialogs)
        if (!reached(dialog.name.text)) unreached += std::string(" ") + dialog.name.text;
    std::printf("random user: %d starts; dialogs shown (times): %s; not reached:%s\n", starts,
                shown.c_str(), unreached.empty() ? " none" : unreached.c_str());
    if (actions >= kLongRun) {
        EXPECT_EQ(unreached, "") << "dialogs a long run never opened";
    }
}

} // namespace
} // namespace apptest
