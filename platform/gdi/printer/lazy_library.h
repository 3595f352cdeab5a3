// A shared library loaded the first time one of its functions is called, not at start.
//
// Printing needs cairo and libcups, and they bring some twenty more libraries with them;
// loading and relocating all of them was the largest part of the program's start. So the
// layer does not link them: cairo_library.cpp and cups_library.cpp define each function
// the layer calls as a forwarder to the real one, found on the first call.
#pragma once

namespace w16::printer {

class LazyLibrary {
  public:
    explicit constexpr LazyLibrary(const char* soname) : soname_(soname) {}

    // The function of that name; a library or function that cannot be had ends the program
    // with a message, as the dynamic loader would have refused to start it.
    void* function(const char* name);

  private:
    const char* soname_;
    void* handle_ = nullptr;
};

// The real function behind `Forwarder`, a function declared by the library's header and
// defined here to forward to it; found once.
template <auto Forwarder> decltype(Forwarder) RealFunction(LazyLibrary& library, const char* name) {
    static const auto real = reinterpret_cast<decltype(Forwarder)>(library.function(name));
    return real;
}

} // namespace w16::printer
