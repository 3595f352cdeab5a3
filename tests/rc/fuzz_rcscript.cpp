// libFuzzer target: arbitrary bytes as a resource script. It compiles, or stops at a
// CompileError; what compiles emits the same C++ twice.
#include "tools/rc/compiler.h"
#include "tools/rc/emitter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Emit(const std::string& source) {
    rc::Compiler compiler(
        [&](const std::string& path) -> std::optional<std::string> {
            if (path == "main.rc") return source;
            return std::nullopt;
        },
        {});
    compiler.compile("main.rc");
    return rc::EmitCpp(compiler.script(), "Fuzzed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    std::string first;
    try {
        first = Emit(source);
    } catch (const rc::CompileError&) {
        return 0;
    }
    if (Emit(source) != first) {
        std::fprintf(stderr, "the same script compiled to different tables\n");
        std::abort();
    }
    return 0;
}
