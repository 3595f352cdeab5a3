/*
 * Calls each dialog module's own reset, so their state stays private.
 */
#include "dialogs/dialog_state.h"

#include "dialogs/birthday_list.h"
#include "dialogs/harmony.h"

void ResetDialogState() {
    ResetBirthdayList();
    ResetHarmonyState();
}
