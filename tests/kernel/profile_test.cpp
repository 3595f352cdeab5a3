// Reading profiles: names ignore case, the first match wins, blanks around names and values
// do not count, and results are cut to the buffer with the counts Windows returns.
#include "tempconfig.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Holds one trap for each reading rule: a key before any section, a key repeated in other case and
// with blanks, a name with a space inside, an empty value, a line without an equals sign, and a
// second section whose name differs only in case.
const std::string kSettings = "; settings\n"
                              "stray=outside any section\n"
                              "[Biorhythm]\n"
                              "State=2\n"
                              " state = 7\n"
                              "  Spaced Key  =   value with spaces   \n"
                              "Empty=\n"
                              "no equals sign here\n"
                              "[Color]\n"
                              "BioColors=FF,8000,FF0000\n"
                              "[biorhythm]\n"
                              "Hidden=1\n";

class ProfileRead : public TempConfig {
  protected:
    void SetUp() override {
        TempConfig::SetUp();
        // Stored in upper case while read() asks for bioinfo.ini, so those reads also depend on
        // the file name matching in any case.
        WriteBytes(windowsDir() / "BIOINFO.INI", kSettings);
    }

    // Every byte written (the buffer is filled with 'X' first) and the count.
    std::pair<std::string, int> read(const char* section, const char* key, const char* fallback,
                                     int size) {
        // The first X left over marks where writing stopped, so terminators stay in the returned
        // bytes. This holds while no expected text contains a capital X and size stays within 200.
        std::vector<char> buffer(200, 'X');
        int count = GetPrivateProfileString(section, key, fallback, buffer.data(), size, "bioinfo.ini");
        std::string bytes(buffer.data(), buffer.size());
        return {bytes.substr(0, bytes.find('X')), count};
    }
};

struct ValueCase {
    const char* section;
    const char* key;
    const char* fallback;
    int size;
    // The s suffix keeps the terminator inside the string, while count leaves it out: the value 2
    // is two bytes with a count of 1.
    std::string bytes;
    int count;
};

TEST_F(ProfileRead, ValuesFollowWindowsRules) {
    // BioColors at size 6 keeps five characters and the terminator, FF,80, and at size 1 there is
    // room for the terminator alone. A default is cut in the same way, after its trailing blanks
    // are dropped, and a null default reads as empty.
    const ValueCase cases[] = {
        {"Biorhythm", "State", "d", 80, "2\0"s, 1},
        {"BIORHYTHM", "state", "d", 80, "2\0"s, 1}, // case and first match
        {"Biorhythm", "spaced key", "d", 80, "value with spaces\0"s, 17},
        {" Biorhythm ", " Spaced Key ", "d", 80, "value with spaces\0"s, 17},
        {"Biorhythm", "Empty", "d", 80, "\0"s, 0},        // present but empty: no default
        {"Biorhythm", "Hidden", "d", 80, "d\0"s, 1},      // only in a later duplicate section
        {"Biorhythm", "no equals sign here", "d", 80, "d\0"s, 1},
        {"Biorhythm", "stray", "d", 80, "d\0"s, 1},
        {"Color", "BioColors", "d", 6, "FF,80\0"s, 5},    // cut to the buffer
        {"Color", "BioColors", "d", 1, "\0"s, 0},
        {"Printer", "UsedFont1", "Times New Roman  ", 80, "Times New Roman\0"s, 15},
        {"Printer", "UsedFont1", "Times New Roman", 6, "Times\0"s, 5},
        {"Printer", "UsedFont1", nullptr, 80, "\0"s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        auto [bytes, count] = read(c.section, c.key, c.fallback, c.size);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST_F(ProfileRead, SizeZeroWritesNothing) {
    char buffer[4] = "abc";
    // Size 0 leaves no room even for a terminator, so the old text has to survive.
    EXPECT_EQ(GetPrivateProfileString("Biorhythm", "State", "d", buffer, 0, "BIOINFO.INI"), 0);
    EXPECT_STREQ(buffer, "abc");
}

struct ListCase {
    int size;
    std::string bytes;
    int count;
};

TEST_F(ProfileRead, NullNamesListSectionsOrKeys) {
    // A null section lists the sections; a null key the keys of one section. Each name is
    // listed once; a list that does not fit ends in a cut name and two zeros.
    const ListCase sectionCases[] = {
        {80, "Biorhythm\0Color\0\0"s, 16},
        {16, "Biorhythm\0Colo\0\0"s, 14},
        {8, "Biorhy\0\0"s, 6},
        {2, "\0\0"s, 0},
    };
    // The count includes the zero after each name but not the one that closes the list: 9 + 1 + 5
    // + 1 is 16. In a buffer of 16, two bytes go to the closing zeros and 14 remain, enough for
    // Biorhythm, its zero and Colo.
    for (const auto& c : sectionCases) {
        SCOPED_TRACE(c.size);
        auto [bytes, count] = read(nullptr, "ignored", "d", c.size);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(bytes, c.bytes);
    }
    auto [keys, keyCount] = read("biorhythm", nullptr, "d", 80);
    // State is listed once although the section has it twice, the line without an equals sign is
    // no key, and Hidden sits in the later duplicate section. With their zeros the names take 6 +
    // 11 + 6, which is 23.
    EXPECT_EQ(keys, "State\0Spaced Key\0Empty\0\0"s);
    EXPECT_EQ(keyCount, 23);
    // A missing section gives an empty list; the default d is not used for lists.
    auto [none, noneCount] = read("Missing", nullptr, "d", 80);
    EXPECT_EQ(none, "\0\0"s);
    EXPECT_EQ(noneCount, 0);
}

TEST_F(ProfileRead, IntegersParseLikeWindows) {
    WriteBytes(windowsDir() / "NUMBERS.INI",
               "[N]\nplain=2\nminus=-1\ntrailing=42abc\nword=abc\nempty=\nbig=70000\nplus=+5\n");
    // The result is the low 16 bits without sign extension: -1 comes back as 0xFFFF and 70000 as
    // 4464. A key that is present never gives the fallback, so a word or an empty value reads as
    // 0.
    const struct {
        const char* key;
        int16_t fallback;
        UINT expected;
    } cases[] = {
        {"plain", 9, 2},        {"minus", 9, 0xFFFF}, {"trailing", 9, 42}, {"word", 9, 0},
        {"empty", 9, 0},        {"big", 9, 70000 % 65536}, {"plus", 9, 5},
        {"absent", 9, 9},       {"absent", -32768, 0x8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GetPrivateProfileInt("n", c.key, c.fallback, "numbers.ini"), c.expected);
    }
    EXPECT_EQ(GetPrivateProfileInt("N", "plain", 9, "nowhere.ini"), 9u);
}

TEST_F(ProfileRead, JunkCrlfNulsAndLongLinesReadWithoutHarm) {
    // The s suffix is needed for the zero bytes inside; built from a plain literal, the string
    // would end at the first of them.
    std::string junk = "\x01\xff\0\0garbage\r\n[S]\r\n= no key\r\nk=v\0tail\r\n"s;
    junk += "long=" + std::string(5000, 'x') + "\r\n[\xb0\xa1]\r\nz=1"; // no final newline
    WriteBytes(windowsDir() / "JUNK.INI", junk);
    char buffer[80];
    // The value stops at the zero byte in the line, so tail is not part of it and the count is 1.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "d", buffer, 80, "JUNK.INI"), 1);
    EXPECT_STREQ(buffer, "v");
    EXPECT_EQ(GetPrivateProfileString("S", "long", "d", buffer, 80, "JUNK.INI"), 79);
    EXPECT_EQ(std::string(buffer), std::string(79, 'x'));
    // The section name consists of bytes above 0x7F and still has to match, the key matches in the
    // other case, and the last line counts although no newline ends it.
    EXPECT_EQ(GetPrivateProfileString("\xb0\xa1", "Z", "d", buffer, 80, "JUNK.INI"), 1);
    EXPECT_STREQ(buffer, "1");
}

TEST_F(ProfileRead, MissingFileOrFolderGivesDefaults) {
    char buffer[80];
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", buffer, 80, "ABSENT.INI"), 4);
    EXPECT_STREQ(buffer, "dflt");
    // Puts a backslash in place of the leading slash. The path then names a folder, which has to
    // give the default just as a missing file does.
    std::string folder = "\\" + windowsDir().string().substr(1);
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", buffer, 80, folder.c_str()), 4);
}

TEST_F(ProfileRead, WinIniLivesInTheWindowsDirectory) {
    WriteBytes(windowsDir() / "win.ini", "[windows]\ndevice=PDF,PDF,FILE:\n[devices]\nPDF=PDF,FILE:\n");
    char buffer[80];
    EXPECT_EQ(GetProfileString("windows", "device", "", buffer, 80), 13);
    EXPECT_STREQ(buffer, "PDF,PDF,FILE:");
    // The count of 4 is PDF and its zero; the fifth byte compared below is the zero that closes
    // the list.
    EXPECT_EQ(GetProfileString("devices", nullptr, "", buffer, 80), 4);
    EXPECT_EQ(std::string(buffer, 5), "PDF\0\0"s);
    EXPECT_EQ(GetProfileInt("windows", "missing", 3), 3u);
}

} // namespace
