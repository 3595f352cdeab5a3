/*
 * Checks how UpdateProfilePrinters merges an optional list of CUPS queues into the [devices]
 * section of WIN.INI and then settles the default printer in [windows] device. Each PrinterProfile
 * test runs on its own temporary WIN.INI: some write a starting text, then all call the update and
 * read single keys back through Profile. The last test needs no folder, as it tries
 * IsUsableQueueName on plain strings.
 */
#include "platform/gdi/printer/printer_profile.h"

#include "profile_fixture.h"

namespace w16::printer {
namespace {

using Queues = std::optional<std::vector<CupsQueue>>;

class PrinterProfile : public ProfileTest {};

TEST_F(PrinterProfile, NoServerLeavesThePdfPrinterAsDefault) {
    UpdateProfilePrinters(std::nullopt);
    EXPECT_EQ(Profile("devices", "PDF Printer"), "PDF,PDF:");
    EXPECT_EQ(Profile("windows", "device"), "PDF Printer,PDF,PDF:");
}

TEST_F(PrinterProfile, CupsQueuesJoinAndTheCupsDefaultBecomesTheDefault) {
    // The bool marks the CUPS default. No device is set beforehand, so the marked queue wins over
    // the PDF printer.
    UpdateProfilePrinters(Queues{{{"Office", false}, {"Laser/duplex", true}}});
    EXPECT_EQ(Profile("devices", "Office"), "CUPS,CUPS:");
    EXPECT_EQ(Profile("devices", "Laser/duplex"), "CUPS,CUPS:");
    EXPECT_EQ(Profile("devices", "PDF Printer"), "PDF,PDF:");
    EXPECT_EQ(Profile("windows", "device"), "Laser/duplex,CUPS,CUPS:");
}

TEST_F(PrinterProfile, KeepsWhatUsersAndDriversWrote) {
    // Office carries a second port, FILE:, which a plain rewrite of its entry would lose. Gone is
    // a CUPS entry without a queue in the list below.
    WriteWinIni("; my printers\n"
                "[windows]\n"
                "device=HP LaserJet,HPPCL,LPT1:\n"
                "load=clock.exe\n"
                "[devices]\n"
                "HP LaserJet=HPPCL,LPT1:,LPT2:\n"
                "Gone=CUPS,CUPS:\n"
                "Office=CUPS,CUPS:,FILE:\n"
                "[Office]\n"
                "Paper=A4\n");
    // The queue marked as default has a comma in its name and the last name is 32 characters long,
    // so neither is usable.
    UpdateProfilePrinters(
        Queues{{{"Office", false}, {"bad,name", true}, {std::string(32, 'q'), false}}});

    EXPECT_EQ(Profile("devices", "HP LaserJet"), "HPPCL,LPT1:,LPT2:");
    EXPECT_EQ(Profile("devices", "Office"), "CUPS,CUPS:,FILE:");
    // Profile answers an empty string for a missing key, so this means that the entry was removed.
    EXPECT_EQ(Profile("devices", "Gone"), "");
    EXPECT_EQ(Profile("devices", "bad,name"), "");
    EXPECT_EQ(Profile("windows", "device"), "HP LaserJet,HPPCL,LPT1:");
    EXPECT_EQ(Profile("windows", "load"), "clock.exe");
    EXPECT_EQ(Profile("Office", "Paper"), "A4");
    EXPECT_NE(WinIniText().find("; my printers"), std::string::npos);
}

TEST_F(PrinterProfile, ADefaultThatIsNoLongerInstalledFallsBackToPdf) {
    const std::pair<const char*, const char*> cases[] = {
        {"[windows]\ndevice=Gone,CUPS,CUPS:\n[devices]\nGone=CUPS,CUPS:\n", "no server"},
        {"[windows]\ndevice=Lost,HPPCL,LPT1:\n", "no [devices] entry"},
        {"[windows]\ndevice=HP,PSCRIPT,LPT1:\n[devices]\nHP=HPPCL,LPT1:\n", "another driver"},
        {"[windows]\ndevice=just a name\n", "no driver"},
    };
    for (auto [ini, why] : cases) {
        SCOPED_TRACE(why);
        // WIN.INI is rewritten and the kernel reset before each update, so a case starts from its
        // own text and not from the result of the preceding one.
        WriteWinIni(ini);
        ResetKernel();
        UpdateProfilePrinters(std::nullopt);
        EXPECT_EQ(Profile("windows", "device"), "PDF Printer,PDF,PDF:");
    }
}

TEST(QueueNames, OnlyNamesAWin16ProgramCanCarry) {
    EXPECT_TRUE(IsUsableQueueName("Office_Laser"));
    // The limit lies between 31 and 32 characters.
    EXPECT_TRUE(IsUsableQueueName(std::string(31, 'q')));
    EXPECT_FALSE(IsUsableQueueName(std::string(32, 'q')));
    EXPECT_FALSE(IsUsableQueueName(""));
    // Each of these characters has a meaning in WIN.INI: the comma splits a device value, the
    // equals sign ends a key, the semicolon starts a comment and brackets enclose a section name.
    for (const char* name : {"a,b", "a=b", "a;b", "[a]"})
        EXPECT_FALSE(IsUsableQueueName(name));
}

} // namespace
} // namespace w16::printer
