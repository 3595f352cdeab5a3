// The drawing objects every curve window shares: the curve pens, the partner pen, the pen
// of the baseline, ticks and marker, one brush per palette colour and the track brush.
//
// Implements: Bpen, Fpen, Ipen, Ppen, syspen, SysBrush, BioFrame, BioState, SysCaption,
// MAKEOBJECT, TERMINATEOBJECT, MONOSCREEN, ReplacePen, SyspenColour,
// ScreenBrush, ResetObjects.
// Leaves out: nothing.
#pragma once

#include <cstdint>

#include "state/name_tables.h"
#include "wintypes.h"

extern HPEN Bpen;
extern HPEN Fpen;
extern HPEN Ipen;
extern HPEN Ppen;   // partner curve, in the palette colour of part.color
extern HPEN syspen; // baseline, day ticks and marker
extern HBRUSH SysBrush[PALETTE_SIZE];
extern HBRUSH BioFrame;   // the SysBrush entry of BioFrameColor, not a brush of its own
extern HBRUSH BioState;   // the SysBrush entry of BioStateColor
extern HBRUSH SysCaption; // active-caption colour: the status panel's track

// Makes every object from the colour globals; returns 1.
int16_t MAKEOBJECT();
// Deletes every object that exists; returns 1.
int16_t TERMINATEOBJECT();
// Sets Monochrome when the display shows fewer than 16 colours.
void MONOSCREEN();
// A new solid pen of width 1 in pen's place; the old one is deleted.
void ReplacePen(HPEN& pen, COLORREF colour);
// The colour of syspen: light grey, or on a monochrome display the opposite of the curve
// screens' background.
COLORREF SyspenColour();
// The stock brush of the curve screens' background: white or black, as BiobkColor says.
HBRUSH ScreenBrush();

// Forgets the handles without deleting them: GDI's own reset frees the objects.
void ResetObjects();
