// The settings file served by the kernel's profile calls on one path.
//
// Implements: PrivateProfile (GetPrivateProfileInt, GetPrivateProfileString,
// WritePrivateProfileString, HoldProfile and the flush).
// Leaves out: nothing of ProfileStore.
#pragma once

#include "settings/profile_store.h"

class PrivateProfile : public ProfileStore {
  public:
    // An empty path (no settings folder could be named) reads defaults and writes nothing.
    explicit PrivateProfile(LPCSTR path) : path_(path) {}

    int16_t GetInt(LPCSTR section, LPCSTR key, int16_t defaultValue) const override;
    void GetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                   ProfileText& value) const override;
    void WriteString(LPCSTR section, LPCSTR key, LPCSTR value) override;

    // Between the two, reads see one copy of the file, and the writes reach it as one
    // replacement at Flush, so that a kill or another copy's write never leaves part of them
    // and another copy's write never shows in the middle of a reading.
    void Hold();
    void Flush();

  private:
    LPCSTR path_;
};
