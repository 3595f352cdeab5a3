// The settings file served by the kernel's profile calls on one path, held for the life of
// the object: its reads see one copy of the file, and its writes reach the file as one
// replacement when it goes, so that a kill or another copy's write never leaves part of
// them and another copy's write never shows in the middle of a reading.
//
// Implements: PrivateProfile (GetPrivateProfileInt, GetPrivateProfileString,
// WritePrivateProfileString, HoldProfile and the flush).
// Leaves out: nothing of ProfileStore.
#pragma once

#include "settings/profile_store.h"

class PrivateProfile : public ProfileStore {
  public:
    // An empty path (no settings folder could be named) reads defaults and writes nothing.
    explicit PrivateProfile(LPCSTR path);
    ~PrivateProfile() override;
    PrivateProfile(const PrivateProfile&) = delete;
    PrivateProfile& operator=(const PrivateProfile&) = delete;

    int16_t GetInt(LPCSTR section, LPCSTR key, int16_t defaultValue) const override;
    void GetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                   ProfileText& value) const override;
    void WriteString(LPCSTR section, LPCSTR key, LPCSTR value) override;

  private:
    LPCSTR path_;
};
