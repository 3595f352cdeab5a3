/*
 * Translates the sections of the settings file into typed records and back, reaching the file only
 * through ProfileStore. Readers fetch a key with its default, parse the text and replace dates and
 * table indices that later code could not use; writers format the same fields and hand the text to
 * the store. The printer section is driven by one table, PRINTER_KEYS, which ties each key to its
 * default, its field and the occasion on which it is written, so that reading and both ways of
 * writing cannot drift apart.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <iterator>

#include "calendar/totaldays.h"
#include "state/name_tables.h"

const char pfMain[] = "Biorhythm";
const char pfColor[] = "Color";
const char pfPrinter[] = "Printer";
// PRINTER_KEYS picks these names by index, so reordering them would attach a stored value to
// another field.
const LPCSTR wrtp[7] = {"FontHeight", "FontSize",     "InfoTextPos", "TitlePosition",
                        "BioBoxPos",  "TextPosition", "TextGap"};

namespace {

// ShowWindow commands.
constexpr int16_t SHOW_MINIMIZED = 2;
constexpr int16_t SHOW_MAXIMIZED = 3;
// In Windows 5 is SW_SHOW, which shows the window at its current size and place; SW_SHOWNORMAL
// would be 1.
constexpr int16_t SHOW_NORMAL = 5;

// IsNoBirthdayStored recognises this date, and ReadMainSection repeats it as the text "1800,1,1";
// all three must change together.
constexpr YMD DEFAULT_SUPER_USER_BIRTHDAY{1800, 1, 1};
constexpr YMD DEFAULT_PARTNER_BIRTHDAY{1990, 1, 1};
constexpr int16_t DEFAULT_FRAME_COLOR = 8;
constexpr int16_t DEFAULT_STATE_COLOR = 7;
constexpr int16_t DEFAULT_PARTNER_MODE = 1;
constexpr int16_t DEFAULT_PARTNER_COLOR = 13;
constexpr int16_t DEFAULT_STEP = 30;
// A COLORREF is 0x00BBGGRR, so these are red, half-bright green and blue. They match the text
// "FF,8000,FF0000" in ReadColorSection.
constexpr COLORREF DEFAULT_BIO_COLORS[3] = {0x0000FF, 0x008000, 0xFF0000};

// Needs the default in two forms: defaultText stands in for a missing key, defaultDate for a
// stored value that is no valid date. The fields start at 0, so a text such as "1990,5" leaves the
// day 0 and the date falls back as a whole.
YMD ReadBirthday(const ProfileStore& profile, LPCSTR key, LPCSTR defaultText, YMD defaultDate) {
    ProfileText text;
    profile.GetString(pfMain, key, defaultText, text);
    int16_t fields[3] = {};
    ScanShorts(text, fields, 3);
    const YMD date{fields[0], fields[1], fields[2]};
    return TotalDays().checkLogicDay(date) ? date : defaultDate;
}

// An index out of range is replaced by the default, not clamped to the nearest end: with the
// 16-entry palette, a stored BioFrameColor of 16 reads as 8, not 15.
int16_t ReadIndex(const ProfileStore& profile, LPCSTR key, int16_t defaultValue, int16_t limit) {
    const int16_t value = profile.GetInt(pfColor, key, defaultValue);
    return value >= 0 && value < limit ? value : defaultValue;
}

// The default text counts only when the key is missing; it does not complete a short list. A
// stored Position of "10,20" leaves width and height as the caller set them, which is 0 in a fresh
// record.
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

// A name that ends in a blank, where it was cut or where a NUL in the file ended it, would
// lose that blank when stored, since no profile value keeps one, and read differently at the
// next start: such blanks go at once.
void ReadFontName(const ProfileStore& profile, LPCSTR key, LPCSTR defaultName, char* name) {
    ProfileText text;
    profile.GetString(pfPrinter, key, defaultName, text);
    // Cuts to 31 characters before trimming, because the cut itself can leave a blank at the end.
    std::snprintf(name, FONT_NAME_SIZE, "%.*s", FONT_NAME_SIZE - 1, text);
    // The test on end comes first, so a name of blanks alone shrinks to an empty one without
    // reading before the array.
    for (size_t end = std::strlen(name); end > 0 && std::strchr(" \t\r\v\f", name[end - 1]); --end)
        name[end - 1] = '\0';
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

// ---- Section "Printer": one table of its keys ----

// Where a key's values live in the record, and in which form the file holds them.
struct PrinterField {
    // Tells which one of the three pointers is set. A single integer has its own form because it
    // is read with GetInt instead of being scanned as a list; a single double is just a DECIMALS
    // list with count 1.
    enum Form { FACE, INTEGER, INTEGERS, DECIMALS } form;
    char* face = nullptr;
    int16_t* integers = nullptr;
    double* decimals = nullptr;
    int16_t count = 1;
};
// The overloads derive form and count from the field's declared type: int16_t[2] gives INTEGERS
// with count 2, double[5] gives DECIMALS with count 5. The result points into the record and is
// valid only as long as that record.
PrinterField Field(char (&face)[FONT_NAME_SIZE]) { return {PrinterField::FACE, face}; }
PrinterField Field(int16_t& value) { return {PrinterField::INTEGER, nullptr, &value}; }
template <size_t N> PrinterField Field(int16_t (&values)[N]) {
    return {PrinterField::INTEGERS, nullptr, values, nullptr, static_cast<int16_t>(N)};
}
PrinterField Field(double& value) { return {PrinterField::DECIMALS, nullptr, nullptr, &value}; }
template <size_t N> PrinterField Field(double (&values)[N]) {
    return {PrinterField::DECIMALS, nullptr, nullptr, values, static_cast<int16_t>(N)};
}
// Makes one plain function per member, which a table entry can store as a pointer. Faces need
// FaceOf instead, since the single member usedFont serves three keys.
template <auto member> PrinterField FieldOf(PrinterSection& s) { return Field(s.*member); }
template <int face> PrinterField FaceOf(PrinterSection& s) { return Field(s.usedFont[face]); }

// Splits the printer keys between WriteAtExit and WriteDetailSettings; a key belongs to exactly
// one group.
enum class Written { AT_EXIT, BY_DETAIL_SAVE };

struct PrinterKey {
    LPCSTR key;
    // Has the same form as a stored value and goes through the same parsing, except that a single
    // integer's default is converted by atoi.
    LPCSTR defaultText;
    int16_t places; // digits after the point of written decimals
    Written written;
    // Takes the record as an argument, so the same table serves the record being filled and the
    // copy being written.
    PrinterField (*field)(PrinterSection&);
};

// In the order they are read; each group is written in this order too.
const PrinterKey PRINTER_KEYS[] = {
    {"UsedFont1", UsedText[3], 0, Written::AT_EXIT, FaceOf<0>},
    {"UsedFont2", UsedText[7], 0, Written::AT_EXIT, FaceOf<1>},
    {"UsedFont3", UsedText[4], 0, Written::AT_EXIT, FaceOf<2>},
    {wrtp[0], "2.8,1.4,1.8", 3, Written::BY_DETAIL_SAVE, FieldOf<&PrinterSection::fontHeight>},
    {"BoxSize", "90,45", 0, Written::AT_EXIT, FieldOf<&PrinterSection::boxSize>},
    {"LineWidth", "2", 0, Written::AT_EXIT, FieldOf<&PrinterSection::lineWidth>},
    {"ShowDanger", "1", 0, Written::AT_EXIT, FieldOf<&PrinterSection::showDanger>},
    {wrtp[1], "0.62,0.6,0.59", 3, Written::BY_DETAIL_SAVE, FieldOf<&PrinterSection::fontSize>},
    {wrtp[2], "3,2", 0, Written::BY_DETAIL_SAVE, FieldOf<&PrinterSection::infoTextPos>},
    {wrtp[3], "5", 0, Written::BY_DETAIL_SAVE, FieldOf<&PrinterSection::titlePosition>},
    {wrtp[4], "0.66", 3, Written::BY_DETAIL_SAVE, FieldOf<&PrinterSection::bioBoxPos>},
    {wrtp[5], "4", 0, Written::BY_DETAIL_SAVE, FieldOf<&PrinterSection::textPosition>},
    {wrtp[6], "1.6,2.8,2.0,1.2,1.2", 2, Written::BY_DETAIL_SAVE,
     FieldOf<&PrinterSection::textGap>},
    {"PLineStyle", "1,0", 0, Written::AT_EXIT, FieldOf<&PrinterSection::pLineStyle>},
};

// Fills the record through the view f, whose pointers lead into s.
void ReadPrinterKey(const ProfileStore& profile, const PrinterKey& entry, PrinterSection& s) {
    const PrinterField f = entry.field(s);
    switch (f.form) {
    case PrinterField::FACE:
        ReadFontName(profile, entry.key, entry.defaultText, f.face);
        break;
    case PrinterField::INTEGER:
        *f.integers = profile.GetInt(pfPrinter, entry.key,
                                     static_cast<int16_t>(std::atoi(entry.defaultText)));
        break;
    case PrinterField::INTEGERS:
        ReadShorts(profile, pfPrinter, entry.key, entry.defaultText, f.integers, f.count);
        break;
    case PrinterField::DECIMALS:
        ReadDoubles(profile, entry.key, entry.defaultText, f.decimals, f.count);
        break;
    }
}

// The record is a copy: the field views the table hands out are writable.
void WritePrinterKeys(ProfileStore& profile, PrinterSection s, Written group) {
    for (const PrinterKey& entry : PRINTER_KEYS) {
        // Entries of the other group are skipped, so their stored values stay as they are in the
        // file.
        if (entry.written != group) continue;
        const PrinterField f = entry.field(s);
        switch (f.form) {
        case PrinterField::FACE:
            profile.WriteString(pfPrinter, entry.key, f.face);
            break;
        case PrinterField::INTEGER:
            WriteSigned(profile, pfPrinter, entry.key, *f.integers);
            break;
        case PrinterField::INTEGERS:
            WriteShorts(profile, pfPrinter, entry.key, f.integers, f.count);
            break;
        case PrinterField::DECIMALS:
            WriteDoubles(profile, entry.key, f.decimals, f.count, entry.places);
            break;
        }
    }
}

} // namespace

// Starts from a zeroed record, which the list reads rely on for fields their text does not reach.
// Birthdays are checked here; the plain integers are taken as stored.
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
    ProfileText steps;
    profile.GetString(pfMain, "IncreaseDays", "30,30", steps);
    // Set before the scan, so a step that ScanSteps leaves alone stays 30 instead of 0.
    s.increaseDays[0] = s.increaseDays[1] = DEFAULT_STEP;
    ScanSteps(steps, s.increaseDays, 2);
    ReadShorts(profile, pfMain, "UseHangul", "1,1", s.useHangul, 2);
    s.showPartner = profile.GetInt(pfMain, "ShowPartner", 0);
    ProfileText users;
    profile.GetString(pfMain, "Users", "", users);
    // Passed as an argument and not as the format, so a percent sign in the stored text stays
    // plain text. A text longer than the field is cut and still ends in a NUL.
    std::snprintf(s.users, sizeof s.users, "%s", users);
    return s;
}

ColorSection ReadColorSection(const ProfileStore& profile) {
    ColorSection s{};
    ProfileText text;
    profile.GetString(pfColor, "BioColors", "FF,8000,FF0000", text);
    // The defaults go in first, so a colour that the scan does not set keeps its default instead
    // of turning black (0).
    std::copy(std::begin(DEFAULT_BIO_COLORS), std::end(DEFAULT_BIO_COLORS), s.bioColors);
    ScanColors(text, s.bioColors, 3);
    s.biobkColor = profile.GetInt(pfColor, "BiobkColor", 1);
    s.bioFrameColor = ReadIndex(profile, "BioFrameColor", DEFAULT_FRAME_COLOR, PALETTE_SIZE);
    s.bioStateColor = ReadIndex(profile, "BioStateColor", DEFAULT_STATE_COLOR, PALETTE_SIZE);
    // The limit 3 admits the curves 0..2.
    s.partnerMode = ReadIndex(profile, "PartnerMode", DEFAULT_PARTNER_MODE, 3);
    // ReadIndex yields 0..15 here, so the cast changes nothing and the upper 16 bits of the wider
    // field stay clear.
    s.partnerColor = static_cast<uint16_t>(
        ReadIndex(profile, "PartnerColor", DEFAULT_PARTNER_COLOR, PALETTE_SIZE));
    s.setMonochrome = profile.GetInt(pfColor, "SetMonochrome", 0);
    return s;
}

// Zeroing matters for short lists: a stored BoxSize of "90" gives 90 and 0, not 90 and the default
// 45.
PrinterSection ReadPrinterSection(const ProfileStore& profile) {
    PrinterSection s{};
    for (const PrinterKey& entry : PRINTER_KEYS)
        ReadPrinterKey(profile, entry, s);
    return s;
}

void WriteAtExit(const MainSection& biorhythm, const ColorSection& color,
                 const PrinterSection& printer, bool changeBirthday, ProfileStore& profile) {
    // Written before the test below, so that switching saving off is itself stored; otherwise the
    // next start would read the old value and go on saving.
    WriteUnsigned(profile, pfMain, "SaveInformation", biorhythm.saveInformation);
    if (biorhythm.saveInformation == 0) return;
    WriteUnsigned(profile, pfMain, "State", biorhythm.state);
    // Without consent the key is not touched, so the file keeps the birthday it had, or none.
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

    // Detail values changed but not saved by WriteDetailSettings are not stored at exit; the next
    // start reads the earlier ones.
    WritePrinterKeys(profile, printer, Written::AT_EXIT);
}

// Does not look at SaveInformation: the detail keys are written even when saving at exit is
// switched off.
void WriteDetailSettings(const PrinterSection& printer, ProfileStore& profile) {
    WritePrinterKeys(profile, printer, Written::BY_DETAIL_SAVE);
}

// Input and result number the states differently, so the conversion must happen once only. A
// stored 2 (maximized) becomes command 3, and converting that again would give 5; a stored 0
// becomes 2 (minimized), and again would give 3, maximized.
int16_t ShowCommandForState(int16_t state) {
    if (state == 0) return SHOW_MINIMIZED;
    if (state == 2) return SHOW_MAXIMIZED;
    return SHOW_NORMAL;
}

// The day is not compared, so a stored 1800,1,15 counts as no birthday too. An invalid stored date
// also ends up here, since ReadBirthday turns it into 1800,1,1.
bool IsNoBirthdayStored(YMD birthday) {
    return birthday.year == 1800 && birthday.month == 1;
}
