// Resetting the dialogs' module-level state for tests that start clean.
//
// Implements: ResetDialogState (the birthday list and the harmony percentages).
// Leaves out: nothing.
#pragma once

void ResetDialogState();
