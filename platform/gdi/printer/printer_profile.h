// WIN.INI's printers: [devices] holds one key per printer (driver, port) and [windows]
// device the default one (device, driver, port). At start they follow the CUPS queues:
// the PDF printer is always there, CUPS queues come and go, the CUPS default queue is the
// default printer (else the current default while it is installed, else the PDF printer).
// Entries of other drivers, comments and driver sections are left as they are.
#pragma once

#include "platform/gdi/printer/cups_client.h"

#include <optional>
#include <vector>

namespace w16::printer {

// queues: as ListCupsQueues gives them, nullopt when no server answered.
void UpdateProfilePrinters(const std::optional<std::vector<CupsQueue>>& queues);

// A CUPS queue that a Win16 program can name: a device name fits in 31 characters and
// may not hold the separators of profile lines.
bool IsUsableQueueName(const std::string& name);

} // namespace w16::printer
