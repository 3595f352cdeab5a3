// The whole program state as before start-up, so whole-program runs and tests start clean.
//
// Implements: ResetState (the globals, the drawing objects' handles, the registry, the cascade
// of new curve windows, the curve data, the birthday list and the harmony percentages).
// Leaves out: the state of the windows, dialogs and settings above this floor.
#pragma once

void ResetState();
