/*
 * Lets the user pick a printer and change its driver settings. SETPRINTERBOX fills the list with
 * "device on port" rows from the [devices] section, and PRSETUPPARSELCB takes the selected row
 * apart again and finds the driver file. OK stores the names for the print job together with a
 * settings record from the driver in hmemDM. Setup works on local names and opens the driver's own
 * dialog, reusing that record if it belongs to the same device.
 */
#include "print/printer_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "print/print_job.h"
#include "state/proc_cast.h"
#include "win16.h"

// The driver's settings record for the chosen printer, or 0. This code owns it, and cbDM is its
// size in bytes, 0 when there is none.
HGLOBAL hmemDM;
int16_t cbDM;
// Size from the latest query that PRSETUPGETDEFPRINTER made for a caller passing size 0;
// TakeSelection copies it to cbDM.
int16_t cbDMTemp;

namespace {

constexpr int ID_PRINTERS = 5021;
constexpr int ID_SETUP = 10005;
constexpr int LINE_SIZE = 80;
constexpr int ORDINAL_EXT_DEVICE_MODE = 90;
constexpr int ORDINAL_DEVICE_MODE = 13;
// The largest profile read the API allows.
constexpr int16_t KEY_LIST_LIMIT = 0x7FFF;

template <size_t N> void CopyName(char (&to)[N], const std::string& from) {
    std::snprintf(to, N, "%s", from.c_str());
}

std::string Profile(LPCSTR section, LPCSTR key) {
    char value[LINE_SIZE] = {};
    GetProfileString(section, key, "", value, sizeof value);
    return value;
}

// Every key of [devices], however many: the list is read again into more room until it fits.
std::vector<std::string> DeviceNames() {
    std::string list;
    // Sizes run 512, 1024 and so on up to 16384, then 32767 instead of 32768, which would not fit
    // an int16_t. The unary plus makes the limit an int, so both arguments of std::min have one
    // type.
    for (int16_t size = 512;; size = static_cast<int16_t>(std::min(size * 2, +KEY_LIST_LIMIT))) {
        list.assign(static_cast<size_t>(size), '\0');
        const int16_t length = GetProfileString("devices", nullptr, "", list.data(), size);
        // For a list of keys a result of size - 2 means it was cut short, so anything less proves
        // that all of it fitted.
        if (length < size - 2 || size == KEY_LIST_LIMIT) {
            list.resize(static_cast<size_t>(length));
            break;
        }
    }
    std::vector<std::string> names;
    for (size_t start = 0; start < list.size();) {
        const size_t end = list.find('\0', start);
        names.push_back(list.substr(start, end - start));
        // The last name may end with the list instead of a zero byte.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

void ShowAccessFailure(HWND dialog) {
    MessageBox(dialog, "Can't  Access to Printer Driver", "Error", MB_ICONEXCLAMATION | MB_OK);
}

void TakeSelection(HWND dialog) {
    // The three names are written only when the result is 1, so a failure here keeps the printer
    // chosen earlier.
    if (PRSETUPPARSELCB(dialog, achPrinter, achPort, achDriver) != 1) {
        ShowAccessFailure(dialog);
        return;
    }
    if (hmemDM) GlobalFree(hmemDM);
    hmemDM = PRSETUPGETDEFPRINTER(achPrinter, achPort, achDriver, 0);
    // cbDMTemp belongs to this record only if one was returned; a driver without ExtDeviceMode
    // leaves none, and the printer is still accepted.
    cbDM = hmemDM ? cbDMTemp : 0;
    EndDialog(dialog, 1);
}

// 0 when the driver cannot be loaded.
HMODULE LoadDriver(LPCSTR driverFile) {
    HMODULE driver = LoadLibrary(driverFile);
    // LoadLibrary reports failure as a number below 32, not just as 0, so such values must not be
    // used or freed as a module.
    return driver < 32 ? HMODULE{} : driver;
}

// The settings dialog through ExtDeviceMode, starting from the stored copy when it is this
// device's; a confirmed dialog's result becomes the stored copy. False when the driver gives
// no size or memory is short.
bool RunExtDeviceMode(HWND dialog, HMODULE driver, LPFNDEVMODE extDeviceMode, LPSTR device,
                      LPSTR port, LPCSTR driverFile) {
    // With mode 0 the driver shows nothing and returns the bytes its record needs, which may
    // exceed sizeof(DEVMODE).
    const int16_t size = extDeviceMode(0, driver, nullptr, device, port, nullptr, nullptr, 0);
    if (size <= 0) return false;
    bool stored = false;
    if (hmemDM && size == cbDM) {
        const auto* record = static_cast<const DEVMODE*>(GlobalLock(hmemDM));
        // Equal size alone does not prove that the record is this device's, so the name inside it
        // is compared too, ignoring case.
        stored = record && lstrcmpi(record->dmDeviceName, device) == 0;
        GlobalUnlock(hmemDM);
    }
    // Passing the known size leaves cbDMTemp alone. fresh is temporary and freed below, whereas
    // input may be hmemDM itself and so is only unlocked.
    HGLOBAL fresh = stored ? HGLOBAL{} : PRSETUPGETDEFPRINTER(device, port, driverFile, size);
    HGLOBAL output = GlobalAlloc(GHND, static_cast<DWORD>(size));
    HGLOBAL input = stored ? hmemDM : fresh;
    auto* in = input ? static_cast<DEVMODE*>(GlobalLock(input)) : nullptr;
    auto* out = output ? static_cast<DEVMODE*>(GlobalLock(output)) : nullptr;
    const bool ready = in && out;
    if (ready) {
        // DM_MODIFY starts from in, DM_PROMPT shows the dialog, DM_COPY fills out, and DM_UPDATE
        // lets the driver write the choice to WIN.INI.
        const int16_t result =
            extDeviceMode(dialog, driver, out, device, port, in, const_cast<LPSTR>("WIN.INI"),
                          DM_UPDATE | DM_COPY | DM_PROMPT | DM_MODIFY);
        // The next Setup starts from what was just confirmed.
        if (stored && result == IDOK) std::memcpy(in, out, static_cast<size_t>(size));
    }
    if (in) GlobalUnlock(input);
    if (out) GlobalUnlock(output);
    if (fresh) GlobalFree(fresh);
    if (output) GlobalFree(output);
    // True says that the dialog could be run, not that it was confirmed, so Cancel in the driver's
    // dialog brings up no error.
    return ready;
}

} // namespace

BOOL PRINTSETUPDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: SETPRINTERBOX(dialog); return TRUE;
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: TakeSelection(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case ID_SETUP:
            // Only -1 needs a message here; for 0 PRSETUPCALLDRIVER has already shown its own.
            if (PRSETUPCALLDRIVER(dialog) == -1) ShowAccessFailure(dialog);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

int16_t SETPRINTERBOX(HWND dialog) {
    for (const std::string& device : DeviceNames()) {
        // A key "Laser" with the value "LASER,LPT1:,LPT2:" yields two rows, "Laser on LPT1:" and
        // "Laser on LPT2:". Cutting the value to what the prefix leaves of LINE_SIZE keeps a row
        // below 80 characters, since the driver part and its comma drop out. PRSETUPPARSELCB
        // relies on this when it reads a row into a buffer of that size.
        const std::string prefix = device + " on ";
        const std::string value =
            Profile("devices", device.c_str())
                .substr(0, LINE_SIZE - std::min<size_t>(prefix.size(), LINE_SIZE));
        const size_t driverEnd = value.find(',');
        if (driverEnd == std::string::npos) continue;
        for (size_t start = driverEnd + 1; start <= value.size();) {
            // After the last port find gives npos, which std::min turns into the end of the value;
            // start then passes the end and the loop stops. Empty ports between commas are
            // skipped.
            const size_t end = std::min(value.find(',', start), value.size());
            const std::string entry = prefix + value.substr(start, end - start);
            if (end > start)
                SendDlgItemMessage(dialog, ID_PRINTERS, CB_ADDSTRING, 0,
                                   static_cast<LPARAM>(PtrToFar(entry.c_str())));
            start = end + 1;
        }
    }
    // The stored names are joined in the device,driver,port form of WIN.INI with the driver left
    // empty, so one parser serves both: "Laser,,LPT1:" becomes "Laser on LPT1:".
    const std::string current =
        achPrinter[0] ? std::string(achPrinter) + ",," + achPort : Profile("windows", "device");
    const size_t first = current.find(',');
    // npos + 1 would wrap to 0 and search from the start, hence the test.
    const size_t second = first == std::string::npos ? first : current.find(',', first + 1);
    const std::string wanted = current.substr(0, first) + " on " +
                               (second == std::string::npos ? "" : current.substr(second + 1));
    const LRESULT found =
        SendDlgItemMessage(dialog, ID_PRINTERS, CB_FINDSTRING, static_cast<WPARAM>(-1),
                           static_cast<LPARAM>(PtrToFar(wanted.c_str())));
    if (found >= 0)
        SendDlgItemMessage(dialog, ID_PRINTERS, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    return 1;
}

int16_t PRSETUPPARSELCB(HWND dialog, char (&device)[32], char (&port)[20], char (&driverFile)[80]) {
    const LRESULT selected = SendDlgItemMessage(dialog, ID_PRINTERS, CB_GETCURSEL, 0, 0);
    // Results are 1 for success, 0 for no usable selection and -1 for a driver file that cannot be
    // found.
    if (selected < 0) return 0;
    char line[LINE_SIZE] = {};
    SendDlgItemMessage(dialog, ID_PRINTERS, CB_GETLBTEXT, static_cast<WPARAM>(selected),
                       static_cast<LPARAM>(PtrToFar(line)));
    const std::string entry = line;
    // Searching from the end allows blanks in the device name. In "Laser on LPT1:" the last blank
    // is at 8, " on " starts at 5, and the name is the first 5 characters. The test for blank < 3
    // keeps blank - 3 from wrapping.
    const size_t blank = entry.rfind(' ');
    if (blank == std::string::npos || blank < 3 || entry.compare(blank - 3, 4, " on ") != 0)
        return 0;
    const std::string name = entry.substr(0, blank - 3);
    // The row does not carry the driver, so it is looked up again under the device name.
    const std::string value = Profile("devices", name.c_str());
    if (value.empty()) return 0;
    std::string driver = value.substr(0, value.find(','));
    if (driver.find('.', 1) == std::string::npos) driver += ".DRV";
    OFSTRUCT found{};
    // OF_EXIST only tests for the file and closes it again, so no handle is left to release.
    if (OpenFile(driver.c_str(), &found, OF_EXIST) == HFILE_ERROR) return -1;
    CopyName(driverFile, driver);
    CopyName(device, name);
    CopyName(port, entry.substr(blank + 1));
    return 1;
}

HGLOBAL PRSETUPGETDEFPRINTER(LPCSTR device, LPCSTR port, LPCSTR driverFile, int16_t size) {
    HMODULE driver = LoadDriver(driverFile);
    if (!driver) return 0;
    auto extDeviceMode = CastProc<LPFNDEVMODE>(GetProcAddress(driver, "ExtDeviceMode"));
    LPSTR deviceName = const_cast<LPSTR>(device), portName = const_cast<LPSTR>(port);
    // Size 0 asks the driver for the size and records it for TakeSelection; other callers pass the
    // size they already have.
    if (extDeviceMode && size == 0) {
        size = extDeviceMode(0, driver, nullptr, deviceName, portName, nullptr, nullptr, 0);
        cbDMTemp = size;
    }
    HGLOBAL copy = extDeviceMode && size > 0 ? GlobalAlloc(GHND, static_cast<DWORD>(size)) : 0;
    if (auto* record = copy ? static_cast<DEVMODE*>(GlobalLock(copy)) : nullptr) {
        // DM_COPY without DM_PROMPT fills the record with the driver's current settings and shows
        // no dialog. The caller owns the returned handle and must free it.
        extDeviceMode(0, driver, record, deviceName, portName, nullptr,
                      const_cast<LPSTR>("WIN.INI"), DM_COPY);
        GlobalUnlock(copy);
    } else if (copy) {
        GlobalFree(copy);
        copy = 0;
    }
    // Only after the last call through extDeviceMode, whose code may leave memory with the driver.
    FreeLibrary(driver);
    return copy;
}

int16_t PRSETUPCALLDRIVER(HWND dialog) {
    HCURSOR before = SetCursor(LoadCursor(0, IDC_WAIT));
    // Local names, so Setup followed by Cancel leaves achPrinter, achPort and achDriver as they
    // were.
    char device[32], port[20], driverFile[80];
    if (PRSETUPPARSELCB(dialog, device, port, driverFile) != 1) {
        SetCursor(before);
        return -1;
    }
    bool done = false;
    if (HMODULE driver = LoadDriver(driverFile)) {
        // ExtDeviceMode is tried first; a driver without it gets the older DeviceMode call, which
        // returns no result and therefore counts as done.
        if (auto extDeviceMode = CastProc<LPFNDEVMODE>(
                GetProcAddress(driver, MAKEINTRESOURCE(ORDINAL_EXT_DEVICE_MODE)))) {
            done = RunExtDeviceMode(dialog, driver, extDeviceMode, device, port, driverFile);
        } else if (auto deviceMode = CastProc<LPFNDEVICEMODE>(
                       GetProcAddress(driver, MAKEINTRESOURCE(ORDINAL_DEVICE_MODE)))) {
            deviceMode(dialog, driver, device, port);
            done = true;
        }
        FreeLibrary(driver);
    }
    SetCursor(before);
    if (done) return 1;
    MessageBox(dialog, "Can't Printer Setup !", "Error", MB_ICONHAND | MB_OK);
    return 0;
}

void ResetPrinterSetup() {
    // The record is freed before the handle is cleared, so a repeated reset finds 0 and frees
    // nothing twice.
    if (hmemDM) GlobalFree(hmemDM);
    hmemDM = 0;
    cbDM = cbDMTemp = 0;
}
