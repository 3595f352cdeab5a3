// The whole Win16-style API: base types, KERNEL, and GDI, printing and USER once they are
// built.
#pragma once

#include "wintypes.h"
#include "kernel.h"

#if __has_include("gdi.h")
#include "gdi.h"
#endif
#if __has_include("print.h")
#include "print.h"
#endif
#if __has_include("user.h")
#include "user.h"
#endif
