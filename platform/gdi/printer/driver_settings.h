// What a printer driver remembers for one device: the page setup and, for the PDF
// driver, the output folder. Carried in a DEVMODE record (the folder as driver data after
// the public part) and stored in the device's own section of a profile.
#pragma once

#include "platform/gdi/printer/page_setup.h"
#include "print.h"

#include <cstddef>
#include <string>

namespace w16::printer {

enum class DriverKind { Pdf, Cups };

struct DriverSettings {
    PageSetup page;
    std::string folder; // PDF only; empty means the user's documents folder

    bool operator==(const DriverSettings&) const = default;
};

// Room for the folder in the PDF driver's data, terminating zero included.
inline constexpr size_t kFolderBytes = 1024;

// ExtDeviceMode mode 0: the whole record, public part and driver data.
size_t DevModeSize(DriverKind kind);

// out must hold DevModeSize(kind) bytes.
void WriteDevMode(const DriverSettings& settings, const char* device, DriverKind kind,
                  DEVMODE* out);

// Takes the fields the record marks in dmFields, as far as they name something this
// driver offers; a record of another size or version changes nothing.
void ApplyDevMode(const DEVMODE& record, DriverKind kind, DriverSettings& settings);

// Values that are missing or not understood keep their defaults.
DriverSettings LoadSettings(const char* device, DriverKind kind, const char* profile);
void StoreSettings(const char* device, DriverKind kind, const char* profile,
                   const DriverSettings& settings);

} // namespace w16::printer
