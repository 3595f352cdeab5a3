/*
 * Forwards settings reads and writes to the kernel's profile calls on one path, between a hold
 * taken at construction and a flush at destruction.
 */
#include "settings/private_profile.h"

#include <cstdio>

#include "kernel.h"

int16_t PrivateProfile::GetInt(LPCSTR section, LPCSTR key, int16_t defaultValue) const {
    if (path_[0] == '\0') return defaultValue;
    return static_cast<int16_t>(GetPrivateProfileInt(section, key, defaultValue, path_));
}

void PrivateProfile::GetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                               ProfileText& value) const {
    if (path_[0] == '\0') {
        std::snprintf(value, sizeof value, "%s", defaultValue);
        return;
    }
    GetPrivateProfileString(section, key, defaultValue, value, sizeof value, path_);
}

void PrivateProfile::WriteString(LPCSTR section, LPCSTR key, LPCSTR value) {
    if (path_[0] != '\0') WritePrivateProfileString(section, key, value, path_);
}

// Keeps only the pointer, so the path's buffer must outlive the object and stay unchanged until
// the destructor has run.
PrivateProfile::PrivateProfile(LPCSTR path) : path_(path) {
    if (path_[0] != '\0') w16::HoldProfile(path_);
}

PrivateProfile::~PrivateProfile() {
    // With section, key and value all null the call names no entry and asks the kernel to flush.
    if (path_[0] != '\0') WritePrivateProfileString(nullptr, nullptr, nullptr, path_);
}
