// The printed chart's layout settings, loaded from section "Printer" and edited by the
// layout dialogs. They live here until the chart's own module takes them over.
//
// Implements: PrinterLayout, and as names of its fields TextBio, TextSmall, TextNormal,
// FontHeight1..3, FontSize1..3, PcWidth, PcHeight, PtLines, ShowDanger, ShowLine, LineStyle,
// TitlePos, InfoTextPos1, InfoTextPos2, BioBoxPos, TextPosition, TextGap1..5;
// ResetSettingsState.
// Leaves out: the derived layout values, computed by the chart.
#pragma once

#include <cstdint>

#include "settings/settings_file.h"

// The layout as the section's record, read and written whole.
extern PrinterSection PrinterLayout;

// The chart's names for the record's fields.
extern char (&TextBio)[FONT_NAME_SIZE];
extern char (&TextSmall)[FONT_NAME_SIZE];
extern char (&TextNormal)[FONT_NAME_SIZE];
extern double &FontHeight1, &FontHeight2, &FontHeight3;
extern double &FontSize1, &FontSize2, &FontSize3;
extern int16_t &PcWidth, &PcHeight;
extern int16_t& PtLines;
extern int16_t& ShowDanger;
extern int16_t &ShowLine, &LineStyle;
extern int16_t& TitlePos;
extern int16_t &InfoTextPos1, &InfoTextPos2;
extern double& BioBoxPos;
extern int16_t& TextPosition;
extern double &TextGap1, &TextGap2, &TextGap3, &TextGap4, &TextGap5;

// The module's state is the layout: everything zero and the face names empty, as before
// the settings are read.
void ResetSettingsState();
