/*
 * Supplies printing with its two links to the user, the settings dialog and the failure message
 * box, and installs both before printing starts, so that no job can find them unset.
 */
#include "platform/user/printing/printer_ui.h"

#include "platform/gdi/printer/print_job.h"
#include "platform/gdi/printer/printer_drivers.h"
#include "platform/gdi/printer/printing.h"
#include "platform/user/printing/driver_setup.h"
#include "user.h"

namespace w16 {

void printui::ShowDeliveryFailure(const std::string& message) {
    MessageBox(GetActiveWindow(), message.c_str(), "Error", MB_OK | MB_ICONSTOP);
}

void StartPrinterUi() {
    printer::SetSettingsPrompt(printui::RunDriverSetup);
    printer::SetDeliveryFailureNotice(printui::ShowDeliveryFailure);
    StartPrinting();
}

} // namespace w16
