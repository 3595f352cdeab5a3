// Ids of the program's resources, shared by biorhythm.rc and the program's code.
// Plain #defines, so the resource compiler can read this file too.
#pragma once

// Menu commands of the frame window ("BiorhythmMenu", "BIOKEYACCELERATOR").
#define IDM_NEW 101
#define IDM_BIRTHDAY 102
#define IDM_PRINT 103
#define IDM_PRINTERSETUP 104
#define IDM_EXIT 105
#define IDM_PARTNER 202
#define IDM_INFORMATION 203
#define IDM_COLOR 301
#define IDM_SETTING 302
#define IDM_CASCADE 401
#define IDM_TILE 402
#define IDM_ARRANGE 403
#define IDM_CLOSEALL 404
#define IDM_TOOL 405
#define IDM_CONTENTS 501
#define IDM_ABOUT 502
#define IDM_VIEWBODY 2011
#define IDM_VIEWFEELING 2012
#define IDM_VIEWINTELLECT 2013
#define IDM_VIEWALL 2014

// Controls without an id.
#define IDC_STATIC (-1)

// The date boxes and their spin, shared by the date and partner dialogs.
#define IDC_YEAR 30000
#define IDC_MONTH 30001
#define IDC_DAY 30002
#define IDC_SPIN 1000

// The combo box of stored birthdays (Birthday and Tools dialogs).
#define IDC_BIRTHLIST 2002
