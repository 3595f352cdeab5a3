// The order in which the keyboard moves through a dialog's controls, free of windows:
// Tab over WS_TABSTOP controls, arrows within a WS_GROUP group, and mnemonics ("&x" in a
// control's text), where a label's mnemonic leads to the control after it.
#pragma once

#include "wintypes.h"

#include <span>
#include <string>

namespace w16::dialogs {

// A control as navigation sees it, in the dialog's child order.
struct NavItem {
    DWORD style = 0;
    bool usable = true;  // visible and enabled
    UINT dlgCode = 0;    // its WM_GETDLGCODE answer
    std::string text;
};

// The next (or previous) usable WS_TABSTOP control after `from`, wrapping round; from -1
// the first (or last). -1 when there is none.
int nextTabStop(std::span<const NavItem> items, int from, bool backwards);
// The next (or previous) usable control of `from`'s group, wrapping within the group and
// passing over labels; `from` itself when it is alone.
int nextInGroup(std::span<const NavItem> items, int from, bool backwards);
// The lowercase mnemonic of a text ("&&" is a plain ampersand), 0 when it has none.
char mnemonicOf(const std::string& text);
// The first usable control after `from`, wrapping round, whose mnemonic is `key`
// (either case); -1 when none has it.
int findMnemonic(std::span<const NavItem> items, int from, char key);
// The control a label's mnemonic leads to: the first usable control after it that is no
// label; -1 when none.
int controlAfterLabel(std::span<const NavItem> items, int label);

} // namespace w16::dialogs
