// The command line start-up reads before it opens a display.
#include "platform/startup/options.h"

#include <gtest/gtest.h>

namespace {

using Action = w16::StartOptions::Action;

// Each row gives the arguments and the action, command line and bad option they must produce. The
// first option that gets an answer settles the result: "--help" before "--bogus" is Help, the
// other way round is BadOption. A bare "--" ends option reading and is itself dropped, so "a",
// "--", "--help", "b" becomes "a --help b". An empty argument still earns its separating space,
// hence " x".
TEST(StartOptions, OptionsAreAnsweredAndOtherArgumentsReachTheProgram) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string commandLine;
        std::string badOption;
    } cases[] = {
        {{}, Action::Run, "", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"one", "--version"}, Action::Version, "", ""},
        {{"--help", "--bogus"}, Action::Help, "", ""},
        {{"--bogus", "--help"}, Action::BadOption, "", "--bogus"},
        {{"--help=all"}, Action::BadOption, "", "--help=all"},
        // Single-dash words are the program's own.
        {{"-x", "1990-05-10", "/tmp/a b"}, Action::Run, "-x 1990-05-10 /tmp/a b", ""},
        {{"a", "--", "--help", "b"}, Action::Run, "a --help b", ""},
        {{"", "x"}, Action::Run, " x", ""},
    };
    for (const auto& c : cases) {
        const w16::StartOptions options = w16::ReadStartOptions(c.arguments);
        std::string given;
        // Brackets keep empty arguments and arguments with spaces apart in a failure message.
        for (const std::string& argument : c.arguments) given += "[" + argument + "]";
        EXPECT_EQ(options.action, c.action) << given;
        EXPECT_EQ(options.commandLine, c.commandLine) << given;
        EXPECT_EQ(options.badOption, c.badOption) << given;
    }
}

TEST(StartOptions, TheHelpStartsWithTheUsageAndNamesBothOptions) {
    const std::string help = w16::HelpText("biorhythm");
    EXPECT_EQ(help.substr(0, help.find('\n')), w16::UsageLine("biorhythm"));
    EXPECT_NE(w16::UsageLine("biorhythm").find("biorhythm"), std::string::npos);
    // The newline and two spaces in the search demand that each option heads its own indented
    // line; a mention in the usage line would not count.
    for (const char* option : {"--help", "--version"})
        EXPECT_NE(help.find("\n  " + std::string(option)), std::string::npos) << option;
}

} // namespace
