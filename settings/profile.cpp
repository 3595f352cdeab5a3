/*
 * Carries settings between the program's globals and the section records of the settings file.
 * READPROFILE builds the path in WinDir, which the other three functions reuse, so it has to run
 * first. Each function opens its own PrivateProfile, whose destructor ends the hold when the
 * function is done.
 */
#include "settings/profile.h"

#include <cstring>

#include "kernel.h"
#include "settings/printer_layout.h"
#include "settings/private_profile.h"
#include "settings/settings_file.h"
#include "state/birthday_list.h"
#include "state/globals.h"

namespace {

constexpr char SETTINGS_FILE[] = "\\BIOINFO.INI";

// WinDir stays empty when the directory does not fit: nothing is read or written then.
void BuildSettingsPath() {
    // The file name is 12 characters, 13 bytes with its NUL, so room is WIN_DIR_SIZE - 12. The
    // longest accepted directory, room - 1 characters, plus those 13 bytes fills WinDir exactly.
    const UINT room = WIN_DIR_SIZE - sizeof SETTINGS_FILE + 1;
    const UINT length = GetWindowsDirectory(WinDir, room);
    // On a short buffer the call returns the size it needs, so a length of room or more means that
    // WinDir holds no usable path.
    if (length == 0 || length >= room) {
        WinDir[0] = '\0';
        return;
    }
    std::memcpy(WinDir + length, SETTINGS_FILE, sizeof SETTINGS_FILE);
}

} // namespace

void READPROFILE() {
    BuildSettingsPath();
    PrivateProfile profile(WinDir);

    const MainSection m = ReadMainSection(profile);
    State = ShowCommandForState(m.state);
    BirthDay = m.superUserBirthday;
    NewFlag = IsNoBirthdayStored(BirthDay);
    OldBirthday = BirthDay;
    part.birthday = m.partnerBirthday;
    DisplayDate = m.displayDate;
    ChangeFlag = m.saveInformation;
    std::memcpy(OrgXY, m.position, sizeof OrgXY);
    IncArrow = m.increaseDays[0];
    DecArrow = m.increaseDays[1];
    UseHangul = m.useHangul[0];
    HangulFont = m.useHangul[1];
    ShowPart = m.showPartner;
    READUSERBIRTHDAY(m.users);

    const ColorSection c = ReadColorSection(profile);
    BodyColor = c.bioColors[0];
    FeelingColor = c.bioColors[1];
    IntellectColor = c.bioColors[2];
    BiobkColor = c.biobkColor;
    BioFrameColor = c.bioFrameColor;
    BioStateColor = c.bioStateColor;
    part.curve = c.partnerMode;
    part.color = c.partnerColor;
    Monochrome = c.setMonochrome;
}

int16_t READPRINTERINFO() {
    // The temporary store lives to the end of this statement, so one hold covers every key of the
    // section.
    PrinterLayout = ReadPrinterSection(PrivateProfile(WinDir));
    return 1;
}

void WRITEPROFILE() {
    MainSection m{};
    m.state = State;
    m.superUserBirthday = BirthDay;
    m.partnerBirthday = part.birthday;
    m.displayDate = DisplayDate;
    m.saveInformation = ChangeFlag;
    // The position saved comes from sWin, not from OrgXY, which READPROFILE filled; sWin must hold
    // at least four 16-bit values.
    std::memcpy(m.position, sWin, sizeof m.position);
    m.increaseDays[0] = IncArrow;
    m.increaseDays[1] = DecArrow;
    m.useHangul[0] = UseHangul;
    m.useHangul[1] = HangulFont;
    m.showPartner = ShowPart;
    FormatUserBirthday(m.users);

    ColorSection c{};
    c.bioColors[0] = BodyColor;
    c.bioColors[1] = FeelingColor;
    c.bioColors[2] = IntellectColor;
    c.biobkColor = BiobkColor;
    c.bioFrameColor = BioFrameColor;
    c.bioStateColor = BioStateColor;
    c.partnerMode = part.curve;
    c.partnerColor = part.color;
    c.setMonochrome = Monochrome;

    PrivateProfile profile(WinDir);
    WriteAtExit(m, c, PrinterLayout, ChangeBirthday != 0, profile);
}

void SAVEDETAILSET() {
    PrivateProfile profile(WinDir);
    WriteDetailSettings(PrinterLayout, profile);
}
