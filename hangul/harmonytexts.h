// The four assessments of the harmony dialog, by the position its choice yields: a
// condition line, a blank line and a paragraph each. Johab, zero-terminated; built from
// resources/harmony_ko_*.txt.
#pragma once

inline constexpr int HarmonyTextCount = 4;
extern const char* const HarmonyTexts[HarmonyTextCount];
