// The frame window "Biorhythm": the five window classes, the frame with its MDI client, the
// frame procedure and the orderly close that writes the settings.
//
// Implements: INITWINDOW, CREATEMAINWINDOW, BIORHYTHMWNDPROC, ENDQUERYBIO, QUITBIORHYTHM,
// EXITBIORHYTHM, ExitQuestionText.
// Leaves out: the commands (commands.h) and WINMAIN (winmain.cpp).
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "wintypes.h"

// Registers "Biorhythm", "BioCurve", "ChildBioScreen", "ChildBioState" and "max0" in this
// order; 0 at the first failure.
int16_t INITWINDOW(HINSTANCE instance);
// 1 when the frame and its MDI client exist; the frame is then shown with showCommand.
int16_t CREATEMAINWINDOW(HINSTANCE instance, int16_t showCommand);
LRESULT CALLBACK BIORHYTHMWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Everything before the settings are written: toolbox closed, curve windows hidden, the
// birthday question, the frame's state and placement recorded, drawing objects deleted.
int16_t ENDQUERYBIO(HWND frame);
// The whole close of the program; its end is the quit message.
void QUITBIORHYTHM(HWND frame);

// The question about a changed main birthday; IDYES or IDNO.
int16_t EXITBIORHYTHM(HWND owner);
// Its text, naming the new birthday.
constexpr int EXIT_QUESTION_SIZE = 150;
void ExitQuestionText(YMD birthday, char (&text)[EXIT_QUESTION_SIZE]);
