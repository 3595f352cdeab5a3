// The frame's commands: every menu item and accelerator ends here.
//
// Implements: DOCOMMAND, CLOSEALLMDICHILD, ToolShown, ResetCommands.
// Leaves out: the Partner, Information, Colour, Setting, Print, Printer setup, Contents and
// About commands, whose dialogs are not part of the program yet.
#pragma once

#include <cstdint>

#include "user.h"

extern int16_t ToolShown; // 1 while the toolbox is shown

LRESULT DOCOMMAND(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
// Closes every curve window, the minimized ones too, and empties the registry.
void CLOSEALLMDICHILD();

void ResetCommands();
