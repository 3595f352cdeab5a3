// Damaged WIN.INI files, most of them found by fuzzing the printer-list update: each one is
// repaired by the first update, and a second update with the same queues changes nothing.
#include "platform/gdi/printer/printer_profile.h"

#include "profile_fixture.h"
#include "winini_checks.h"

#include <fstream>
#include <sys/stat.h>

namespace w16::printer {
namespace {

using Queues = std::optional<std::vector<CupsQueue>>;

class DamagedWinIni : public ProfileTest {};

// Tells a file that was replaced from one left alone, even when the bytes are equal: a new file
// moved over the old one has another inode number. Gives 0 when the file cannot be read by stat.
ino_t Inode(const std::filesystem::path& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(DamagedWinIni, EveryFileIsRepairedAndStaysRepaired) {
    // No server (nullopt) is a different input from a list of queues. The last set has a queue
    // whose name collides with the built-in PDF printer.
    const std::pair<const char*, Queues> queueSets[] = {
        {"no server", std::nullopt},
        {"a default queue", Queues{{{"Office", true}}}},
        {"queues, none default", Queues{{{"Office", false}, {"PDF", false}}}},
        {"a queue named as the PDF printer",
         Queues{{{"Office", false}, {"PDF Printer", false}, {"Laser", true}}}},
    };
    std::vector<std::filesystem::path> fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(DAMAGED_WININI))
        if (entry.path().extension() == ".ini") fixtures.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same order of failures on each run.
    std::sort(fixtures.begin(), fixtures.end());
    // An empty or wrong fixture folder would otherwise let the loop pass without testing anything.
    ASSERT_FALSE(fixtures.empty());
    for (const auto& fixture : fixtures) {
        for (const auto& [why, queues] : queueSets) {
            SCOPED_TRACE(fixture.filename().string() + ", " + why);
            WriteWinIni(Bytes(fixture));
            ResetKernel();
            UpdateProfilePrinters(queues);
            EXPECT_EQ(WinIniFault(), "");
            const std::string repaired = Bytes(winIni());
            const auto inode = Inode(winIni());
            // The second update must start from the file on disk, not from what the kernel still
            // holds parsed from the first.
            ResetKernel();
            UpdateProfilePrinters(queues);
            // Compared as a bool so that a failure does not print both files with their damaged
            // bytes.
            EXPECT_EQ(Bytes(winIni()) == repaired, true) << "the second update changed the file";
            EXPECT_EQ(Inode(winIni()), inode) << "the second update wrote the file again";
        }
    }
}

TEST_F(DamagedWinIni, TheMinimalCasesGetAWholePdfPrinter) {
    using namespace std::string_literals;
    // The cases with a NUL need the s suffix: a plain literal would be converted as a C string and
    // end at the NUL, losing the bytes that make up the damage.
    const std::pair<std::string, const char*> cases[] = {
        {"[devices]\nPDF Printer=\n", "an empty entry"},
        {"[devices]\nPDF Printer=\nPDF Printer=PDF,PDF:\n", "an empty duplicate first"},
        {"[devices]\nPDF Printer=\0PDF,PDF:\n"s, "a NUL first"},
        {"[devices]\nPDF Printer=PDF,PD\0\r:\n"s, "a damaged port"},
        {"[devices]\nPDF Printer=PDF\n", "no port"},
        {"[devices]\nPDF Printer=CUPS,CUPS:\n", "another driver"},
        {"[windows]\ndevice=PDF Printer,PDF,\n[devices]\nPDF Printer=PDF,PDF:\n",
         "a default without port"},
        {"[windows]\ndevice=PDF Printer,PDF,LPT1:\n[devices]\nPDF Printer=PDF,PDF:\n",
         "a port it does not have"},
        {"[windows]\ndevice=PDF Printer,PDF,PDF:,x\n[devices]\nPDF Printer=PDF,PDF:\n",
         "a field too many"},
    };
    for (auto [ini, why] : cases) {
        SCOPED_TRACE(why);
        WriteWinIni(ini);
        ResetKernel();
        // Without queues the PDF printer is the one candidate for the default device, so each
        // case, whatever its damage, must end with the same two entries.
        UpdateProfilePrinters(std::nullopt);
        EXPECT_EQ(Profile("devices", "PDF Printer"), "PDF,PDF:");
        EXPECT_EQ(Profile("windows", "device"), "PDF Printer,PDF,PDF:");
    }
}

} // namespace
} // namespace w16::printer
