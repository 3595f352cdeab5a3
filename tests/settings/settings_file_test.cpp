#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/calendar/ymd_printer.h"
#include "tests/settings/memory_profile.h"

namespace {

TEST(SettingsFile, AMissingFileGivesTheDefaults) {
    const MemoryProfile none;
    const MainSection m = ReadMainSection(none);
    EXPECT_EQ(ShowCommandForState(m.state), 5);
    EXPECT_EQ(m.superUserBirthday, (YMD{1800, 1, 1}));
    EXPECT_TRUE(IsNoBirthdayStored(m.superUserBirthday));
    EXPECT_EQ(m.partnerBirthday, (YMD{1990, 1, 1}));
    EXPECT_EQ(m.displayDate, 1);
    EXPECT_EQ(m.saveInformation, 1);
    for (int16_t v : m.position)
        EXPECT_EQ(v, -32768);
    EXPECT_EQ(m.increaseDays[0], 30);
    EXPECT_EQ(m.increaseDays[1], 30);
    EXPECT_EQ(m.useHangul[0], 1);
    EXPECT_EQ(m.useHangul[1], 1);
    EXPECT_EQ(m.showPartner, 0);
    EXPECT_STREQ(m.users, "");

    const ColorSection c = ReadColorSection(none);
    EXPECT_EQ(c.bioColors[0], 0x0000FFu);
    EXPECT_EQ(c.bioColors[1], 0x008000u);
    EXPECT_EQ(c.bioColors[2], 0xFF0000u);
    EXPECT_EQ(c.biobkColor, 1);
    EXPECT_EQ(c.bioFrameColor, 8);
    EXPECT_EQ(c.bioStateColor, 7);
    EXPECT_EQ(c.partnerMode, 1);
    EXPECT_EQ(c.partnerColor, 13);
    EXPECT_EQ(c.setMonochrome, 0);

    const PrinterSection p = ReadPrinterSection(none);
    EXPECT_STREQ(p.usedFont[0], "Times New Roman");
    EXPECT_STREQ(p.usedFont[1], "Courier New");
    EXPECT_STREQ(p.usedFont[2], "Arial");
    EXPECT_DOUBLE_EQ(p.fontHeight[0], 2.8);
    EXPECT_DOUBLE_EQ(p.fontHeight[2], 1.8);
    EXPECT_EQ(p.boxSize[0], 90);
    EXPECT_EQ(p.boxSize[1], 45);
    EXPECT_EQ(p.lineWidth, 2);
    EXPECT_EQ(p.showDanger, 1);
    EXPECT_DOUBLE_EQ(p.fontSize[1], 0.6);
    EXPECT_EQ(p.infoTextPos[0], 3);
    EXPECT_EQ(p.infoTextPos[1], 2);
    EXPECT_EQ(p.titlePosition, 5);
    EXPECT_DOUBLE_EQ(p.bioBoxPos, 0.66);
    EXPECT_EQ(p.textPosition, 4);
    EXPECT_DOUBLE_EQ(p.textGap[1], 2.8);
    EXPECT_EQ(p.pLineStyle[0], 1);
    EXPECT_EQ(p.pLineStyle[1], 0);
}

TEST(SettingsFile, StoredStateBecomesAShowCommand) {
    struct Case {
        int16_t state, command;
    };
    for (const Case& c : {Case{0, 2}, Case{2, 3}, Case{1, 5}, Case{3, 5}, Case{-1, 5}})
        EXPECT_EQ(ShowCommandForState(c.state), c.command) << c.state;
}

// A birthday that is not a valid date falls back to its key's default.
TEST(SettingsFile, Birthdays) {
    struct Case {
        const char* stored;
        YMD main, partner;
        bool noBirthday;
    };
    for (const Case& c : {
             Case{"1990,5,10", {1990, 5, 10}, {1990, 5, 10}, false},
             Case{"1800,1,25", {1800, 1, 25}, {1800, 1, 25}, true},
             Case{"1800,2,1", {1800, 2, 1}, {1800, 2, 1}, false},
             Case{"1990,02,30", {1800, 1, 1}, {1990, 1, 1}, true},
             Case{"1990,5", {1800, 1, 1}, {1990, 1, 1}, true},
             Case{"garbage", {1800, 1, 1}, {1990, 1, 1}, true},
             Case{"3001,1,1", {1800, 1, 1}, {1990, 1, 1}, true},
         }) {
        MemoryProfile profile;
        profile.Set("Biorhythm", "SuperUserBirthday", c.stored);
        profile.Set("Biorhythm", "PartnerBirthday", c.stored);
        const MainSection m = ReadMainSection(profile);
        EXPECT_EQ(m.superUserBirthday, c.main) << c.stored;
        EXPECT_EQ(m.partnerBirthday, c.partner) << c.stored;
        EXPECT_EQ(IsNoBirthdayStored(m.superUserBirthday), c.noBirthday) << c.stored;
    }
}

TEST(SettingsFile, IndicesOutsideTheirTablesReadAsDefaults) {
    MemoryProfile profile;
    profile.Set("Color", "BioFrameColor", "16");
    profile.Set("Color", "BioStateColor", "-1");
    profile.Set("Color", "PartnerMode", "3");
    profile.Set("Color", "PartnerColor", "99");
    const ColorSection c = ReadColorSection(profile);
    EXPECT_EQ(c.bioFrameColor, 8);
    EXPECT_EQ(c.bioStateColor, 7);
    EXPECT_EQ(c.partnerMode, 1);
    EXPECT_EQ(c.partnerColor, 13);

    profile.Set("Color", "BioFrameColor", "15");
    profile.Set("Color", "BioStateColor", "0");
    profile.Set("Color", "PartnerMode", "2");
    profile.Set("Color", "PartnerColor", "4");
    const ColorSection d = ReadColorSection(profile);
    EXPECT_EQ(d.bioFrameColor, 15);
    EXPECT_EQ(d.bioStateColor, 0);
    EXPECT_EQ(d.partnerMode, 2);
    EXPECT_EQ(d.partnerColor, 4);
}

// Each colour and step that cannot be read, or lies outside what it can be, gets its own
// default while the sound ones beside it stay.
TEST(SettingsFile, UnreadableColoursAndStepsFallBackOneByOne) {
    struct Case {
        const char* colors;
        std::vector<COLORREF> read;
    };
    for (const Case& c : {
             Case{"ff,8000,ff0000", {0x0000FF, 0x008000, 0xFF0000}},
             Case{"123456,654321,ABCDEF", {0x123456, 0x654321, 0xABCDEF}},
             Case{"zzzzzz,1000000,FF0000", {0x0000FF, 0x008000, 0xFF0000}},
             Case{"0,zz,00FFFF", {0x000000, 0x008000, 0x00FFFF}},
             Case{"FFFFFF,-1,12x", {0xFFFFFF, 0x008000, 0xFF0000}},
             Case{"12", {0x000012, 0x008000, 0xFF0000}},
             Case{",,C0C0C0", {0x0000FF, 0x008000, 0xC0C0C0}},
             Case{"", {0x0000FF, 0x008000, 0xFF0000}},
         }) {
        MemoryProfile profile;
        profile.Set("Color", "BioColors", c.colors);
        const ColorSection s = ReadColorSection(profile);
        EXPECT_EQ(std::vector<COLORREF>(s.bioColors, s.bioColors + 3), c.read) << c.colors;
    }

    struct StepCase {
        const char* steps;
        int16_t forward, back;
    };
    for (const StepCase& c : {
             StepCase{"12,34", 12, 34},
             StepCase{"30,30,", 30, 30},
             StepCase{"0,32767", 0, 32767},
             StepCase{"-5,99999", 30, 30},
             StepCase{"7,x", 7, 30},
             StepCase{"x,7", 30, 7},
             StepCase{"32768,65535", 30, 30},
             StepCase{"5", 5, 30},
             StepCase{"garbage", 30, 30},
         }) {
        MemoryProfile profile;
        profile.Set("Biorhythm", "IncreaseDays", c.steps);
        const MainSection m = ReadMainSection(profile);
        EXPECT_EQ(m.increaseDays[0], c.forward) << c.steps;
        EXPECT_EQ(m.increaseDays[1], c.back) << c.steps;
    }
}

TEST(SettingsFile, LongValuesAreCut) {
    MemoryProfile profile;
    profile.Set("Printer", "UsedFont1", "A Font Name Of Exactly Forty Characters!");
    profile.Set("Biorhythm", "Users", std::string(100, 'A'));
    EXPECT_STREQ(ReadPrinterSection(profile).usedFont[0], "A Font Name Of Exactly Forty Ch");
    EXPECT_EQ(std::string(ReadMainSection(profile).users), std::string(79, 'A'));
}

// What the exit writes back must read the same at the next start: a cut that ends in
// blanks loses them at once, since a stored value never ends in one.
TEST(SettingsFile, AFontNameCutInABlankReadsBackAsStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"Times New Roman Extra Condensed Bold", "Times New Roman Extra Condensed"},
        {"Times New Roman Extra Condense  Bold", "Times New Roman Extra Condense"},
        {"Thirty-one characters of a name and more", "Thirty-one characters of a name"},
        {"Arial\v", "Arial"},
    };
    for (auto [stored, read] : cases) {
        MemoryProfile profile;
        profile.Set("Printer", "UsedFont2", stored);
        const PrinterSection first = ReadPrinterSection(profile);
        EXPECT_STREQ(first.usedFont[1], read);
        MemoryProfile next;
        next.Set("Printer", "UsedFont2", first.usedFont[1]);
        EXPECT_STREQ(ReadPrinterSection(next).usedFont[1], first.usedFont[1]);
    }
}

class WritingAtExit : public testing::Test {
  protected:
    void SetUp() override {
        profile.Set("Biorhythm", "SuperUserBirthday", "1990,5,10");
        profile.Set("Color", "BioColors", "ff,8000,ff0000");
        profile.Set("Printer", "FontHeight", "9,9,9");
        biorhythm = ReadMainSection(profile);
        color = ReadColorSection(profile);
        printer = ReadPrinterSection(profile);
        profile.writes.clear();
    }
    std::vector<std::string> WrittenKeys() const {
        std::vector<std::string> keys;
        for (const auto& [section, key] : profile.writes)
            keys.push_back(section + "/" + key);
        return keys;
    }

    MemoryProfile profile;
    MainSection biorhythm;
    ColorSection color;
    PrinterSection printer;
};

TEST_F(WritingAtExit, SaveInformationOffWritesOnlyTheFlag) {
    biorhythm.saveInformation = 0;
    WriteAtExit(biorhythm, color, printer, true, profile);
    EXPECT_EQ(WrittenKeys(), std::vector<std::string>{"Biorhythm/SaveInformation"});
    EXPECT_EQ(*profile.Find("Biorhythm", "SaveInformation"), "0");
}

TEST_F(WritingAtExit, WritesTheExitKeysInOrderAndNoDetailKeys) {
    biorhythm.state = 2;
    WriteAtExit(biorhythm, color, printer, false, profile);
    const std::vector<std::string> expected = {
        "Biorhythm/SaveInformation", "Biorhythm/State",       "Biorhythm/PartnerBirthday",
        "Biorhythm/DisplayDate",     "Biorhythm/Position",    "Biorhythm/IncreaseDays",
        "Biorhythm/UseHangul",       "Biorhythm/ShowPartner", "Biorhythm/Users",
        "Color/BioColors",           "Color/BiobkColor",      "Color/BioFrameColor",
        "Color/BioStateColor",       "Color/PartnerMode",     "Color/PartnerColor",
        "Printer/UsedFont1",         "Printer/UsedFont2",     "Printer/UsedFont3",
        "Printer/BoxSize",           "Printer/LineWidth",     "Printer/ShowDanger",
        "Printer/PLineStyle"};
    EXPECT_EQ(WrittenKeys(), expected);
    EXPECT_EQ(*profile.Find("Biorhythm", "State"), "2");
    EXPECT_EQ(*profile.Find("Biorhythm", "SuperUserBirthday"), "1990,5,10")
        << "kept without consent";
    EXPECT_EQ(*profile.Find("Biorhythm", "PartnerBirthday"), "1990,01,01");
    EXPECT_EQ(*profile.Find("Biorhythm", "Position"), "-32768,-32768,-32768,-32768");
    EXPECT_EQ(*profile.Find("Biorhythm", "IncreaseDays"), "30,30");
    EXPECT_EQ(*profile.Find("Color", "BioColors"), "0000FF,008000,FF0000");
    EXPECT_EQ(*profile.Find("Color", "PartnerColor"), "13");
    EXPECT_EQ(*profile.Find("Printer", "FontHeight"), "9,9,9");
}

TEST_F(WritingAtExit, TheMainBirthdayOnlyWithConsent) {
    biorhythm.superUserBirthday = {1990, 5, 11};
    WriteAtExit(biorhythm, color, printer, true, profile);
    EXPECT_EQ(*profile.Find("Biorhythm", "SuperUserBirthday"), "1990,05,11");
    EXPECT_EQ(WrittenKeys()[2], "Biorhythm/SuperUserBirthday");
}

TEST_F(WritingAtExit, WhatIsWrittenReadsBackTheSame) {
    biorhythm.position[0] = 10;
    biorhythm.increaseDays[1] = 7;
    color.bioFrameColor = 3;
    std::strcpy(printer.usedFont[1], "Courier");
    WriteAtExit(biorhythm, color, printer, true, profile);
    const MainSection m = ReadMainSection(profile);
    EXPECT_EQ(m.position[0], 10);
    EXPECT_EQ(m.increaseDays[1], 7);
    EXPECT_EQ(m.superUserBirthday, biorhythm.superUserBirthday);
    EXPECT_EQ(ReadColorSection(profile).bioFrameColor, 3);
    EXPECT_STREQ(ReadPrinterSection(profile).usedFont[1], "Courier");
}

TEST(SettingsFile, DetailSettingsWriteTheSevenKeys) {
    MemoryProfile profile;
    PrinterSection printer = ReadPrinterSection(profile);
    WriteDetailSettings(printer, profile);
    const std::vector<MemoryProfile::Key> expected = {
        {"Printer", "FontHeight"},    {"Printer", "FontSize"},  {"Printer", "InfoTextPos"},
        {"Printer", "TitlePosition"}, {"Printer", "BioBoxPos"}, {"Printer", "TextPosition"},
        {"Printer", "TextGap"}};
    EXPECT_EQ(profile.writes, expected);
    EXPECT_EQ(*profile.Find("Printer", "FontHeight"), "2.800,1.400,1.800");
    EXPECT_EQ(*profile.Find("Printer", "FontSize"), "0.620,0.600,0.590");
    EXPECT_EQ(*profile.Find("Printer", "InfoTextPos"), "3,2");
    EXPECT_EQ(*profile.Find("Printer", "TitlePosition"), "5");
    EXPECT_EQ(*profile.Find("Printer", "BioBoxPos"), "0.660");
    EXPECT_EQ(*profile.Find("Printer", "TextPosition"), "4");
    EXPECT_EQ(*profile.Find("Printer", "TextGap"), "1.60,2.80,2.00,1.20,1.20");
}

} // namespace
