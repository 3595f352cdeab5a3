// The real executable's command line and its answer when there is no display to show
// windows on: options are answered before any display is opened, and a display that does
// not answer is reported without taking the single-instance lock from a later start.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

struct Outcome {
    std::optional<int> exitCode;
    std::string output, errors;
};

class CommandLine : public e2e::ProgramSession {
  protected:
    // Runs the built program with `environment` (env's NAME=VALUE or -u NAME) and arguments.
    Outcome runProgram(const std::vector<std::string>& environment,
                       const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"env"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(BIORHYTHM_EXECUTABLE);
        command.insert(command.end(), arguments.begin(), arguments.end());
        const std::string output = (folder_ / "stdout").string(), errors = (folder_ / "stderr").string();
        e2e::Process process(command, errors, output);
        EXPECT_TRUE(process.started());
        return {process.waitForExit(10), Read(output), Read(errors)};
    }

    static std::string Read(const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(CommandLine, OptionsAreAnsweredWithoutOpeningADisplay) {
    const std::vector<std::string> noDisplay{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string outputStart, errors;
    } cases[] = {
        {{"--help"}, 0, "Usage: biorhythm [--help | --version] [ARGUMENT...]\n", ""},
        {{"--version"}, 0, "biorhythm " PROGRAM_VERSION "\n", ""},
        {{"one", "--bogus"}, 2, "",
         "biorhythm: unknown option --bogus\nUsage: biorhythm [--help | --version] [ARGUMENT...]\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runProgram(noDisplay, c.arguments);
        EXPECT_EQ(outcome.exitCode, std::optional<int>(c.exitCode)) << c.arguments.back();
        EXPECT_EQ(outcome.output.substr(0, c.outputStart.size()), c.outputStart) << c.arguments.back();
        EXPECT_EQ(outcome.output.empty(), c.outputStart.empty()) << c.arguments.back();
        EXPECT_EQ(outcome.errors, c.errors) << c.arguments.back();
    }
}

TEST_F(CommandLine, ADisplayWithNoServerIsReportedAndALaterStartOpensItsWindow) {
    // A display number and a Wayland socket name no server listens on.
    int unused = 4711;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(unused))) ++unused;
    const std::string display = "DISPLAY=:" + std::to_string(unused);
    const std::string wayland = "WAYLAND_DISPLAY=no-such-compositor";
    const struct {
        std::vector<std::string> environment;
        std::string named;
    } cases[] = {
        {{"-u", "WAYLAND_DISPLAY", display}, display},
        {{"-u", "DISPLAY", wayland}, wayland},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runProgram(c.environment, {});
        EXPECT_EQ(outcome.exitCode, std::optional<int>(1)) << c.named;
        EXPECT_EQ(outcome.errors.find("biorhythm: cannot open the display: no X11 or Wayland display answers (" +
                                      c.named + ")"),
                  0u)
            << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
    }

    startProgram();
}

} // namespace
