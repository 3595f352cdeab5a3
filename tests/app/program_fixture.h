// The whole program on the headless screen: WINMAIN runs with a fresh settings folder, and
// a script of steps acts as the user whenever the program waits for input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/desktop.h"
#include "user.h"

namespace apptest {

class Program : public ::testing::Test {
  protected:
    using Step = std::function<void()>;

    void SetUp() override;
    void TearDown() override;

    // Runs WINMAIN; each step runs when the program next waits for input. After the last
    // step the frame is closed, and any message box left open is answered with No.
    int Run(std::vector<Step> steps);
    // Everything back to before the first start, the settings folder kept: a second start.
    // Printing starts too, with the CUPS server at cupsServer.
    void Restart();
    // Where the PDF printer puts its documents.
    std::string PrintFolder() const;

    // The settings file.
    std::string IniPath() const;
    void WriteIni(const std::string& text) const;
    std::string ReadIni() const;
    // The value of a key as the file holds it, "" when it is missing.
    std::string IniValue(const std::string& section, const std::string& key) const;

    // Windows by class and title (title nullptr: any).
    HWND Find(const char* className, const char* title = nullptr) const;
    HWND Dialog(const char* caption) const { return Find("#32770", caption); }
    std::string Text(HWND hwnd) const;
    // What a message box says: its first text that is not on a button.
    std::string MessageText(HWND box) const;

    // Input in a window's client coordinates.
    void Click(HWND hwnd, int x, int y, w16::MouseButton button = w16::MouseButton::Left);
    void DoubleClick(HWND hwnd, int x, int y, w16::MouseButton button = w16::MouseButton::Left);
    POINT OnScreen(HWND hwnd, int x, int y) const;
    // Replaces a dialog box's text as a user would: select all, type. The keys arrive when
    // the step is over, so a step types into one box only.
    void Type(HWND dialog, int id, const std::string& text);
    void Press(WORD key, WORD modifiers = 0);
    // A menu command by its mnemonics: Alt with the first letter, then the others.
    void Menu(const std::string& letters);

    // The curve window of that title and its panes.
    HWND Curve(const char* title) const;
    HWND Screen(HWND curve) const { return GetDlgItem(curve, 10); }
    HWND Panel(HWND curve) const { return GetDlgItem(curve, 11); }
    uint32_t ScreenPixel(HWND hwnd, int x, int y);
    // Every pixel of hwnd's client area as the screen shows it, row by row.
    std::vector<uint32_t> Pixels(HWND hwnd);
    // Whether any pixel of hwnd's client area shows this colour.
    bool Shows(HWND hwnd, COLORREF colour);
    std::string PngPath(const std::string& name) const;

    w16::TestDesktop backend{{1024, 768}};
    std::string configHome;
    std::string cupsServer; // none answers there unless a test starts one
};

// A COLORREF as the screen holds it.
uint32_t Px(COLORREF c);

} // namespace apptest
