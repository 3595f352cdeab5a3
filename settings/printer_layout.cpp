/*
 * Defines the single layout record that the header's reference names alias, so resetting assigns
 * it in place.
 */
#include "settings/printer_layout.h"

PrinterSection PrinterLayout{};

void ResetSettingsState() { PrinterLayout = {}; }
