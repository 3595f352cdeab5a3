// What every printer-list update must leave in WIN.INI, whatever the file held before: a
// whole PDF printer entry, and a default device that is installed with its driver and port.
#pragma once

#include "kernel.h"
#include "platform/kernel/text.h"

#include <string>

namespace w16::printer {

inline std::string WinIniField(const std::string& value, int index) {
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = value.find(',', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    return value.substr(start, value.find(',', start) - start);
}

// Empty when the file is sound, else what is wrong with it.
inline std::string WinIniFault() {
    char value[256] = {};
    GetProfileString("devices", "PDF Printer", "", value, sizeof value);
    const std::string pdf = value;
    if (!EqualNoCase(WinIniField(pdf, 0), "PDF") || WinIniField(pdf, 1).empty())
        return "PDF Printer=" + pdf;
    GetProfileString("windows", "device", "", value, sizeof value);
    const std::string device = value;
    const std::string name = WinIniField(device, 0);
    if (name.empty()) return "device=" + device;
    GetProfileString("devices", name.c_str(), "", value, sizeof value);
    const std::string entry = value;
    if (!EqualNoCase(WinIniField(entry, 0), WinIniField(device, 1)))
        return "device=" + device + " but " + name + "=" + entry;
    for (int port = 1; !WinIniField(entry, port).empty(); ++port)
        if (EqualNoCase(WinIniField(entry, port), WinIniField(device, 2)) &&
            WinIniField(device, 3).empty())
            return "";
    return "device=" + device + " but " + name + "=" + entry;
}

} // namespace w16::printer
