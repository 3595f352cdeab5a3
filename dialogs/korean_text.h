// The Korean texts of the help, day advice and partner help dialogs: a string-table text
// held in a 3000-byte global block from the dialog's opening to its OK, and painting a
// text into a dialog's text area.
//
// Implements: TextBlock, OpenTextBlock, LoadTextBlock, CloseTextBlock, PAINTBOXTEXT,
// PaintTextArea, TextDialogMessage.
// Leaves out: the dialogs themselves.
#pragma once

#include <cstdint>

#include "wintypes.h"

constexpr int TEXT_BLOCK_SIZE = 3000;
// The control the Korean dialogs paint their text into.
constexpr int16_t ID_TEXT_AREA = 31000;

// An empty block (no memory, text nullptr) is what a failed opening leaves.
struct TextBlock {
    HGLOBAL memory = 0;
    LPSTR text = nullptr;
};

// Allocates and locks a zero-filled block and loads string id into it. Without memory it
// tells "Not enough memory" (owner: dialog) and returns an empty block.
TextBlock OpenTextBlock(HWND dialog, UINT id);
// Loads string id into the block; nothing when the block is empty.
void LoadTextBlock(TextBlock& block, UINT id);
// Unlocks and frees the block, if there is one, and leaves it empty.
void CloseTextBlock(TextBlock& block);

// The text in colour on white over window's client area, through a device context of the
// window; a null text leaves the area blank.
void PAINTBOXTEXT(HWND window, LPCSTR text, COLORREF colour);
// The same inside BeginPaint and EndPaint of the area, for a dialog's WM_PAINT after the
// dialog's own: the area's paint is then done and does not wipe the text.
void PaintTextArea(HWND area, LPCSTR text, COLORREF colour);

// The paint and the OK of a dialog that shows the block's text in colour in its area 31000
// until OK frees the block and closes it with 1; other commands, Escape among them, do
// nothing. FALSE for the messages it leaves to the dialog.
BOOL TextDialogMessage(HWND dialog, UINT message, WPARAM wParam, TextBlock& block, COLORREF colour);
