// One printer DC's document: STARTDOC opens a PDF in memory, drawing goes to its current
// page, NEWFRAME ends the page and spools it (calling the abort procedure between pieces),
// ENDDOC hands the document to its destination, ABORTDOC or a FALSE from the abort
// procedure throws it away. Results are those of Escape: positive, or SP_ERROR, SP_APPABORT.
#pragma once

#include "platform/gdi/printer/cups_client.h"
#include "platform/gdi/printer/driver_settings.h"
#include "print.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace w16::printer {

// Where a finished document goes: a new file in a folder, or a job on a CUPS queue.
struct Destination {
    DriverKind kind = DriverKind::Pdf;
    std::string folder; // PDF: resolved, never empty
    std::string queue;  // CUPS
    int margin = kDefaultMargin; // unprintable border, hundredths of a millimetre
};

// Told when a finished document could not be delivered; USER shows it to the user.
using DeliveryFailureNotice = std::function<void(const std::string& message)>;
void SetDeliveryFailureNotice(DeliveryFailureNotice notice);

class PrintJob {
  public:
    PrintJob(Destination destination, const PageSetup& setup);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob();

    const PageGeometry& geometry() const { return geometry_; }

    // dc: what the procedure is called with.
    int16_t SetAbortProc(HDC dc, ABORTPROC proc);
    int16_t StartDoc(std::string_view documentName);
    int16_t NewFrame();
    int16_t AbortDoc();
    int16_t EndDoc();

    // The current page in device pixels of the printable area, or nullptr when no page
    // takes drawing (no document, or while a page spools).
    cairo_t* page();
    void MarkDrawn() { pageDrawn_ = true; }

    // What the last finished document became: the PDF's path, or "queue job-id".
    const std::string& delivered() const { return delivered_; }

  private:
    enum class State { Idle, Open, Spooling };

    // Moves the bytes of the ended page to the spool; false when the job ended meanwhile.
    bool Spool();
    void Discard();

    HDC dc_ = 0;
    Destination destination_;
    PageSetup setup_;
    PageGeometry geometry_;
    ABORTPROC abortProc_ = nullptr;
    State state_ = State::Idle;
    bool pageDrawn_ = false;
    int pagesEnded_ = 0;
    std::string documentName_;
    std::vector<unsigned char> pdf_;
    size_t spooled_ = 0; // bytes of pdf_ handed on
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::optional<CupsJob> cupsJob_;
    std::string delivered_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace w16::printer
