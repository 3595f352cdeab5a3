// libFuzzer target: arbitrary bytes as WIN.INI (the first byte picks the CUPS queues)
// through the printer-list update and the driver settings of every device. The update
// leaves a whole PDF printer and an installed default device, and a second update with
// the same queues leaves the file as it is.
#include "platform/gdi/printer/driver_settings.h"
#include "platform/gdi/printer/printer_drivers.h"
#include "platform/gdi/printer/printer_profile.h"
#include "platform/kernel/profilefiles.h"
#include "winini_checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

using Queues = std::optional<std::vector<w16::printer::CupsQueue>>;

// The configuration folder on a memory file system where there is one.
const std::string& WinIni() {
    static const std::string path = [] {
        const char* shm = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string root = std::string(shm) + "/fuzz-winini-XXXXXX";
        if (!::mkdtemp(root.data())) std::abort();
        ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        std::filesystem::create_directories(root + "/biorhythm");
        return root + "/biorhythm/WIN.INI";
    }();
    return path;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Queues QueuesFor(uint8_t pick) {
    switch (pick % 4) {
    case 0: return std::nullopt;
    case 1: return Queues{{}};
    case 2: return Queues{{{"Office", true}}};
    default: return Queues{{{"Office", false}, {"PDF Printer", false}, {"Laser", true}}};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::ofstream(WinIni(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), size - 1);
    // Aged like a file from an earlier session, which the kernel may keep parsed.
    const timespec earlier[2] = {{1, 0}, {1, 0}};
    ::utimensat(AT_FDCWD, WinIni().c_str(), earlier, 0);
    const Queues queues = QueuesFor(data[0]);
    w16::printer::UpdateProfilePrinters(queues);
    const std::string fault = w16::printer::WinIniFault();
    if (!fault.empty()) {
        std::fprintf(stderr, "unsound WIN.INI after the update: %s\n", fault.c_str());
        std::abort();
    }
    char devices[4096] = {};
    const int16_t length = GetProfileString("devices", nullptr, "", devices, sizeof devices);
    for (int16_t at = 0; at < length; at += static_cast<int16_t>(std::strlen(devices + at) + 1)) {
        char entry[256] = {};
        GetProfileString("devices", devices + at, "", entry, sizeof entry);
        const std::string driver = w16::printer::WinIniField(entry, 0);
        using w16::EqualNoCase;
        if (EqualNoCase(driver, w16::printer::kPdfDriver) ||
            EqualNoCase(driver, w16::printer::kCupsDriver)) {
            const auto kind = EqualNoCase(driver, w16::printer::kPdfDriver)
                                  ? w16::printer::DriverKind::Pdf
                                  : w16::printer::DriverKind::Cups;
            w16::printer::LoadSettings(devices + at, kind, "WIN.INI");
        }
    }
    const std::string repaired = Bytes(WinIni());
    w16::printer::UpdateProfilePrinters(queues);
    if (Bytes(WinIni()) != repaired) {
        std::fprintf(stderr, "a second update with the same queues changed WIN.INI\n");
        std::abort();
    }
    // Nothing kept from one input to the next, so that any allocation left over is a leak.
    w16::ResetProfileFiles();
    return 0;
}
