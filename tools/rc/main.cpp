// rc: compiles resource scripts into a C++ source file.
//
//   rc [-I folder]... --symbol NAME -o OUT.cpp [--depfile OUT.d] SCRIPT.rc...
//
// All scripts go into one resource set, returned by the function NAME. Errors are
// printed as "file:line: message" and make rc exit with status 1.
#include "tools/rc/compiler.h"
#include "tools/rc/emitter.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string. Binary
// mode keeps every byte, carriage returns included.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the test brings out errors that buffering would hide until the destructor. A
    // failed open ends up false here too.
    return static_cast<bool>(out.flush());
}

bool isIdentifier(const std::string& text) {
    // The casts matter: a negative char passed to the cctype functions is undefined behaviour.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::string makeEscaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

int usage() {
    std::cerr << "usage: rc [-I folder]... --symbol NAME -o OUT.cpp [--depfile OUT.d] SCRIPT.rc...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> includeDirs, scripts;
    std::string output, symbol, depfile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // False for the last argument, so a trailing "-o" falls through to the '-' test and prints
        // the usage.
        bool hasValue = i + 1 < argc;
        if (arg == "-I" && hasValue) {
            // Folders add up in command-line order, while a repeated -o, --symbol or --depfile
            // keeps the last value.
            includeDirs.push_back(argv[++i]);
        } else if (arg == "-o" && hasValue) {
            output = argv[++i];
        } else if (arg == "--symbol" && hasValue) {
            symbol = argv[++i];
        } else if (arg == "--depfile" && hasValue) {
            depfile = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            scripts.push_back(arg);
        }
    }
    if (output.empty() || scripts.empty() || !isIdentifier(symbol)) return usage();

    rc::Compiler compiler(readFile, includeDirs);
    try {
        // One compiler takes every script, so their resources gather in one set. The first error
        // ends the run before the output is opened, leaving an older output untouched.
        for (const std::string& script : scripts) compiler.compile(script);
    } catch (const rc::CompileError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    if (!writeFile(output, rc::EmitCpp(compiler.script(), symbol))) {
        std::cerr << output << ": cannot write the file\n";
        return 1;
    }
    if (!depfile.empty()) {
        // Gives a rule such as "out.cpp: a.rc b.rc", built after compiling because the list comes
        // from the files read.
        std::string rule = makeEscaped(output) + ":";
        for (const std::string& path : compiler.filesRead()) rule += " " + makeEscaped(path);
        if (!writeFile(depfile, rule + "\n")) {
            std::cerr << depfile << ": cannot write the file\n";
            return 1;
        }
    }
    return 0;
}
