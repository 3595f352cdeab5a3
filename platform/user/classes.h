// Window class look-up for CreateWindow and the class functions.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// Finds a class by name (case-insensitive) or by atom (MAKEINTRESOURCE); a class of the
// given instance wins over one of another instance.
WindowClass* findClass(LPCSTR name, HINSTANCE instance);
ATOM classAtom(const WindowClass& cls);

} // namespace w16::user
