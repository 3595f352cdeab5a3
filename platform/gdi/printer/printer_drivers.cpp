/*
 * Serves both built-in drivers' settings calls from one implementation. The exported functions are
 * stamped out from templates per DriverKind, because the Win16 signatures carry no kind. They all
 * end in ExtDeviceModeOf, which loads the stored settings, lets the caller's DEVMODE and then the
 * dialog change them, and finally copies or stores the result. The dialog sits in a process-wide
 * slot that SetSettingsPrompt fills.
 */
#include "platform/gdi/printer/printer_drivers.h"

#include "kernel.h"
#include "platform/kernel/text.h"

namespace w16::printer {
namespace {

constexpr int16_t kOk = 1;     // IDOK
constexpr int16_t kCancel = 2; // IDCANCEL
constexpr WORD kExtDeviceModeOrdinal = 90;
constexpr WORD kDeviceModeOrdinal = 13;

SettingsPrompt& Prompt() {
    static SettingsPrompt prompt;
    return prompt;
}

int16_t ExtDeviceModeOf(DriverKind kind, HWND owner, LPDEVMODE output, LPCSTR device,
                        LPDEVMODE input, LPCSTR profile, WORD mode) {
    // Mode 0 asks how large a buffer the caller must provide, so it is answered before a device
    // name is required.
    if (mode == 0) return static_cast<int16_t>(DevModeSize(kind));
    if (!device || !*device) return -1;
    const char* file = profile && *profile ? profile : "WIN.INI";
    DriverSettings settings = LoadSettings(device, kind, file);
    if ((mode & DM_MODIFY) && input) ApplyDevMode(*input, kind, settings);
    if (mode & DM_PROMPT) {
        if (!Prompt()) return -1;
        // Cancelling leaves before DM_COPY and DM_UPDATE, so neither output nor the profile
        // changes.
        if (!Prompt()(owner, device, kind, settings)) return kCancel;
    }
    if (mode & DM_COPY) {
        if (!output) return -1;
        WriteDevMode(settings, device, kind, output);
    }
    // Stored last: a DM_COPY without a buffer has already failed by now and leaves the profile
    // untouched.
    if (mode & DM_UPDATE) StoreSettings(device, kind, file, settings);
    return kOk;
}

template <DriverKind kind>
int16_t ExtDeviceMode(HWND owner, HMODULE, LPDEVMODE output, LPSTR device, LPSTR, LPDEVMODE input,
                      LPSTR profile, WORD mode) {
    return ExtDeviceModeOf(kind, owner, output, device, input, profile, mode);
}

template <DriverKind kind> void DeviceMode(HWND owner, HMODULE, LPSTR device, LPSTR) {
    ExtDeviceModeOf(kind, owner, nullptr, device, nullptr, nullptr, DM_PROMPT | DM_UPDATE);
}

// void (*)() converts to and from every function pointer type without a warning.
template <class F> FARPROC Export(F function) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

template <DriverKind kind> BuiltinModule DriverModule(const char* name) {
    return BuiltinModule{name,
                         std::string(name) + ".DRV",
                         {{kExtDeviceModeOrdinal, "ExtDeviceMode", Export(&ExtDeviceMode<kind>)},
                          {kDeviceModeOrdinal, "DeviceMode", Export(&DeviceMode<kind>)}}};
}

} // namespace

std::optional<DriverKind> DriverNamed(std::string_view driver) {
    // The size test keeps a bare ".DRV" from shrinking to an empty name; "cups.drv" loses four
    // characters and matches as "cups".
    if (driver.size() > 4 && EqualNoCase(driver.substr(driver.size() - 4), ".DRV"))
        driver.remove_suffix(4);
    if (EqualNoCase(driver, kPdfDriver)) return DriverKind::Pdf;
    if (EqualNoCase(driver, kCupsDriver)) return DriverKind::Cups;
    return std::nullopt;
}

void RegisterPrinterDrivers() {
    RegisterBuiltinModule(DriverModule<DriverKind::Pdf>(kPdfDriver));
    RegisterBuiltinModule(DriverModule<DriverKind::Cups>(kCupsDriver));
}

void SetSettingsPrompt(SettingsPrompt prompt) {
    Prompt() = std::move(prompt);
}

} // namespace w16::printer
