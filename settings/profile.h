// Reading the settings file at start and writing it at exit, through the kernel's profile
// calls on BIOINFO.INI in the Windows directory.
//
// Implements: READPROFILE, READPRINTERINFO, WRITEPROFILE, SAVEDETAILSET.
// Leaves out: the key and value forms (settings_file.h, value_forms.h).
#pragma once

#include <cstdint>

// Builds WinDir and fills the program-wide settings globals, the partner record and the
// birthday list; sets State to a show command, NewFlag and OldBirthday.
void READPROFILE();
// Fills the printer layout (printer_layout.h). Returns 1.
int16_t READPRINTERINFO();
// SaveInformation always; the rest when ChangeFlag is set, the main birthday only when
// ChangeBirthday is set too.
void WRITEPROFILE();
// The seven detail layout values, at once.
void SAVEDETAILSET();
