// A settings file kept in memory, recording the order of its writes.
#pragma once

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/profile_store.h"

class MemoryProfile : public ProfileStore {
  public:
    using Key = std::pair<std::string, std::string>;

    void Set(const std::string& section, const std::string& key, const std::string& value) {
        values[{section, key}] = value;
    }
    const std::string* Find(const std::string& section, const std::string& key) const {
        auto found = values.find({section, key});
        return found == values.end() ? nullptr : &found->second;
    }

    int16_t GetInt(LPCSTR section, LPCSTR key, int16_t defaultValue) const override {
        const std::string* value = Find(section, key);
        return value ? static_cast<int16_t>(std::strtol(value->c_str(), nullptr, 10))
                     : defaultValue;
    }
    void GetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                   ProfileText& text) const override {
        const std::string* value = Find(section, key);
        std::strncpy(text, value ? value->c_str() : defaultValue, PROFILE_VALUE_SIZE - 1);
        text[PROFILE_VALUE_SIZE - 1] = '\0';
    }
    void WriteString(LPCSTR section, LPCSTR key, LPCSTR value) override {
        Set(section, key, value);
        writes.push_back({section, key});
    }

    std::map<Key, std::string> values;
    std::vector<Key> writes;
};
