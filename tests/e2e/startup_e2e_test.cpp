// The real program's start: WIN.INI's printers, whose update waits until the first curve
// window shows, are still repaired at every start.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

class Startup : public e2e::ProgramSession {
  protected:
    // No CUPS server answers there, so the PDF printer is the only one and the default.
    void SetUp() override {
        ProgramSession::SetUp();
        setenv("CUPS_SERVER", (folder_ / "no-cups-here").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("CUPS_SERVER");
        ProgramSession::TearDown();
    }
    std::filesystem::path winIni() const { return folder_ / "config" / "biorhythm" / "WIN.INI"; }
    std::string winIniText() const {
        std::ifstream file(winIni());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(Startup, WinIniPrintersAreRepairedOnceTheFirstWindowShows) {
    std::ofstream(winIni()) << "[windows]\ndevice=Gone,CUPS,CUPS:\n[Other]\nKept=1\n";
    startProgram();
    EXPECT_TRUE(e2e::Eventually(10, [&] {
        return winIniText().find("PDF Printer=PDF,PDF:") != std::string::npos;
    })) << winIniText();
    const std::string text = winIniText();
    EXPECT_NE(text.find("device=PDF Printer,PDF,PDF:"), std::string::npos) << text;
    EXPECT_NE(text.find("Kept=1"), std::string::npos) << text;
}

} // namespace
