// The command line as start-up reads it: --help and --version are answered before any
// display is opened, any other "--" option is an error, and everything else reaches
// WINMAIN as its command line. After "--" every argument is passed on as it is.
#pragma once

#include <string>
#include <vector>

namespace w16 {

struct StartOptions {
    enum class Action { Run, Help, Version, BadOption };
    Action action = Action::Run;
    std::string commandLine; // for Run: the arguments, separated by blanks
    std::string badOption;   // for BadOption
};

// `arguments` leaves out the program name.
StartOptions ReadStartOptions(const std::vector<std::string>& arguments);

// The --help text and the one-line usage of a program named `name`.
std::string HelpText(const std::string& name);
std::string UsageLine(const std::string& name);

} // namespace w16
