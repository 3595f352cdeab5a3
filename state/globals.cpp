/*
 * Defines the program-wide variables with their zero starting values and the function that
 * restores them. ResetGlobals lists the variables by hand, so one added here needs a line there
 * too, or its value survives a reset.
 */
#include "state/globals.h"

YMD BirthDay{};
YMD OldBirthday{};
YMD PredictionDay{};
int16_t PartFlag = 0;
PARTNER part{};
TotalDays day;

int16_t ChangeFlag = 0;
int16_t NewFlag = 0;
int16_t ChangeBirthday = 0;
int16_t UseHangulFlag = 0;
int16_t UseHangul = 0;
int16_t HangulFont = 0;
int16_t ShowPart = 0;
int16_t DisplayDate = 0;
int16_t BiobkColor = 0;
int16_t BioFrameColor = 0;
int16_t BioStateColor = 0;
COLORREF BodyColor = 0;
COLORREF FeelingColor = 0;
COLORREF IntellectColor = 0;
int16_t Monochrome = 0;
int16_t State = 0;
int16_t OrgXY[4] = {};
int16_t sWin[4] = {};
int16_t IncArrow = 0;
int16_t DecArrow = 0;
char WinDir[WIN_DIR_SIZE] = "";

void ResetGlobals() {
    BirthDay = OldBirthday = PredictionDay = {};
    PartFlag = 0;
    part = {};
    day = TotalDays();
    ChangeFlag = NewFlag = ChangeBirthday = 0;
    UseHangulFlag = UseHangul = HangulFont = ShowPart = DisplayDate = 0;
    BiobkColor = BioFrameColor = BioStateColor = 0;
    BodyColor = FeelingColor = IntellectColor = 0;
    Monochrome = State = 0;
    for (int i = 0; i < 4; ++i)
        OrgXY[i] = sWin[i] = 0;
    IncArrow = DecArrow = 0;
    // Clearing the first character is enough to make the string empty; the bytes behind it keep
    // their old content.
    WinDir[0] = '\0';
}
