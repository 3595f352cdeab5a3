// A random user: clicks, drags, keys, typed text and menu commands picked through the menu
// bar by their mnemonics, as many as BIO_RANDOM_USER_ACTIONS asks (a short run by default),
// from the seed in BIO_RANDOM_USER_SEED or a fresh one, which the test prints so that a
// failure replays. Whenever the program ends, by the user's doing or at the end of the
// run, it has gone through its own exit flow and left a whole settings file.
#include "tests/app/program_fixture.h"
#include "tests/app/settings_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "kernel.h"
#include "platform/user/resources/resource_data.h"
#include "resources/program_resources.h"
#include "shell/program.h"
#include "state/registry.h"

namespace apptest {
namespace {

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
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    // The visible top-level windows, topmost first.
    std::vector<HWND> topLevels() const {
        std::vector<HWND> windows;
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            if (IsWindowVisible(w)) windows.push_back(w);
        return windows;
    }

    POINT pointIn(HWND hwnd) {
        RECT r;
        if (hwnd)
            GetWindowRect(hwnd, &r);
        else
            r = {0, 0, 1024, 768};
        return {static_cast<int16_t>(r.left + pick(std::max(1, r.right - r.left))),
                static_cast<int16_t>(r.top + pick(std::max(1, r.bottom - r.top)))};
    }

    // Mostly in the active window, where the user looks, sometimes anywhere.
    POINT target() {
        std::vector<HWND> windows = topLevels();
        if (windows.empty() || chance(10)) return pointIn(0);
        HWND active = GetActiveWindow();
        return pointIn(active && chance(70) ? active
                                            : windows[pick(static_cast<int>(windows.size()))]);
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

    void act() {
        const int roll = pick(100);
        const POINT p = target();
        const auto button = chance(85) ? w16::MouseButton::Left : w16::MouseButton::Right;
        if (roll < 25)
            backend.click(p.x, p.y, button);
        else if (roll < 30)
            backend.doubleClick(p.x, p.y);
        else if (roll < 40)
            backend.drag(p, target(), button);
        else if (roll < 62)
            key();
        else if (roll < 72)
            typeText();
        else
            menuCommand();
    }

    void noteDialogs() {
        for (HWND w : topLevels()) {
            char name[32] = {};
            GetClassName(w, name, sizeof name);
            if (std::string(name) == "#32770") seenCaptions_.insert(Text(w));
        }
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
    std::set<std::string> seenCaptions_;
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
        if (starts++ > 0) Restart();
        finishing_ = 0;
        backend.setIdleHandler([&] {
            if (done_ >= actions) return finish();
            ++done_;
            act();
            noteDialogs();
        });
        WINMAIN(w16::ApplicationInstance(), 0, const_cast<char*>(""), SW_SHOWNORMAL);
        backend.setIdleHandler(nullptr);
        if (HasFatalFailure()) return;
        checkSettings();
    }

    std::vector<std::string> unseen;
    for (const auto& dialog : ProgramResources().dialogs)
        if (dialog.data->caption && *dialog.data->caption &&
            !seenCaptions_.count(dialog.data->caption))
            unseen.push_back(dialog.data->caption);
    std::printf("random user: %d starts, dialogs seen:", starts);
    for (const auto& caption : seenCaptions_)
        std::printf(" \"%s\"", caption.c_str());
    std::printf("; not reached:");
    for (const auto& caption : unseen)
        std::printf(" \"%s\"", caption.c_str());
    std::printf("\n");
}

} // namespace
} // namespace apptest
