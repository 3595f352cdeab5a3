// The settings file as the readers and writers see it: the three profile calls they make.
//
// Implements: ProfileStore. PrivateProfile (private_profile.h) serves it from the file;
// tests keep it in memory.
// Leaves out: sections and keys as a whole (deleting, listing).
#pragma once

#include <cstdint>

#include "settings/value_forms.h"
#include "wintypes.h"

class ProfileStore {
  public:
    virtual ~ProfileStore() = default;
    // The key's integer value, or defaultValue when the key is missing.
    virtual int16_t GetInt(LPCSTR section, LPCSTR key, int16_t defaultValue) const = 0;
    // The key's text, or defaultValue when it is missing, cut to PROFILE_VALUE_SIZE - 1.
    virtual void GetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                           ProfileText& value) const = 0;
    // Creates the section and the key as needed and replaces the value.
    virtual void WriteString(LPCSTR section, LPCSTR key, LPCSTR value) = 0;
};
