// Control ids of the printer drivers' settings dialog, shared by its template and its
// dialog procedure.
#pragma once

#define IDC_SETUP_PAPER 100
#define IDC_SETUP_RESOLUTION 101
#define IDC_SETUP_PORTRAIT 102
#define IDC_SETUP_LANDSCAPE 103
#define IDC_SETUP_FOLDER_LABEL 104
#define IDC_SETUP_FOLDER 105
