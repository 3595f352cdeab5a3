// The built-in printer drivers "PDF" (PDF.DRV) and "CUPS" (CUPS.DRV): modules that
// LoadLibrary finds, exporting ExtDeviceMode (ordinal 90) and DeviceMode (ordinal 13).
// Settings live in the device's own section of the profile the caller names (WIN.INI).
//
// The drivers' settings dialog belongs to USER's dialogs: until one is installed with
// SetSettingsPrompt, a mode asking for DM_PROMPT fails with -1 and DeviceMode does nothing.
#pragma once

#include "platform/gdi/printer/driver_settings.h"
#include "print.h"

#include <functional>
#include <optional>
#include <string_view>

namespace w16::printer {

// The printer names the drivers put in WIN.INI.
inline constexpr char kPdfDevice[] = "PDF Printer";
inline constexpr char kPdfDriver[] = "PDF";
inline constexpr char kPdfPort[] = "PDF:";
inline constexpr char kCupsDriver[] = "CUPS";
inline constexpr char kCupsPort[] = "CUPS:";

// "PDF", "CUPS", with or without ".DRV", in any case.
std::optional<DriverKind> DriverNamed(std::string_view driver);

// Registers both drivers with KERNEL; calling it again changes nothing.
void RegisterPrinterDrivers();

// Shows the settings of device, starting from settings; returns true when the user
// confirms, with settings changed to the choice.
using SettingsPrompt =
    std::function<bool(HWND owner, const char* device, DriverKind kind, DriverSettings& settings)>;
void SetSettingsPrompt(SettingsPrompt prompt);

} // namespace w16::printer
