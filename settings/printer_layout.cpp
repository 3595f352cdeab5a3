#include "settings/printer_layout.h"

#include <cstring>

char TextBio[FONT_NAME_SIZE];
char TextSmall[FONT_NAME_SIZE];
char TextNormal[FONT_NAME_SIZE];
double FontHeight1, FontHeight2, FontHeight3;
double FontSize1, FontSize2, FontSize3;
int16_t PcWidth, PcHeight;
int16_t PtLines;
int16_t ShowDanger;
int16_t ShowLine, LineStyle;
int16_t TitlePos;
int16_t InfoTextPos1, InfoTextPos2;
double BioBoxPos;
int16_t TextPosition;
double TextGap1, TextGap2, TextGap3, TextGap4, TextGap5;

PrinterSection CurrentPrinterLayout() {
    PrinterSection s{};
    std::memcpy(s.usedFont[0], TextBio, FONT_NAME_SIZE);
    std::memcpy(s.usedFont[1], TextSmall, FONT_NAME_SIZE);
    std::memcpy(s.usedFont[2], TextNormal, FONT_NAME_SIZE);
    s.fontHeight[0] = FontHeight1;
    s.fontHeight[1] = FontHeight2;
    s.fontHeight[2] = FontHeight3;
    s.boxSize[0] = PcWidth;
    s.boxSize[1] = PcHeight;
    s.lineWidth = PtLines;
    s.showDanger = ShowDanger;
    s.fontSize[0] = FontSize1;
    s.fontSize[1] = FontSize2;
    s.fontSize[2] = FontSize3;
    s.infoTextPos[0] = InfoTextPos1;
    s.infoTextPos[1] = InfoTextPos2;
    s.titlePosition = TitlePos;
    s.bioBoxPos = BioBoxPos;
    s.textPosition = TextPosition;
    s.textGap[0] = TextGap1;
    s.textGap[1] = TextGap2;
    s.textGap[2] = TextGap3;
    s.textGap[3] = TextGap4;
    s.textGap[4] = TextGap5;
    s.pLineStyle[0] = ShowLine;
    s.pLineStyle[1] = LineStyle;
    return s;
}

void ApplyPrinterLayout(const PrinterSection& s) {
    std::memcpy(TextBio, s.usedFont[0], FONT_NAME_SIZE);
    std::memcpy(TextSmall, s.usedFont[1], FONT_NAME_SIZE);
    std::memcpy(TextNormal, s.usedFont[2], FONT_NAME_SIZE);
    FontHeight1 = s.fontHeight[0];
    FontHeight2 = s.fontHeight[1];
    FontHeight3 = s.fontHeight[2];
    PcWidth = s.boxSize[0];
    PcHeight = s.boxSize[1];
    PtLines = s.lineWidth;
    ShowDanger = s.showDanger;
    FontSize1 = s.fontSize[0];
    FontSize2 = s.fontSize[1];
    FontSize3 = s.fontSize[2];
    InfoTextPos1 = s.infoTextPos[0];
    InfoTextPos2 = s.infoTextPos[1];
    TitlePos = s.titlePosition;
    BioBoxPos = s.bioBoxPos;
    TextPosition = s.textPosition;
    TextGap1 = s.textGap[0];
    TextGap2 = s.textGap[1];
    TextGap3 = s.textGap[2];
    TextGap4 = s.textGap[3];
    TextGap5 = s.textGap[4];
    ShowLine = s.pLineStyle[0];
    LineStyle = s.pLineStyle[1];
}

void ResetSettingsState() {
    ApplyPrinterLayout(PrinterSection{});
}
