// Keys, defaults and forms of BIOINFO.INI: what is read at start and written at exit or by
// the detail dialog's "Save".
//
// Implements: pfMain, pfColor, pfPrinter, wrtp, the section records, ReadMainSection,
// ReadColorSection, ReadPrinterSection, WriteAtExit (WRITEPROFILE's keys and order),
// WriteDetailSettings (SAVEDETAILSET's), ShowCommandForState, IsNoBirthdayStored.
// Leaves out: the program-wide globals the records fill (profile.h copies the main and colour
// records; the printer record is the layout itself, printer_layout.h).
//
// A record starts zeroed, so a list field that its value does not reach stays 0.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "settings/profile_store.h"
#include "state/birthday_list.h"
#include "wintypes.h"

extern const char pfMain[];
extern const char pfColor[];
extern const char pfPrinter[];
// The detail keys, spelled once for reader and writer.
extern const LPCSTR wrtp[7];

// Section "Biorhythm", values as the file holds them.
struct MainSection {
    int16_t state; // 0 minimized, 1 normal, 2 maximized
    YMD superUserBirthday;
    YMD partnerBirthday;
    int16_t displayDate;
    int16_t saveInformation;
    int16_t position[4];     // x, y, width, height; -32768 lets the system choose
    int16_t increaseDays[2]; // forward, back
    int16_t useHangul[2];    // on, font face
    int16_t showPartner;
    char users[USERS_TEXT_SIZE]; // the birthday list text
};

// Section "Color".
struct ColorSection {
    COLORREF bioColors[3]; // body, feeling, intellect
    int16_t biobkColor;
    int16_t bioFrameColor; // palette index
    int16_t bioStateColor; // palette index
    int16_t partnerMode;   // compared curve 0..2
    int32_t partnerColor;  // palette index, upper 16 bits clear
    int16_t setMonochrome;
};

// Section "Printer".
constexpr int FONT_NAME_SIZE = 32;
struct PrinterSection {
    char usedFont[3][FONT_NAME_SIZE]; // title, small and normal text faces
    double fontHeight[3];
    int16_t boxSize[2];
    int16_t lineWidth;
    int16_t showDanger;
    double fontSize[3];
    int16_t infoTextPos[2];
    int16_t titlePosition;
    double bioBoxPos;
    int16_t textPosition;
    double textGap[5];
    int16_t pLineStyle[2];
};

// A birthday that is not a valid date reads as the key's default, since every later use
// needs a month 1..12. Palette indices outside 0..15 and a compared curve outside 0..2
// read as their defaults too: they index tables.
MainSection ReadMainSection(const ProfileStore& profile);
ColorSection ReadColorSection(const ProfileStore& profile);
PrinterSection ReadPrinterSection(const ProfileStore& profile);

// SaveInformation always; the rest only when it is nonzero, the main birthday only with the
// user's consent. The detail keys are not written here.
void WriteAtExit(const MainSection& biorhythm, const ColorSection& color,
                 const PrinterSection& printer, bool changeBirthday, ProfileStore& profile);
void WriteDetailSettings(const PrinterSection& printer, ProfileStore& profile);

// The ShowWindow command for a stored state: 0 minimized, 2 maximized, else shown normally.
int16_t ShowCommandForState(int16_t state);
// True for a birthday in January 1800, what a missing key yields: no birthday stored yet.
bool IsNoBirthdayStored(YMD birthday);
