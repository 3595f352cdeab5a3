// The toolbox: a small popup owned by the frame with two arrow buttons that step the
// forecast day, and a button that opens the Tools dialog (step sizes, stored birthdays).
//
// Implements: CREATETOOLBOX, TOOLBOXPROC, TOOLSDLG, ToolX, ToolY.
// Leaves out: showing and hiding it from the menu (the frame's command).
#pragma once

#include <cstdint>

#include "user.h"

constexpr WORD ID_BACK = 1000;
constexpr WORD ID_FORWARD = 1001;
constexpr WORD ID_TOOLS = 1002;
constexpr int16_t TOOLBOX_WIDTH = 59;
constexpr int16_t TOOLBOX_HEIGHT = 40; // plus the caption

extern int16_t ToolX;
extern int16_t ToolY;

// Makes the toolbox, which places and shows itself; 1 when hWndTool then holds it.
int16_t CREATETOOLBOX();
LRESULT CALLBACK TOOLBOXPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK TOOLSDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
