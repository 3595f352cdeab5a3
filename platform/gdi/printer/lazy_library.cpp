/*
 * Opens a shared library on the first request for one of its functions and looks names up in it,
 * under one lock for all libraries, aborting when either step fails.
 */
#include "platform/gdi/printer/lazy_library.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

namespace w16::printer {

namespace {

[[noreturn]] void Missing(const char* what) {
    // dlerror clears its message when read, so it is fetched once and may be null.
    const char* reason = dlerror();
    std::fprintf(stderr, "cannot load %s: %s\n", what, reason ? reason : "not found");
    std::abort();
}

std::mutex& LoadingLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

void* LazyLibrary::function(const char* name) {
    std::lock_guard<std::mutex> hold(LoadingLock());
    if (!handle_) handle_ = dlopen(soname_, RTLD_LAZY | RTLD_LOCAL);
    if (!handle_) Missing(soname_);
    void* found = dlsym(handle_, name);
    if (!found) Missing(name);
    return found;
}

} // namespace w16::printer
