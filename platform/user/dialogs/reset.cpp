// ResetDialogs: the records of dialogs and controls.
#include "platform/user/controls/controls.h"
#include "platform/user/dialogs/dialogs.h"

void w16::ResetDialogs() {
    controls::resetControls();
    dialogs::resetDialogRecords();
}
