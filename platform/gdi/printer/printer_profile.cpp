#include "platform/gdi/printer/printer_profile.h"

#include "kernel.h"
#include "platform/gdi/printer/printer_drivers.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <string>

namespace w16::printer {
namespace {

constexpr int16_t kKeyListBytes = 0x7FFF;

std::string Read(const char* section, const char* key) {
    char value[256] = {};
    GetProfileString(section, key, "", value, sizeof value);
    return value;
}

std::vector<std::string> DeviceKeys() {
    std::string list(kKeyListBytes, '\0');
    int16_t length = GetProfileString("devices", nullptr, "", list.data(), kKeyListBytes);
    std::vector<std::string> keys;
    for (size_t at = 0; at < static_cast<size_t>(length);) {
        std::string key(list.c_str() + at);
        if (key.empty()) break;
        at += key.size() + 1;
        keys.push_back(std::move(key));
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

bool IsCupsEntry(const std::string& value) {
    return DriverNamed(Field(value, 0)) == DriverKind::Cups;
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

void UpdateProfilePrinters(const std::optional<std::vector<CupsQueue>>& queues) {
    std::vector<CupsQueue> usable;
    if (queues)
        for (const CupsQueue& queue : *queues)
            if (IsUsableQueueName(queue.name)) usable.push_back(queue);
    auto isQueue = [&](const std::string& key) {
        return std::any_of(usable.begin(), usable.end(),
                           [&](const CupsQueue& q) { return EqualNoCase(q.name, key); });
    };

    std::vector<std::string> keys = DeviceKeys();
    for (const std::string& key : keys)
        if (IsCupsEntry(Read("devices", key.c_str())) && !isQueue(key))
            WriteProfileString("devices", key.c_str(), nullptr);
    auto hasKey = [&](const std::string& name) {
        return std::any_of(keys.begin(), keys.end(),
                           [&](const std::string& key) { return EqualNoCase(key, name); });
    };
    const std::string cupsValue = std::string(kCupsDriver) + "," + kCupsPort;
    for (const CupsQueue& queue : usable)
        if (!hasKey(queue.name))
            WriteProfileString("devices", queue.name.c_str(), cupsValue.c_str());
    if (!hasKey(kPdfDevice))
        WriteProfileString("devices", kPdfDevice,
                           (std::string(kPdfDriver) + "," + kPdfPort).c_str());

    std::string current = Read("windows", "device");
    std::string wanted;
    auto cupsDefault = std::find_if(usable.begin(), usable.end(), [](const CupsQueue& q) {
        return q.isDefault && IsCupsEntry(Read("devices", q.name.c_str()));
    });
    std::string currentDevice = Field(current, 0);
    std::string installed = currentDevice.empty() ? "" : Read("devices", currentDevice.c_str());
    if (cupsDefault != usable.end())
        wanted = DefaultLine(cupsDefault->name);
    else if (!installed.empty() && EqualNoCase(Field(installed, 0), Field(current, 1)))
        wanted = current;
    else
        wanted = DefaultLine(kPdfDevice);
    if (wanted != current) WriteProfileString("windows", "device", wanted.c_str());
}

} // namespace w16::printer
