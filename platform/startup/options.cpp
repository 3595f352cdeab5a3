/*
 * Sorts the arguments into an action and a command line for the program, and builds the usage and
 * help texts.
 */
#include "platform/startup/options.h"

namespace w16 {

StartOptions ReadStartOptions(const std::vector<std::string>& arguments) {
    StartOptions options;
    bool optionsEnded = false;
    bool first = true;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument.starts_with("--")) {
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            // The first "--" option decides, and the arguments gathered before it are dropped.
            if (argument == "--help") return {StartOptions::Action::Help, {}, {}};
            if (argument == "--version") return {StartOptions::Action::Version, {}, {}};
            return {StartOptions::Action::BadOption, {}, argument};
        }
        // {"a.txt", "-x", "--", "--help"} gives "a.txt -x --help": a single dash is no option
        // here, and the "--" itself is left out. The flag, not an empty-string test, places the
        // blanks, so an empty first argument still gets its separator.
        options.commandLine += (first ? "" : " ") + argument;
        first = false;
    }
    return options;
}

std::string UsageLine(const std::string& name) {
    return "Usage: " + name + " [--help | --version] [ARGUMENT...]";
}

std::string HelpText(const std::string& name) {
    return UsageLine(name) +
           "\n"
           "Shows its windows on the X11 or Wayland display named by DISPLAY or\n"
           "WAYLAND_DISPLAY. Arguments other than the options below are passed to the\n"
           "program as its command line.\n"
           "\n"
           "  --help     print this text and exit\n"
           "  --version  print the version and exit\n";
}

} // namespace w16
