// GetModuleHandle, LoadLibrary, FreeLibrary, GetProcAddress, GetModuleFileName over the
// registry of built-in modules. KERNEL, GDI and USER and the program itself are always
// loaded; other modules (printer drivers) count their loads. An instance handle and a
// module handle are the same value.
#include "kernel.h"
#include "platform/kernel/handles.h"
#include "platform/kernel/internal.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/text.h"

#include <cctype>
#include <cstdint>
#include <utility>

namespace w16 {

namespace {

// Only a Library has its loads counted; the other kinds are permanent. SystemWithHeap marks the
// modules that may be given a HeapReporter.
enum class Kind { Library, System, SystemWithHeap, Program };

struct Module {
    BuiltinModule info;
    Kind kind = Kind::Library;
    WORD loads = 0;
    HeapReporter heap;

    bool permanent() const { return kind != Kind::Library; }
    // A registered Library with no loads is known but not loaded: LoadLibrary finds it, while
    // GetModuleHandle and GetProcAddress refuse it.
    bool loaded() const { return permanent() || loads > 0; }
};

struct Registry {
    HandleTable<Module> modules{kFirstModule, kModuleCount};
    HINSTANCE program = 0;

    // Runs on the first call of Modules(), before any module can be registered, so KERNEL, GDI,
    // USER and the program get the handles 0x20 to 0x23 in this order.
    Registry() {
        add(BuiltinModule{"KERNEL", "KRNL386.EXE", {}}, Kind::System);
        add(BuiltinModule{"GDI", "GDI.EXE", {}}, Kind::SystemWithHeap);
        add(BuiltinModule{"USER", "USER.EXE", {}}, Kind::SystemWithHeap);
        std::string exe(FinalComponent(ExecutablePath()));
        // The module name is the file name up to its first dot, in capitals: demo.bin gives DEMO.
        // Without a dot, find returns npos and the whole name is kept.
        std::string name = exe.substr(0, exe.find('.'));
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        program = add(BuiltinModule{name, exe, {}}, Kind::Program);
    }

    HMODULE add(BuiltinModule info, Kind kind) {
        auto module = std::make_unique<Module>();
        module->info = std::move(info);
        module->kind = kind;
        return modules.add(std::move(module));
    }

    // Gives 0 when nothing matches. As 0 lies below the first handle, modules.get turns it into
    // null, so callers pass the result on without testing it.
    HMODULE findFile(std::string_view fileName) const {
        return modules.find([&](const Module& m) { return EqualNoCase(m.info.fileName, fileName); });
    }

    // The module whose module name or file name is the last component of given.
    HMODULE findName(std::string_view given) const {
        std::string host = ToHostSeparators(given);
        std::string_view wanted = FinalComponent(host);
        return modules.find([&](const Module& m) {
            return EqualNoCase(m.info.fileName, wanted) || EqualNoCase(m.info.name, wanted);
        });
    }

    Module* loaded(HMODULE handle) const {
        Module* m = modules.get(handle);
        return m && m->loaded() ? m : nullptr;
    }
};

Registry& Modules() {
    static Registry registry;
    return registry;
}

// A pointer value below 0x10000 carries a number in its low 16 bits instead of the address of a
// string. Null falls in this range too.
bool IsOrdinal(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

} // namespace

HMODULE RegisterBuiltinModule(BuiltinModule info) {
    Registry& r = Modules();
    HMODULE handle = r.findFile(info.fileName);
    if (Module* existing = r.modules.get(handle)) {
        // Registering a file name again replaces the info in place; the handle, the kind and the
        // load count stay, so handles already given out remain valid.
        existing->info = std::move(info);
        return handle;
    }
    return r.add(std::move(info), Kind::Library);
}

HINSTANCE ApplicationInstance() { return Modules().program; }

void SetHeapReporter(const char* module, HeapReporter reporter) {
    Module* m = Modules().modules.get(Modules().findName(module));
    // Only GDI and USER are of this kind, so naming any other module fails the check.
    W16_CHECK(m && m->kind == Kind::SystemWithHeap);
    m->heap = std::move(reporter);
}

std::optional<std::string> BuiltinModuleFile(std::string_view fileName) {
    Module* m = Modules().modules.get(Modules().findFile(fileName));
    return m ? std::optional<std::string>(m->info.fileName) : std::nullopt;
}

std::optional<HeapUsage> ModuleHeapUsage(HMODULE module) {
    Module* m = Modules().loaded(module);
    if (!m || m->kind != Kind::SystemWithHeap) return std::nullopt;
    // Before a reporter is set the figures are a default HeapUsage; nullopt is kept for modules
    // that have no heap or are not loaded.
    return m->heap ? m->heap() : HeapUsage{};
}

void ResetModules() {
    Registry& r = Modules();
    // forEach passes a const object, so the module is fetched again by its handle to change it.
    // Permanent modules stay loaded with a count of 0.
    r.modules.forEach([&](WORD handle, const Module&) { r.modules.get(handle)->loads = 0; });
}

} // namespace w16

HMODULE GetModuleHandle(LPCSTR moduleName) {
    if (!moduleName || w16::IsOrdinal(moduleName)) return 0;
    w16::Registry& r = w16::Modules();
    HMODULE handle = r.findName(moduleName);
    // Asking for a handle does not count as a load.
    return r.loaded(handle) ? handle : 0;
}

HINSTANCE LoadLibrary(LPCSTR fileName) {
    constexpr HINSTANCE kFileNotFound = 2;
    if (!fileName || w16::IsOrdinal(fileName)) return kFileNotFound;
    w16::Registry& r = w16::Modules();
    std::string name = w16::ToHostSeparators(fileName);
    // As on Windows, a name without an extension means a .DLL.
    if (w16::FinalComponent(name).find('.') == std::string_view::npos) name += ".DLL";
    // Only the last component counts, and only against file names: "USER" is looked up as
    // USER.DLL, not as USER.EXE.
    HMODULE handle = r.findFile(w16::FinalComponent(name));
    w16::Module* module = r.modules.get(handle);
    if (!module) return kFileNotFound;
    // The count stops at 0xFFFF, as wrapping to 0 would make a loaded module look unloaded.
    if (!module->permanent() && module->loads < 0xFFFF) ++module->loads;
    return handle;
}

void FreeLibrary(HINSTANCE instance) {
    w16::Module* module = w16::Modules().loaded(instance);
    // loaded() returns a Library only while its count is above 0, so this cannot go below 0.
    if (module && !module->permanent()) --module->loads;
}

FARPROC GetProcAddress(HINSTANCE instance, LPCSTR procName) {
    w16::Module* module = w16::Modules().loaded(instance);
    if (!module || !procName) return nullptr;
    bool byOrdinal = w16::IsOrdinal(procName);
    // Used only when byOrdinal is true; for a real name these are just the low bits of its
    // address.
    auto ordinal = static_cast<WORD>(reinterpret_cast<uintptr_t>(procName));
    for (const auto& e : module->info.exports)
        if (byOrdinal ? e.ordinal == ordinal : w16::EqualNoCase(e.name, procName)) return e.proc;
    return nullptr;
}

int16_t GetModuleFileName(HINSTANCE instance, LPSTR buffer, int16_t size) {
    w16::Module* module = w16::Modules().loaded(instance);
    if (!module || size <= 0) return 0;
    // The program reports its real path. A built-in module is reported in the system directory,
    // whether or not a file is there.
    std::string path = module->kind == w16::Kind::Program
                           ? w16::ExecutablePath()
                           : w16::SystemDirectory() + "/" + module->info.fileName;
    lstrcpyn(buffer, w16::ToWindowsSeparators(path).c_str(), size);
    return lstrlen(buffer);
}
