#include "platform/gdi/printer/printing.h"

#include "kernel.h"
#include "platform/gdi/dc_hooks.h"
#include "platform/gdi/printer/pdf_text.h"
#include "platform/gdi/printer/printer_device.h"
#include "platform/gdi/printer/printer_drivers.h"
#include "platform/gdi/printer/printer_profile.h"

#include <cstring>

namespace w16 {

void StartPrinting() {
    using namespace printer;
    RegisterPrinterDrivers();
    for (DriverKind kind : {DriverKind::Pdf, DriverKind::Cups})
        RegisterPrinterDriver(kind == DriverKind::Pdf ? kPdfDriver : kCupsDriver,
                              [kind](const char* device, const char*, const void* initData) {
                                  return CreatePrinterDevice(kind, device, initData);
                              });
    // Asking CUPS takes a while (and loads libcups): WIN.INI's printers are brought up to
    // date when something first looks at WIN.INI, or once the program is idle.
    DeferProfileUpdate("WIN.INI", [] { UpdateProfilePrinters(ListCupsQueues()); });
}

void ResetPrinting() {
    printer::ResetPdfFonts();
}

} // namespace w16

int16_t Escape(HDC dc, int16_t escape, int16_t count, LPCSTR inData, void*) {
    auto* device = dynamic_cast<w16::printer::PrinterDevice*>(w16::DeviceOfDC(dc));
    if (!device) return 0;
    w16::printer::PrintJob& job = device->job();
    switch (escape) {
    case SETABORTPROC:
        return job.SetAbortProc(dc, reinterpret_cast<ABORTPROC>(const_cast<char*>(inData)));
    case STARTDOC: {
        // The name need not end with a zero within count characters.
        size_t length = inData ? strnlen(inData, count > 0 ? static_cast<size_t>(count) : 0) : 0;
        return job.StartDoc(std::string_view(inData ? inData : "", length));
    }
    case NEWFRAME: return job.NewFrame();
    case ABORTDOC: return job.AbortDoc();
    case ENDDOC: return job.EndDoc();
    default: return 0;
    }
}
