// Printing as USER completes it: the drivers' settings dialog behind ExtDeviceMode's
// DM_PROMPT and DeviceMode, and a message box for a document that could not be delivered.
//
// Implements: StartPrinterUi, which the layer's start-up calls once.
// Leaves out: everything of printing itself (platform/gdi/printer/printing.h).
#pragma once

#include <string>

namespace w16 {

// Installs the settings dialog and the failure notice, then starts printing
// (StartPrinting). The hooks hold no state, so there is nothing to reset.
void StartPrinterUi();

namespace printui {

// The message box of a document that could not be written or sent: "Error", stop icon,
// over the active window.
void ShowDeliveryFailure(const std::string& message);

} // namespace printui
} // namespace w16
