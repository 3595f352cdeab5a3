#include "platform/gdi/printer/printer_profile.h"

#include "kernel.h"
#include "platform/gdi/printer/printer_drivers.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <string>

namespace w16::printer {
namespace {

constexpr int16_t kKeyListBytes = 0x7FFF;
constexpr char kWinIni[] = "WIN.INI";

std::string Read(const char* section, const char* key) {
    char value[256] = {};
    GetProfileString(section, key, "", value, sizeof value);
    return value;
}

// The names as the profile calls compare them, blanks around them dropped. A name that
// starts with a NUL lists as an empty one, which must not end the list.
std::vector<std::string> DeviceKeys() {
    std::string list(kKeyListBytes, '\0');
    int16_t length = GetProfileString("devices", nullptr, "", list.data(), kKeyListBytes);
    std::vector<std::string> keys;
    for (size_t at = 0; at < static_cast<size_t>(length);) {
        std::string key(list.c_str() + at);
        at += key.size() + 1;
        key.erase(key.find_last_not_of(" \t\r\v\f") + 1);
        key.erase(0, key.find_first_not_of(" \t\r\v\f"));
        if (!key.empty()) keys.push_back(std::move(key));
    }
    return keys;
}

std::string Field(const std::string& value, int index) {
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = value.find(',', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    return value.substr(start, value.find(',', start) - start);
}

// A [devices] value a printer can be made from: a driver and at least one port.
bool IsComplete(const std::string& value) { return !Field(value, 0).empty() && !Field(value, 1).empty(); }

// The entry of a built-in driver's device: that driver, its own port first.
bool IsEntryOf(const char* driver, const char* port, const std::string& value) {
    return EqualNoCase(Field(value, 0), driver) && EqualNoCase(Field(value, 1), port);
}

bool IsCupsEntry(const std::string& value) {
    return DriverNamed(Field(value, 0)) == DriverKind::Cups;
}

// A [windows] device line that names an installed device with its driver and one of its
// ports, and nothing else.
bool NamesInstalledDevice(const std::string& line) {
    const std::string device = Field(line, 0);
    if (device.empty() || std::count(line.begin(), line.end(), ',') != 2) return false;
    const std::string entry = Read("devices", device.c_str());
    if (!IsComplete(entry) || !EqualNoCase(Field(line, 1), Field(entry, 0))) return false;
    for (int port = 1; !Field(entry, port).empty(); ++port)
        if (EqualNoCase(Field(entry, port), Field(line, 2))) return true;
    return false;
}

// The [windows] device line of a device: device, driver, its first port.
std::string DefaultLine(const std::string& device) {
    std::string value = Read("devices", device.c_str());
    return device + "," + Field(value, 0) + "," + Field(value, 1);
}

} // namespace

bool IsUsableQueueName(const std::string& name) {
    return !name.empty() && name.size() <= 31 && name.find_first_of(",=;[]") == std::string::npos;
}

// The update reads what it writes, so its writes are held and reach the file as one change,
// and only when something changed.
void UpdateProfilePrinters(const std::optional<std::vector<CupsQueue>>& queues) {
    HoldProfile(kWinIni);
    std::vector<CupsQueue> usable;
    if (queues)
        for (const CupsQueue& queue : *queues)
            if (IsUsableQueueName(queue.name)) usable.push_back(queue);
    auto isQueue = [&](const std::string& key) {
        return std::any_of(usable.begin(), usable.end(),
                           [&](const CupsQueue& q) { return EqualNoCase(q.name, key); });
    };

    for (const std::string& key : DeviceKeys())
        if (IsCupsEntry(Read("devices", key.c_str())) && !isQueue(key))
            WriteProfileString("devices", key.c_str(), nullptr);
    // A queue's entry is made, or mended when its port is lost; one of another driver stays.
    const std::string cupsValue = std::string(kCupsDriver) + "," + kCupsPort;
    for (const CupsQueue& queue : usable) {
        const std::string entry = Read("devices", queue.name.c_str());
        if (entry.empty() || (IsCupsEntry(entry) && !IsEntryOf(kCupsDriver, kCupsPort, entry)))
            WriteProfileString("devices", queue.name.c_str(), cupsValue.c_str());
    }
    if (!IsEntryOf(kPdfDriver, kPdfPort, Read("devices", kPdfDevice)))
        WriteProfileString("devices", kPdfDevice, (std::string(kPdfDriver) + "," + kPdfPort).c_str());

    const std::string current = Read("windows", "device");
    auto cupsDefault = std::find_if(usable.begin(), usable.end(), [](const CupsQueue& q) {
        return q.isDefault && IsEntryOf(kCupsDriver, kCupsPort, Read("devices", q.name.c_str()));
    });
    std::string wanted;
    if (cupsDefault != usable.end())
        wanted = DefaultLine(cupsDefault->name);
    else if (NamesInstalledDevice(current))
        wanted = current;
    else
        wanted = DefaultLine(kPdfDevice);
    if (wanted != current) WriteProfileString("windows", "device", wanted.c_str());
    WriteProfileString(nullptr, nullptr, nullptr);
}

} // namespace w16::printer
