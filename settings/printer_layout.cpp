#include "settings/printer_layout.h"

PrinterSection PrinterLayout{};

char (&TextBio)[FONT_NAME_SIZE] = PrinterLayout.usedFont[0];
char (&TextSmall)[FONT_NAME_SIZE] = PrinterLayout.usedFont[1];
char (&TextNormal)[FONT_NAME_SIZE] = PrinterLayout.usedFont[2];
double& FontHeight1 = PrinterLayout.fontHeight[0];
double& FontHeight2 = PrinterLayout.fontHeight[1];
double& FontHeight3 = PrinterLayout.fontHeight[2];
double& FontSize1 = PrinterLayout.fontSize[0];
double& FontSize2 = PrinterLayout.fontSize[1];
double& FontSize3 = PrinterLayout.fontSize[2];
int16_t& PcWidth = PrinterLayout.boxSize[0];
int16_t& PcHeight = PrinterLayout.boxSize[1];
int16_t& PtLines = PrinterLayout.lineWidth;
int16_t& ShowDanger = PrinterLayout.showDanger;
int16_t& ShowLine = PrinterLayout.pLineStyle[0];
int16_t& LineStyle = PrinterLayout.pLineStyle[1];
int16_t& TitlePos = PrinterLayout.titlePosition;
int16_t& InfoTextPos1 = PrinterLayout.infoTextPos[0];
int16_t& InfoTextPos2 = PrinterLayout.infoTextPos[1];
double& BioBoxPos = PrinterLayout.bioBoxPos;
int16_t& TextPosition = PrinterLayout.textPosition;
double& TextGap1 = PrinterLayout.textGap[0];
double& TextGap2 = PrinterLayout.textGap[1];
double& TextGap3 = PrinterLayout.textGap[2];
double& TextGap4 = PrinterLayout.textGap[3];
double& TextGap5 = PrinterLayout.textGap[4];

void ResetSettingsState() { PrinterLayout = {}; }
