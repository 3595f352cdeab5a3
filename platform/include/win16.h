// The whole Win16-style API: base types, KERNEL, GDI, printing and USER.
#pragma once

#include "wintypes.h"
#include "kernel.h"
#include "gdi.h"
#include "print.h"
#include "user.h"
