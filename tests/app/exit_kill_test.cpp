// The exit write against kills and a second copy: a program killed at a random moment of
// its exit leaves the settings as they were or as the exit writes them, never a mix, and
// two copies that exit at the same moment leave one of their two files whole.
#include "tests/app/program_fixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "kernel.h"
#include "settings/printer_layout.h"
#include "shell/program.h"
#include "state/globals.h"
#include "state/registry.h"

namespace apptest {
namespace {

// Keys in forms the exit rewrites in every section, so a mix of old and new shows.
constexpr char kOldSettings[] = "[Biorhythm]\n"
                                "SuperUserBirthday=1990,5,10\n"
                                "PartnerBirthday=1991,1,1\n"
                                "Users=7C6050A\n"
                                "[Color]\n"
                                "BioColors=ff,8000,ff0000\n"
                                "[Printer]\n"
                                "BoxSize=90,45,\n"
                                "[Elsewhere]\n"
                                "Kept=1\n";

class ExitWrite : public Program {
  protected:
    // A child that starts the program, closes it at once and writes a byte to `ready` as it
    // asks the frame to close; `go`, when given, is awaited first. A changed copy's user has
    // moved the frame and changed a setting of every section, so that its file differs from
    // the other's in keys all along the exit write.
    pid_t startChild(int ready, int go, bool changed) {
        pid_t child = ::fork();
        if (child != 0) return child;
        if (go >= 0) {
            char byte;
            if (::read(go, &byte, 1) != 1) ::_exit(2);
        }
        backend.setIdleHandler([&, asked = false]() mutable {
            if (asked) return Press('N');
            asked = true;
            if (changed) {
                MoveWindow(hWndFrame, 40, 30, 700, 500, TRUE);
                DisplayDate = 0;
                BiobkColor = 0;
                PtLines = 3;
            }
            if (ready >= 0 && ::write(ready, "x", 1) != 1) ::_exit(3);
            PostMessage(hWndFrame, WM_CLOSE, 0, 0);
        });
        const int result =
            WINMAIN(w16::ApplicationInstance(), 0, const_cast<char*>(""), SW_SHOWNORMAL);
        ::_exit(result == 0 ? 0 : 4);
    }

    static void Wait(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    // The settings an undisturbed run leaves.
    std::string exitText(bool changed) {
        WriteIni(kOldSettings);
        Wait(startChild(-1, -1, changed));
        return ReadIni();
    }

    std::vector<std::string> hiddenFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(configHome + "/biorhythm"))
            if (entry.path().filename().string().front() == '.')
                names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(ExitWrite, AKillAtAnyMomentOfTheExitLeavesAllOldOrAllNewSettings) {
    const std::string fresh = exitText(false);
    ASSERT_NE(fresh, kOldSettings);
    ASSERT_NE(fresh.find("Kept=1"), std::string::npos) << "other programs' keys stay";

    // How long an exit takes, from the close request to the end of the process.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    WriteIni(kOldSettings);
    pid_t timed = startChild(pipeEnds[1], -1, false);
    char byte;
    ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1);
    const auto closing = std::chrono::steady_clock::now();
    Wait(timed);
    const auto exitMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - closing)
                                .count();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", exit " + std::to_string(exitMicros) + " us");
    std::mt19937 random(seed);
    int old = 0, whole = 0;
    for (int round = 0; round < 200; ++round) {
        WriteIni(kOldSettings);
        pid_t child = startChild(pipeEnds[1], -1, false);
        ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1);
        ::usleep(static_cast<useconds_t>(
            std::uniform_int_distribution<long>(0, exitMicros * 5 / 4)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string text = ReadIni();
        ASSERT_TRUE(text == kOldSettings || text == fresh) << "round " << round << ":\n" << text;
        (text == kOldSettings ? old : whole)++;
        // A kill between naming the new file and renaming it leaves that one; the next
        // write removes it.
        ASSERT_LE(hiddenFiles().size(), 1u) << "round " << round;
    }
    std::printf("exit kills: %d left the old settings, %d the new\n", old, whole);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    WriteIni(kOldSettings);
    Wait(startChild(-1, -1, false));
    EXPECT_TRUE(hiddenFiles().empty());
}

TEST_F(ExitWrite, TwoCopiesExitingAtOnceLeaveOneOfTheirFilesWhole) {
    const std::string first = exitText(false), second = exitText(true);
    ASSERT_NE(first, second);
    for (int round = 0; round < 100; ++round) {
        WriteIni(kOldSettings);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t a = startChild(-1, go[0], false);
        pid_t b = startChild(-1, go[0], true);
        ASSERT_EQ(::write(go[1], "gg", 2), 2);
        ::close(go[0]);
        ::close(go[1]);
        Wait(a);
        Wait(b);
        const std::string text = ReadIni();
        ASSERT_TRUE(text == first || text == second) << "round " << round << ":\n" << text;
        ASSERT_TRUE(hiddenFiles().empty());
    }
}

} // namespace
} // namespace apptest
