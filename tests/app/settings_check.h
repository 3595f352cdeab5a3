// Whether a settings file is one the program wrote whole: every key it writes at exit is
// there in the form it writes. Only SaveInformation is needed when it is 0, since the
// exit then writes nothing else; the main birthday is written only with the user's consent.
#pragma once

#include <regex>
#include <sstream>
#include <string>

namespace apptest {

// Returns an empty string for a sound file, otherwise the first problem found followed by the
// whole text, ready to be printed as a test message.
inline std::string SettingsFault(const std::string& text) {
    // form is a regular expression that the whole value has to match. always marks a key that must
    // be present when SaveInformation is 1; a key without it is checked just when it appears.
    struct Key {
        const char* section;
        const char* name;
        const char* form;
        bool always;
    };
    // The forms test the shape and not the range: a month of 13 passes. A user is seven hex
    // digits, year, month and day: 7C6050A is 1990 (7C6), 5, 10 (0A). The list holds up to ten of
    // them or is empty.
    static const Key kKeys[] = {
        {"Biorhythm", "SaveInformation", "[01]", true},
        {"Biorhythm", "State", "[0-2]", false},
        {"Biorhythm", "SuperUserBirthday", "\\d{4},\\d{2},\\d{2}", false},
        {"Biorhythm", "PartnerBirthday", "\\d{4},\\d{2},\\d{2}", true},
        {"Biorhythm", "DisplayDate", "\\d+", true},
        {"Biorhythm", "Position", "-?\\d+,-?\\d+,-?\\d+,-?\\d+", true},
        {"Biorhythm", "IncreaseDays", "-?\\d+,-?\\d+", true},
        {"Biorhythm", "UseHangul", "-?\\d+,-?\\d+", true},
        {"Biorhythm", "ShowPartner", "-?\\d+", true},
        {"Biorhythm", "Users", "([0-9A-F]{7}(,[0-9A-F]{7}){0,9})?", true},
        {"Color", "BioColors", "[0-9A-F]{6},[0-9A-F]{6},[0-9A-F]{6}", true},
        {"Color", "BiobkColor", "\\d+", true},
        {"Color", "BioFrameColor", "\\d+", true},
        {"Color", "BioStateColor", "\\d+", true},
        {"Color", "PartnerMode", "\\d+", true},
        {"Color", "PartnerColor", "\\d+", true},
        {"Printer", "UsedFont1", "\\S(.*\\S)?", true},
        {"Printer", "UsedFont2", "\\S(.*\\S)?", true},
        {"Printer", "UsedFont3", "\\S(.*\\S)?", true},
        {"Printer", "BoxSize", "-?\\d+,-?\\d+", true},
        {"Printer", "LineWidth", "-?\\d+", true},
        {"Printer", "ShowDanger", "-?\\d+", true},
        {"Printer", "PLineStyle", "-?\\d+,-?\\d+", true},
    };
    // Finds the first line that begins with the key and "=" inside the section. Including the "="
    // keeps a key from matching a longer name that starts the same way.
    auto valueOf = [&](const std::string& section, const std::string& key, std::string& value) {
        std::istringstream lines(text);
        std::string line, current;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.front() == '[') {
                current = line.substr(1, line.find(']') - 1);
            } else if (current == section && line.rfind(key + "=", 0) == 0) {
                value = line.substr(key.size() + 1);
                return true;
            }
        }
        return false;
    };
    std::string saved;
    if (!valueOf("Biorhythm", "SaveInformation", saved)) return "no SaveInformation in:\n" + text;
    // SaveInformation stands first in the table, so a value other than 0 or 1 is reported before
    // the missing keys are judged by it.
    for (const Key& key : kKeys) {
        std::string value;
        if (!valueOf(key.section, key.name, value)) {
            if (key.always && saved == "1") return std::string("no ") + key.name + " in:\n" + text;
            continue;
        }
        if (!std::regex_match(value, std::regex(key.form)))
            return std::string(key.name) + "=" + value + " in:\n" + text;
    }
    return "";
}

} // namespace apptest
