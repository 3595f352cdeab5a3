// The printer drivers' settings dialog: paper, resolution and orientation of a device
// and, for the PDF printer, the folder its documents go to. The template is the system
// resource "DriverSetup".
#pragma once

#include "platform/gdi/printer/driver_settings.h"

#include <optional>
#include <string>

namespace w16::printui {

// Runs the dialog modally over owner, starting from settings; true on OK, with settings
// changed to the choice. Cancel, Esc and the close box change nothing.
bool RunDriverSetup(HWND owner, const char* device, printer::DriverKind kind,
                    printer::DriverSettings& settings);

// Why a folder as typed in the dialog cannot take the PDF printer's documents; nothing
// when it can. Empty text stands for the documents folder and is always fine.
std::optional<std::string> FolderProblem(const std::string& typed);

} // namespace w16::printui
