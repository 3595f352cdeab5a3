/*
 * Resets the program state by calling each part's own reset; handles of windows and drawing
 * objects are dropped, not destroyed.
 */
#include "state/reset.h"

#include "state/birthday_list.h"
#include "state/curve_data.h"
#include "state/curve_windows.h"
#include "state/globals.h"
#include "state/harmony.h"
#include "state/objects.h"
#include "state/registry.h"

void ResetState() {
    ResetGlobals();
    ResetObjects();
    ResetRegistry();
    ResetCurveState();
    ResetCascade();
    ResetBirthdayList();
    ResetHarmonyState();
}
