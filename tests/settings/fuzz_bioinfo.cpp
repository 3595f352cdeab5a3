// libFuzzer target: arbitrary bytes as BIOINFO.INI, read at start, written at exit and read
// again, through the kernel's profile files. What the second start reads is what the first
// one had: the exit writes back every value it read, in a form that reads the same.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "kernel.h"
#include "platform/kernel/profilefiles.h"
#include "settings/printer_layout.h"
#include "settings/profile.h"
#include "state/birthday_list.h"
#include "state/globals.h"
#include "user.h"

namespace {

// The settings folder on a memory file system where there is one.
const std::string& SettingsFile() {
    static const std::string path = [] {
        const char* shm = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string root = std::string(shm) + "/fuzz-bioinfo-XXXXXX";
        if (!::mkdtemp(root.data())) std::abort();
        ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        std::filesystem::create_directories(root + "/biorhythm");
        return root + "/biorhythm/BIOINFO.INI";
    }();
    return path;
}

// Everything the two readers fill, as text; doubles in hexadecimal, so no digit is lost.
std::string Settings() {
    std::string out;
    auto add = [&](const char* format, auto... values) {
        char text[160];
        std::snprintf(text, sizeof text, format, values...);
        out += text;
    };
    add("State %d Birthday %d-%d-%d New %d Partner %d-%d-%d %d %d\n", State, BirthDay.year,
        BirthDay.month, BirthDay.day, NewFlag, part.birthday.year, part.birthday.month,
        part.birthday.day, part.curve, part.color);
    add("Display %d Save %d Position %d %d %d %d Days %d %d Hangul %d %d ShowPart %d\n",
        DisplayDate, ChangeFlag, OrgXY[0], OrgXY[1], OrgXY[2], OrgXY[3], IncArrow, DecArrow,
        UseHangul, HangulFont, ShowPart);
    char users[USERS_TEXT_SIZE];
    add("Users %s\n", FormatUserBirthday(users));
    add("Colors %lx %lx %lx %d %d %d Mono %d\n", static_cast<unsigned long>(BodyColor),
        static_cast<unsigned long>(FeelingColor), static_cast<unsigned long>(IntellectColor),
        BiobkColor, BioFrameColor, BioStateColor, Monochrome);
    add("Fonts [%s] [%s] [%s]\n", TextBio, TextSmall, TextNormal);
    add("Heights %a %a %a Sizes %a %a %a\n", FontHeight1, FontHeight2, FontHeight3, FontSize1,
        FontSize2, FontSize3);
    add("Box %d %d Lines %d Danger %d Grid %d %d Title %d Info %d %d\n", PcWidth, PcHeight, PtLines,
        ShowDanger, ShowLine, LineStyle, TitlePos, InfoTextPos1, InfoTextPos2);
    add("BoxPos %a Text %d Gaps %a %a %a %a %a\n", BioBoxPos, TextPosition, TextGap1, TextGap2,
        TextGap3, TextGap4, TextGap5);
    return out;
}

void Start() {
    ResetGlobals();
    ResetBirthdayList();
    ResetSettingsState();
    READPROFILE();
    READPRINTERINFO();
}

// What shutdown fixes before the exit write: the state code, the placement to store, the
// user's consent to store the birthday.
void Exit() {
    State = State == SW_SHOWMINIMIZED ? 0 : State == SW_SHOWMAXIMIZED ? 2 : 1;
    for (int i = 0; i < 4; ++i)
        sWin[i] = OrgXY[i];
    ChangeBirthday = 1;
    WRITEPROFILE();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), size);
    // Aged like the file an earlier session left, which the kernel may keep parsed.
    const timespec earlier[2] = {{1, 0}, {1, 0}};
    ::utimensat(AT_FDCWD, SettingsFile().c_str(), earlier, 0);
    Start();
    const std::string first = Settings();
    Exit();
    Start();
    const std::string second = Settings();
    if (second != first) {
        std::fprintf(stderr, "read at start:\n%s\nread after the exit write:\n%s", first.c_str(),
                     second.c_str());
        std::abort();
    }
    // Nothing kept from one input to the next, so that any allocation left over is a leak.
    w16::ResetProfileFiles();
    return 0;
}
