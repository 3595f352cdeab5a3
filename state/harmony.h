// Harmony of the main birthday and the partner's: how closely their three rhythms agree.
//
// Implements: HarmonyB, HarmonyF, HarmonyI, HmB, HmF, HmI, GETHARMONY, ChooseHarmonyText,
// ResetHarmonyState.
// Leaves out: the partner, harmony and partner help dialogs.
#pragma once

#include <cstdint>

#include "wintypes.h"

// Indexed by the phase distance d; entry d equals entry period - d.
extern const BYTE HarmonyB[24];
extern const BYTE HarmonyF[29];
extern const BYTE HarmonyI[34];

// The last computed percentages, 0..100.
extern int16_t HmB;
extern int16_t HmF;
extern int16_t HmI;

// Sets HmB, HmF and HmI from BirthDay and the partner's birthday.
void GETHARMONY();
// Which of the four assessment texts fits the body and feeling percentages.
int16_t ChooseHarmonyText(int16_t body, int16_t feeling);

void ResetHarmonyState();
