// The drop-down lists of the partner and setting dialogs: filled from a name table with one
// entry chosen, and read back.
//
// Implements: FillChoiceList, ChoiceOf.
// Leaves out: nothing.
#pragma once

#include <cstdint>

#include "user.h"

// Adds the names to list id in order and selects entry chosen.
void FillChoiceList(HWND dialog, int16_t id, const LPCSTR* names, int16_t count, int16_t chosen);
// The selected entry of list id, or current when none is selected.
int16_t ChoiceOf(HWND dialog, int16_t id, int16_t current);
