#include "settings/settings_file.h"

#include <cstdio>

#include "calendar/totaldays.h"
#include "state/name_tables.h"

const char pfMain[] = "Biorhythm";
const char pfColor[] = "Color";
const char pfPrinter[] = "Printer";
const LPCSTR wrtp[7] = {"FontHeight", "FontSize",     "InfoTextPos", "TitlePosition",
                        "BioBoxPos",  "TextPosition", "TextGap"};

namespace {

// ShowWindow commands.
constexpr int16_t SHOW_MINIMIZED = 2;
constexpr int16_t SHOW_MAXIMIZED = 3;
constexpr int16_t SHOW_NORMAL = 5;

constexpr YMD DEFAULT_SUPER_USER_BIRTHDAY{1800, 1, 1};
constexpr YMD DEFAULT_PARTNER_BIRTHDAY{1990, 1, 1};
constexpr int16_t DEFAULT_FRAME_COLOR = 8;
constexpr int16_t DEFAULT_STATE_COLOR = 7;
constexpr int16_t DEFAULT_PARTNER_MODE = 1;
constexpr int16_t DEFAULT_PARTNER_COLOR = 13;

YMD ReadBirthday(const ProfileStore& profile, LPCSTR key, LPCSTR defaultText, YMD defaultDate) {
    ProfileText text;
    profile.GetString(pfMain, key, defaultText, text);
    int16_t fields[3] = {};
    ScanShorts(text, fields, 3);
    const YMD date{fields[0], fields[1], fields[2]};
    return TotalDays().checkLogicDay(date) ? date : defaultDate;
}

int16_t ReadIndex(const ProfileStore& profile, LPCSTR key, int16_t defaultValue, int16_t limit) {
    const int16_t value = profile.GetInt(pfColor, key, defaultValue);
    return value >= 0 && value < limit ? value : defaultValue;
}

void ReadShorts(const ProfileStore& profile, LPCSTR section, LPCSTR key, LPCSTR defaultText,
                int16_t* fields, int16_t count) {
    ProfileText text;
    profile.GetString(section, key, defaultText, text);
    ScanShorts(text, fields, count);
}

void ReadDoubles(const ProfileStore& profile, LPCSTR key, LPCSTR defaultText, double* fields,
                 int16_t count) {
    ProfileText text;
    profile.GetString(pfPrinter, key, defaultText, text);
    ScanDoubles(text, fields, count);
}

void ReadFontName(const ProfileStore& profile, LPCSTR key, LPCSTR defaultName,
                  char (&name)[FONT_NAME_SIZE]) {
    ProfileText text;
    profile.GetString(pfPrinter, key, defaultName, text);
    std::snprintf(name, sizeof name, "%.*s", FONT_NAME_SIZE - 1, text);
}

void WriteUnsigned(ProfileStore& profile, LPCSTR section, LPCSTR key, int16_t value) {
    ProfileText text;
    FormatUnsigned(value, text);
    profile.WriteString(section, key, text);
}

void WriteSigned(ProfileStore& profile, LPCSTR section, LPCSTR key, int16_t value) {
    ProfileText text;
    FormatSigned(value, text);
    profile.WriteString(section, key, text);
}

void WriteShorts(ProfileStore& profile, LPCSTR section, LPCSTR key, const int16_t* values,
                 int16_t count) {
    ProfileText text;
    FormatShorts(values, count, text);
    profile.WriteString(section, key, text);
}

void WriteDate(ProfileStore& profile, LPCSTR key, YMD date) {
    ProfileText text;
    FormatDate(date, text);
    profile.WriteString(pfMain, key, text);
}

void WriteDoubles(ProfileStore& profile, LPCSTR key, const double* values, int16_t count,
                  int16_t decimals) {
    ProfileText text;
    FormatDoubles(values, count, decimals, text);
    profile.WriteString(pfPrinter, key, text);
}

} // namespace

MainSection ReadMainSection(const ProfileStore& profile) {
    MainSection s{};
    s.state = profile.GetInt(pfMain, "State", 1);
    s.superUserBirthday =
        ReadBirthday(profile, "SuperUserBirthday", "1800,1,1", DEFAULT_SUPER_USER_BIRTHDAY);
    s.partnerBirthday =
        ReadBirthday(profile, "PartnerBirthday", "1990,1,1", DEFAULT_PARTNER_BIRTHDAY);
    s.displayDate = profile.GetInt(pfMain, "DisplayDate", 1);
    s.saveInformation = profile.GetInt(pfMain, "SaveInformation", 1);
    ReadShorts(profile, pfMain, "Position", "-32768,-32768,-32768,-32768", s.position, 4);
    ReadShorts(profile, pfMain, "IncreaseDays", "30,30", s.increaseDays, 2);
    ReadShorts(profile, pfMain, "UseHangul", "1,1", s.useHangul, 2);
    s.showPartner = profile.GetInt(pfMain, "ShowPartner", 0);
    ProfileText users;
    profile.GetString(pfMain, "Users", "", users);
    std::snprintf(s.users, sizeof s.users, "%s", users);
    return s;
}

ColorSection ReadColorSection(const ProfileStore& profile) {
    ColorSection s{};
    ProfileText text;
    profile.GetString(pfColor, "BioColors", "FF,8000,FF0000", text);
    ScanColors(text, s.bioColors, 3);
    s.biobkColor = profile.GetInt(pfColor, "BiobkColor", 1);
    s.bioFrameColor = ReadIndex(profile, "BioFrameColor", DEFAULT_FRAME_COLOR, PALETTE_SIZE);
    s.bioStateColor = ReadIndex(profile, "BioStateColor", DEFAULT_STATE_COLOR, PALETTE_SIZE);
    s.partnerMode = ReadIndex(profile, "PartnerMode", DEFAULT_PARTNER_MODE, 3);
    s.partnerColor = static_cast<uint16_t>(
        ReadIndex(profile, "PartnerColor", DEFAULT_PARTNER_COLOR, PALETTE_SIZE));
    s.setMonochrome = profile.GetInt(pfColor, "SetMonochrome", 0);
    return s;
}

PrinterSection ReadPrinterSection(const ProfileStore& profile) {
    PrinterSection s{};
    ReadFontName(profile, "UsedFont1", UsedText[3], s.usedFont[0]);
    ReadFontName(profile, "UsedFont2", UsedText[7], s.usedFont[1]);
    ReadFontName(profile, "UsedFont3", UsedText[4], s.usedFont[2]);
    ReadDoubles(profile, wrtp[0], "2.8,1.4,1.8", s.fontHeight, 3);
    ReadShorts(profile, pfPrinter, "BoxSize", "90,45", s.boxSize, 2);
    s.lineWidth = profile.GetInt(pfPrinter, "LineWidth", 2);
    s.showDanger = profile.GetInt(pfPrinter, "ShowDanger", 1);
    ReadDoubles(profile, wrtp[1], "0.62,0.6,0.59", s.fontSize, 3);
    ReadShorts(profile, pfPrinter, wrtp[2], "3,2", s.infoTextPos, 2);
    s.titlePosition = profile.GetInt(pfPrinter, wrtp[3], 5);
    ReadDoubles(profile, wrtp[4], "0.66", &s.bioBoxPos, 1);
    s.textPosition = profile.GetInt(pfPrinter, wrtp[5], 4);
    ReadDoubles(profile, wrtp[6], "1.6,2.8,2.0,1.2,1.2", s.textGap, 5);
    ReadShorts(profile, pfPrinter, "PLineStyle", "1,0", s.pLineStyle, 2);
    return s;
}

void WriteAtExit(const MainSection& biorhythm, const ColorSection& color,
                 const PrinterSection& printer, bool changeBirthday, ProfileStore& profile) {
    WriteUnsigned(profile, pfMain, "SaveInformation", biorhythm.saveInformation);
    if (biorhythm.saveInformation == 0) return;
    WriteUnsigned(profile, pfMain, "State", biorhythm.state);
    if (changeBirthday) WriteDate(profile, "SuperUserBirthday", biorhythm.superUserBirthday);
    WriteDate(profile, "PartnerBirthday", biorhythm.partnerBirthday);
    WriteUnsigned(profile, pfMain, "DisplayDate", biorhythm.displayDate);
    WriteShorts(profile, pfMain, "Position", biorhythm.position, 4);
    WriteShorts(profile, pfMain, "IncreaseDays", biorhythm.increaseDays, 2);
    WriteShorts(profile, pfMain, "UseHangul", biorhythm.useHangul, 2);
    WriteSigned(profile, pfMain, "ShowPartner", biorhythm.showPartner);
    profile.WriteString(pfMain, "Users", biorhythm.users);

    ProfileText colors;
    FormatColors(color.bioColors, 3, colors);
    profile.WriteString(pfColor, "BioColors", colors);
    WriteUnsigned(profile, pfColor, "BiobkColor", color.biobkColor);
    WriteUnsigned(profile, pfColor, "BioFrameColor", color.bioFrameColor);
    WriteUnsigned(profile, pfColor, "BioStateColor", color.bioStateColor);
    WriteUnsigned(profile, pfColor, "PartnerMode", color.partnerMode);
    WriteUnsigned(profile, pfColor, "PartnerColor",
                  static_cast<int16_t>(color.partnerColor & 0xFFFF));

    profile.WriteString(pfPrinter, "UsedFont1", printer.usedFont[0]);
    profile.WriteString(pfPrinter, "UsedFont2", printer.usedFont[1]);
    profile.WriteString(pfPrinter, "UsedFont3", printer.usedFont[2]);
    WriteShorts(profile, pfPrinter, "BoxSize", printer.boxSize, 2);
    WriteSigned(profile, pfPrinter, "LineWidth", printer.lineWidth);
    WriteSigned(profile, pfPrinter, "ShowDanger", printer.showDanger);
    WriteShorts(profile, pfPrinter, "PLineStyle", printer.pLineStyle, 2);
}

void WriteDetailSettings(const PrinterSection& printer, ProfileStore& profile) {
    WriteDoubles(profile, wrtp[0], printer.fontHeight, 3, 3);
    WriteDoubles(profile, wrtp[1], printer.fontSize, 3, 3);
    WriteShorts(profile, pfPrinter, wrtp[2], printer.infoTextPos, 2);
    WriteSigned(profile, pfPrinter, wrtp[3], printer.titlePosition);
    WriteDoubles(profile, wrtp[4], &printer.bioBoxPos, 1, 3);
    WriteSigned(profile, pfPrinter, wrtp[5], printer.textPosition);
    WriteDoubles(profile, wrtp[6], printer.textGap, 5, 2);
}

int16_t ShowCommandForState(int16_t state) {
    if (state == 0) return SHOW_MINIMIZED;
    if (state == 2) return SHOW_MAXIMIZED;
    return SHOW_NORMAL;
}

bool IsNoBirthdayStored(YMD birthday) {
    return birthday.year == 1800 && birthday.month == 1;
}
