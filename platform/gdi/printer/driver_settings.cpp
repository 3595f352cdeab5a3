/*
 * Moves a printer's settings between three forms: the DriverSettings structure, a DEVMODE record
 * and a section of a profile. WriteDevMode and ApplyDevMode are the pair for records,
 * StoreSettings and LoadSettings the pair for profiles. Both readers change just the values they
 * recognize, so what they start from survives bad input. The driver kind decides whether a folder
 * follows the public part, and both record functions must be given the same kind for a record to
 * be accepted.
 */
#include "platform/gdi/printer/driver_settings.h"

#include "kernel.h"

#include <cstdlib>
#include <cstring>

namespace w16::printer {
namespace {

// Written into records but not compared when one is read back.
constexpr WORD kDriverVersion = 0x0100;

// These names are the stored format: after a rename, existing profiles would read as missing
// values and fall back to defaults.
const char* const kPaperKey = "Paper";
const char* const kOrientationKey = "Orientation";
const char* const kResolutionKey = "Resolution";
const char* const kFolderKey = "Folder";

// Points just past the public structure, so the record must lie in a buffer of DevModeSize bytes
// for the PDF kind.
char* DriverData(DEVMODE* record) {
    return reinterpret_cast<char*>(record) + sizeof(DEVMODE);
}
const char* DriverData(const DEVMODE& record) {
    return reinterpret_cast<const char*>(&record) + sizeof(DEVMODE);
}

size_t ExtraBytes(DriverKind kind) {
    return kind == DriverKind::Pdf ? kFolderBytes : 0;
}

std::string ReadKey(const char* device, const char* key, const char* profile) {
    // One byte more than a folder may take, so that truncation shows: a value cut to fit comes
    // back 1024 characters long, which LoadSettings refuses, while 1023 is the longest it accepts.
    char value[kFolderBytes + 1] = {};
    GetPrivateProfileString(device, key, "", value, sizeof value, profile);
    return value;
}

} // namespace

size_t DevModeSize(DriverKind kind) {
    return sizeof(DEVMODE) + ExtraBytes(kind);
}

void WriteDevMode(const DriverSettings& settings, const char* device, DriverKind kind,
                  DEVMODE* out) {
    // Clears the driver data as well. This terminates the device name, which is copied one
    // character short of its field, and leaves the folder empty if it is not copied below.
    std::memset(out, 0, DevModeSize(kind));
    std::strncpy(out->dmDeviceName, device, CCHDEVICENAME - 1);
    out->dmSpecVersion = DM_SPECVERSION;
    out->dmDriverVersion = kDriverVersion;
    out->dmSize = sizeof(DEVMODE);
    out->dmDriverExtra = static_cast<UINT>(ExtraBytes(kind));
    // Length, width, scale and copies are filled in below but not marked here.
    out->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY | DM_YRESOLUTION;
    out->dmOrientation =
        settings.page.orientation == Orientation::Portrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    const PaperInfo& paper = InfoOf(settings.page.paper);
    out->dmPaperSize = paper.dmPaper;
    out->dmPaperLength = paper.heightTenthsMm;
    out->dmPaperWidth = paper.widthTenthsMm;
    out->dmScale = 100;
    out->dmCopies = 1;
    out->dmPrintQuality = static_cast<int16_t>(settings.page.dpi);
    out->dmYResolution = static_cast<int16_t>(settings.page.dpi);
    // The strict comparison leaves room for the terminating zero copied along with the text.
    if (kind == DriverKind::Pdf && settings.folder.size() < kFolderBytes)
        std::memcpy(DriverData(out), settings.folder.c_str(), settings.folder.size() + 1);
}

void ApplyDevMode(const DEVMODE& record, DriverKind kind, DriverSettings& settings) {
    // The extra size must match too: a record without driver data is refused for the PDF driver,
    // so the folder is never read from beyond it.
    if (record.dmSpecVersion != DM_SPECVERSION || record.dmSize != sizeof(DEVMODE) ||
        record.dmDriverExtra != ExtraBytes(kind))
        return;
    if (record.dmFields & DM_ORIENTATION) {
        if (record.dmOrientation == DMORIENT_PORTRAIT)
            settings.page.orientation = Orientation::Portrait;
        if (record.dmOrientation == DMORIENT_LANDSCAPE)
            settings.page.orientation = Orientation::Landscape;
    }
    if (record.dmFields & DM_PAPERSIZE)
        if (auto paper = PaperOfCode(record.dmPaperSize)) settings.page.paper = *paper;
    // Values outside the supported list, including the negative DMRES codes, leave the resolution
    // alone.
    if ((record.dmFields & DM_PRINTQUALITY) && IsSupportedResolution(record.dmPrintQuality))
        settings.page.dpi = record.dmPrintQuality;
    if (kind == DriverKind::Pdf) {
        const char* folder = DriverData(record);
        // The bound of 1023 stops the read inside the driver data even if the record has no
        // terminating zero. An empty folder is taken over as well and clears an earlier choice.
        settings.folder.assign(folder, strnlen(folder, kFolderBytes - 1));
    }
}

DriverSettings LoadSettings(const char* device, DriverKind kind, const char* profile) {
    DriverSettings settings;
    if (auto paper = PaperNamed(ReadKey(device, kPaperKey, profile))) settings.page.paper = *paper;
    if (auto orientation = OrientationNamed(ReadKey(device, kOrientationKey, profile)))
        settings.page.orientation = *orientation;
    std::string dpi = ReadKey(device, kResolutionKey, profile);
    char* end = nullptr;
    long value = std::strtol(dpi.c_str(), &end, 10);
    // The whole text must be a number: "600" is taken, while "600dpi" stops at the "d" and keeps
    // the default.
    if (!dpi.empty() && *end == '\0' && IsSupportedResolution(static_cast<int>(value)))
        settings.page.dpi = static_cast<int>(value);
    if (kind == DriverKind::Pdf) {
        std::string folder = ReadKey(device, kFolderKey, profile);
        if (folder.size() < kFolderBytes) settings.folder = folder;
    }
    return settings;
}

// Writes the same names and digits that LoadSettings parses, so the two must change together.
void StoreSettings(const char* device, DriverKind kind, const char* profile,
                   const DriverSettings& settings) {
    WritePrivateProfileString(device, kPaperKey, InfoOf(settings.page.paper).name, profile);
    WritePrivateProfileString(device, kOrientationKey, NameOf(settings.page.orientation), profile);
    WritePrivateProfileString(device, kResolutionKey, std::to_string(settings.page.dpi).c_str(),
                              profile);
    if (kind == DriverKind::Pdf)
        WritePrivateProfileString(device, kFolderKey, settings.folder.c_str(), profile);
}

} // namespace w16::printer
