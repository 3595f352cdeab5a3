// Where a token came from, and the one error type of the compiler.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct SourcePos {
    std::string file;
    int line = 0;
};

// Printed as "file:line: message", or "file: message" for line 0 (the file as a whole);
// any error stops the compilation.
class CompileError : public std::runtime_error {
  public:
    CompileError(const SourcePos& pos, const std::string& message)
        : std::runtime_error(pos.file + (pos.line ? ":" + std::to_string(pos.line) : "") + ": " + message) {}
};

} // namespace rc
