// A sample dialog run as a user would: a fixture with the headless screen, a template of
// every kind of control, and a script of input steps for modal loops.
#pragma once

#include "platform/user/resources/resources.h"
#include "tests/user/fixture.h"
#include "user.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace dialogtest {

inline constexpr HINSTANCE kInstance = 0x0400;

enum : WORD {
    kName = 101,
    kNumber = 102,
    kSpin = 103,
    kRed = 104,
    kGreen = 105,
    kBlue = 106,
    kColour = 107,
    kSave = 108,
    kBar = 109,
    kSwatch = 110,
};

// The middle of a window on the screen.
POINT centreOf(HWND hwnd);

class DialogTest : public usertest::UserTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The sample dialog, modeless, over an owner window.
    HWND openSample();
    // Runs the queue through IsDialogMessage, as a modeless dialog's loop does.
    void pump();
    void key(WORD vk, WORD modifiers = 0, const std::string& text = {});
    void type(const std::string& text);
    void clickAt(POINT screen);
    void click(int id) { clickAt(centreOf(GetDlgItem(dialog, static_cast<int16_t>(id)))); }
    int focusId() const { return GetDlgCtrlID(GetFocus()); }
    std::string text(int id) const;

    // Steps the idle handler takes one by one while a modal loop waits for input.
    void script(std::vector<std::function<void()>> steps);

    HWND owner = 0;
    HWND dialog = 0;

  public:
    static std::vector<std::pair<WORD, WORD>> commands;  // WM_COMMAND id and code
    static std::vector<std::pair<WORD, HWND>> scrolls;   // WM_VSCROLL code and bar
    static std::vector<std::pair<WORD, int16_t>> hscrolls;  // WM_HSCROLL code and position
    static std::vector<UINT> drawStates;                 // itemState of each WM_DRAWITEM
    static std::vector<WORD> colourTypes;                // the CTLCOLOR_ type of each WM_CTLCOLOR
    static HBRUSH staticBrush;                           // answered for CTLCOLOR_STATIC when set

  private:
    std::deque<std::function<void()>> steps_;
};

BOOL CALLBACK SampleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace dialogtest
