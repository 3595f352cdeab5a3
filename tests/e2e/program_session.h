// The real program on a private X server, with a configuration folder of its own holding
// a stored birthday, driven by keys through xdotool. Skips when Xvfb or xdotool is missing.
#pragma once

#include "tests/e2e/xserver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

class ProgramSession : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts openbox and waits until it manages windows; skips when it is not installed.
    void startWindowManager();
    // Starts the program (the built one, or the given command) and waits for its first
    // curve window.
    void startProgram();
    void startProgram(const std::vector<std::string>& command);
    // What the program wrote on stderr so far.
    std::string programErrors() const;
    // One key at a time, with time for the menus to open between them.
    static bool Keys(const std::string& keys);
    // The top of the active MDI child's caption, below the frame's; -1 when there is none.
    int activeChildCaptionTop() const;
    std::string settingsText() const;
    void writeSettings(const std::string& text) const;
    // Whether a window of exactly this title is shown.
    static bool Shown(const std::string& title);
    // The screen saved under name; the file's path.
    std::string Shot(const std::string& name) const;

    std::filesystem::path folder_;
    std::unique_ptr<XServer> server_;
    std::unique_ptr<Process> manager_; // the window manager, when there is one
    std::unique_ptr<Process> program_;
};

// The same program under openbox, started and waiting for its first curve window; skips
// when openbox is not installed.
class ManagedProgramSession : public ProgramSession {
  protected:
    void SetUp() override;
};

} // namespace e2e
