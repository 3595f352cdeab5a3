#include "settings/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kernel.h"
#include "settings/printer_layout.h"
#include "state/birthday_list.h"
#include "state/globals.h"
#include "tests/calendar/ymd_printer.h"
#include "tests/kernel/tempconfig.h"

namespace {

class SettingsProfile : public TempConfig {
  protected:
    void SetUp() override {
        TempConfig::SetUp();
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        TempConfig::TearDown();
    }
    static void ResetAll() {
        ResetGlobals();
        ResetBirthdayList();
        ResetSettingsState();
    }
    std::filesystem::path settingsFile() const { return windowsDir() / "BIOINFO.INI"; }
    std::string Value(LPCSTR section, LPCSTR key) const {
        char buffer[128];
        GetPrivateProfileString(section, key, "<missing>", buffer, sizeof buffer, WinDir);
        return buffer;
    }
};

TEST_F(SettingsProfile, FirstRunReadsTheDefaults) {
    READPROFILE();
    EXPECT_EQ(std::string(WinDir), Windows(settingsFile().string()));
    EXPECT_EQ(State, 5);
    EXPECT_EQ(BirthDay, (YMD{1800, 1, 1}));
    EXPECT_EQ(OldBirthday, BirthDay);
    EXPECT_EQ(NewFlag, 1);
    EXPECT_EQ(part.birthday, (YMD{1990, 1, 1}));
    EXPECT_EQ(part.curve, 1);
    EXPECT_EQ(part.color, 13);
    EXPECT_EQ(ChangeFlag, 1);
    EXPECT_EQ(DisplayDate, 1);
    EXPECT_EQ(OrgXY[0], -32768);
    EXPECT_EQ(OrgXY[3], -32768);
    EXPECT_EQ(IncArrow, 30);
    EXPECT_EQ(DecArrow, 30);
    EXPECT_EQ(UseHangul, 1);
    EXPECT_EQ(HangulFont, 1);
    EXPECT_EQ(BirthNum, -1);
    EXPECT_EQ(BodyColor, 0x0000FFu);
    EXPECT_EQ(FeelingColor, 0x008000u);
    EXPECT_EQ(IntellectColor, 0xFF0000u);
    EXPECT_EQ(BioFrameColor, 8);
    EXPECT_EQ(BioStateColor, 7);
    EXPECT_EQ(READPRINTERINFO(), 1);
    EXPECT_STREQ(TextBio, "Times New Roman");
    EXPECT_STREQ(TextSmall, "Courier New");
    EXPECT_STREQ(TextNormal, "Arial");
    EXPECT_EQ(PcWidth, 90);
    EXPECT_EQ(ShowLine, 1);
    EXPECT_DOUBLE_EQ(TextGap5, 1.2);
    EXPECT_FALSE(std::filesystem::exists(settingsFile())) << "reading creates no file";
}

TEST_F(SettingsProfile, ReadsAStoredFile) {
    WriteBytes(settingsFile(),
               "[Biorhythm]\r\nState=0\r\nSuperUserBirthday=1990,5,10\r\n"
               "Users=7C6050A,7C60101\r\nPosition=10,20,640,480\r\nUseHangul=0,2\r\n"
               "[Color]\r\nBioColors=ff,8000,ff0000\r\nPartnerColor=4\r\nSetMonochrome=1\r\n"
               "[Printer]\r\nUsedFont1=Courier\r\nTextGap=1,2,3,4,5\r\nPLineStyle=2,1\r\n");
    READPROFILE();
    READPRINTERINFO();
    EXPECT_EQ(State, 2);
    EXPECT_EQ(BirthDay, (YMD{1990, 5, 10}));
    EXPECT_EQ(NewFlag, 0);
    ASSERT_EQ(BirthNum, 1);
    EXPECT_EQ(BIRTH[1].year, 1990);
    EXPECT_EQ(BIRTH[1].month, 1);
    EXPECT_EQ(OrgXY[2], 640);
    EXPECT_EQ(UseHangul, 0);
    EXPECT_EQ(HangulFont, 2);
    EXPECT_EQ(BodyColor, 0xFFu);
    EXPECT_EQ(part.color, 4);
    EXPECT_EQ(Monochrome, 1);
    EXPECT_STREQ(TextBio, "Courier");
    EXPECT_DOUBLE_EQ(TextGap3, 3.0);
    EXPECT_EQ(ShowLine, 2);
    EXPECT_EQ(LineStyle, 1);
}

TEST_F(SettingsProfile, SaveInformationOffWritesOnlyTheFlag) {
    const std::string stored =
        "[Biorhythm]\r\nSaveInformation=0\r\nSuperUserBirthday=1990,5,10\r\n";
    WriteBytes(settingsFile(), stored);
    READPROFILE();
    BirthDay = {1990, 5, 11};
    ChangeBirthday = 1;
    DisplayDate = 0;
    WRITEPROFILE();
    EXPECT_EQ(ReadBytes(settingsFile()), stored);
}

TEST_F(SettingsProfile, ExitWritesTheSettingsAndTheBirthdayOnlyWithConsent) {
    WriteBytes(settingsFile(),
               "[Biorhythm]\r\nSuperUserBirthday=1990,5,10\r\n[Printer]\r\nFontHeight=9,9,9\r\n");
    READPROFILE();
    READPRINTERINFO();
    BirthDay = {1990, 5, 11};
    State = 1;
    const int16_t placement[4] = {12, 34, 500, 400};
    std::copy(placement, placement + 4, sWin);
    STOREBIRTHBOX(BirthDay);
    FontHeight1 = 1.0;
    WRITEPROFILE();
    EXPECT_EQ(Value("Biorhythm", "SuperUserBirthday"), "1990,5,10");
    EXPECT_EQ(Value("Biorhythm", "State"), "1");
    EXPECT_EQ(Value("Biorhythm", "Position"), "12,34,500,400");
    EXPECT_EQ(Value("Biorhythm", "PartnerBirthday"), "1990,01,01");
    EXPECT_EQ(Value("Biorhythm", "Users"), "7C6050B");
    EXPECT_EQ(Value("Color", "BioColors"), "0000FF,008000,FF0000");
    EXPECT_EQ(Value("Color", "SetMonochrome"), "<missing>");
    EXPECT_EQ(Value("Printer", "UsedFont2"), "Courier New");
    EXPECT_EQ(Value("Printer", "FontHeight"), "9,9,9") << "detail keys wait for Save";

    ChangeBirthday = 1;
    WRITEPROFILE();
    EXPECT_EQ(Value("Biorhythm", "SuperUserBirthday"), "1990,05,11");
}

TEST_F(SettingsProfile, DetailSaveAndWhatIsWrittenReadsBack) {
    READPROFILE();
    READPRINTERINFO();
    FontHeight1 = 3.25;
    TextGap2 = 2.5;
    InfoTextPos2 = 4;
    SAVEDETAILSET();
    EXPECT_EQ(Value("Printer", "FontHeight"), "3.250,1.400,1.800");
    EXPECT_EQ(Value("Printer", "TextGap"), "1.60,2.50,2.00,1.20,1.20");

    BirthDay = {1985, 12, 24};
    ChangeBirthday = 1;
    State = 2;
    std::fill(sWin, sWin + 4, int16_t{-32768});
    IncArrow = 7;
    part = {{1987, 3, 4}, 2, 11};
    BioFrameColor = 3;
    STOREBIRTHBOX(BirthDay);
    WRITEPROFILE();

    ResetGlobals();
    ResetBirthdayList();
    ResetSettingsState();
    READPROFILE();
    READPRINTERINFO();
    EXPECT_EQ(BirthDay, (YMD{1985, 12, 24}));
    EXPECT_EQ(State, 3);
    EXPECT_EQ(OrgXY[1], -32768);
    EXPECT_EQ(IncArrow, 7);
    EXPECT_EQ(part.birthday, (YMD{1987, 3, 4}));
    EXPECT_EQ(part.curve, 2);
    EXPECT_EQ(part.color, 11);
    EXPECT_EQ(BioFrameColor, 3);
    ASSERT_EQ(BirthNum, 0);
    EXPECT_EQ(BIRTH[0].day, 24);
    EXPECT_DOUBLE_EQ(FontHeight1, 3.25);
    EXPECT_EQ(InfoTextPos2, 4);
}

} // namespace
