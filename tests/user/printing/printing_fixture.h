// A headless screen with printing started as the layer starts it, a private HOME and
// configuration folder (so WIN.INI and the documents folder are the test's own), and a
// script of input steps for the modal loops of dialogs and message boxes.
#pragma once

#include "print.h"
#include "tests/user/fixture.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace printtest {

using Step = std::function<void()>;

class PrintingTest : public usertest::UserTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the idle handler takes one by one while a modal loop waits for input.
    void script(std::vector<Step> steps) { steps_.assign(steps.begin(), steps.end()); }
    bool scriptDone() const { return steps_.empty(); }

    Step press(WORD vk, WORD modifiers = 0, std::string typed = {});
    Step typeText(std::string text);
    Step clickOn(int controlId);
    // Drops the combo box down and clicks its item.
    Step pickItem(int comboId, int index);
    // Looks at whatever modal window is up, without input.
    Step look(std::function<void(HWND active)> check);

    // ExtDeviceMode of the driver file (ordinal 90) as a program calls it, with "WIN.INI".
    int16_t extDeviceMode(const char* file, const char* device, WORD mode, LPDEVMODE output = nullptr,
                          LPDEVMODE input = nullptr);
    // DeviceMode of the driver file (ordinal 13).
    void deviceMode(const char* file, const char* device);

    const std::filesystem::path& home() const { return home_; }

    HWND owner = 0;

  private:
    std::deque<Step> steps_;
    std::filesystem::path home_;
};

} // namespace printtest
