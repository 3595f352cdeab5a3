// The dialog and control styles live in user.h; the control modules still reach them by
// this name.
#pragma once

#include "user.h"
