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

// The chart's names for the record's fields. Faces of the title, small and normal text:
inline char (&TextBio)[FONT_NAME_SIZE] = PrinterLayout.usedFont[0];
inline char (&TextSmall)[FONT_NAME_SIZE] = PrinterLayout.usedFont[1];
inline char (&TextNormal)[FONT_NAME_SIZE] = PrinterLayout.usedFont[2];
// Heights and sizes of the same three texts:
inline double &FontHeight1 = PrinterLayout.fontHeight[0],
              &FontHeight2 = PrinterLayout.fontHeight[1],
              &FontHeight3 = PrinterLayout.fontHeight[2];
inline double &FontSize1 = PrinterLayout.fontSize[0], &FontSize2 = PrinterLayout.fontSize[1],
              &FontSize3 = PrinterLayout.fontSize[2];
// The chart box, its curves and grid:
inline int16_t &PcWidth = PrinterLayout.boxSize[0], &PcHeight = PrinterLayout.boxSize[1];
inline int16_t& PtLines = PrinterLayout.lineWidth;
inline int16_t& ShowDanger = PrinterLayout.showDanger;
inline int16_t &ShowLine = PrinterLayout.pLineStyle[0], &LineStyle = PrinterLayout.pLineStyle[1];
// Where the texts stand:
inline int16_t& TitlePos = PrinterLayout.titlePosition;
inline int16_t &InfoTextPos1 = PrinterLayout.infoTextPos[0],
               &InfoTextPos2 = PrinterLayout.infoTextPos[1];
inline double& BioBoxPos = PrinterLayout.bioBoxPos;
inline int16_t& TextPosition = PrinterLayout.textPosition;
inline double &TextGap1 = PrinterLayout.textGap[0], &TextGap2 = PrinterLayout.textGap[1],
              &TextGap3 = PrinterLayout.textGap[2], &TextGap4 = PrinterLayout.textGap[3],
              &TextGap5 = PrinterLayout.textGap[4];

// The module's state is the layout: everything zero and the face names empty, as before
// the settings are read.
void ResetSettingsState();
