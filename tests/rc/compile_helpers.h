// Compiles scripts held in memory, for tests of the resource compiler.
#pragma once

#include "tools/rc/compiler.h"

#include <map>
#include <string>

namespace rc::test {

using Files = std::map<std::string, std::string>;

inline FileReader readerOf(const Files& files) {
    return [files](const std::string& path) -> std::optional<std::string> {
        auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    };
}

// Compiles main.rc from the files given; other files are reachable by #include or name.
inline Script compileFiles(const Files& files) {
    Compiler compiler(readerOf(files), {"inc"});
    compiler.compile("main.rc");
    return compiler.script();
}

inline Script compile(const std::string& source) { return compileFiles({{"main.rc", source}}); }

// The message of the error the script raises, or "" when it compiles.
inline std::string errorOf(const Files& files) {
    try {
        compileFiles(files);
    } catch (const CompileError& error) {
        return error.what();
    }
    return "";
}

template <class T> const T& only(const Script& script) {
    for (const Resource& resource : script.resources)
        if (const T* body = std::get_if<T>(&resource.body)) return *body;
    throw std::runtime_error("no resource of the wanted kind");
}

} // namespace rc::test
