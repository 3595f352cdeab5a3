// Printing in the layer: the PDF printer and the CUPS queues behind CreateDC, Escape and the
// drivers PDF.DRV and CUPS.DRV.
//
// Implements: CreateDC("PDF" | "CUPS", device, port, DEVMODE), GetDeviceCaps and the drawing
// calls on printer DCs (printer_device.h), Escape (print.h), the drivers' ExtDeviceMode and
// DeviceMode (printer_drivers.h), WIN.INI's [devices] and [windows] device.
// Leaves out: the drivers' settings dialog, which USER installs with SetSettingsPrompt, and
// telling the user of a document that could not be delivered (SetDeliveryFailureNotice).
#pragma once

namespace w16 {

// At the layer's start: registers the drivers with KERNEL and GDI and puts off bringing
// WIN.INI's printers up to date with the CUPS queues (DeferProfileUpdate).
void StartPrinting();

// Drops the cached faces of printed text; registrations and hooks stay.
void ResetPrinting();

} // namespace w16
