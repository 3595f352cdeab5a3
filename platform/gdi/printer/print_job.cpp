/*
 * Runs a print job as a small state machine around a PDF that cairo writes into memory. StartDoc
 * goes from Idle to Open, NewFrame passes through Spooling and back, and EndDoc delivers the
 * bytes; Discard is the one way back to Idle, for success, failure and abort alike. The abort
 * procedure is program code called in the middle of NewFrame, so the job must expect to be aborted
 * or destroyed there. Failures at the destination go to one notice shared by all jobs.
 */
#include "platform/gdi/printer/print_job.h"

#include "platform/gdi/printer/pdf_file.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>
#include <new>

namespace w16::printer {
namespace {

// The page moves to the spool in pieces of this size, with the abort procedure asked
// between them.
constexpr size_t kSpoolPiece = 16 * 1024;

DeliveryFailureNotice& Notice() {
    static DeliveryFailureNotice notice;
    return notice;
}

void Tell(const std::string& message) {
    if (Notice()) Notice()(message);
}

// cairo is C code, so no exception may pass through it. The error status returned instead sticks
// to the surface, where EndDoc finds it.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    try {
        auto* pdf = static_cast<std::vector<unsigned char>*>(closure);
        pdf->insert(pdf->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

} // namespace

void SetDeliveryFailureNotice(DeliveryFailureNotice notice) {
    Notice() = std::move(notice);
}

PrintJob::PrintJob(Destination destination, const PageSetup& setup)
    : destination_(std::move(destination)), setup_(setup),
      geometry_(GeometryOf(setup, destination_.margin)) {}

// Clears the flag for a Spool still on the stack, which holds its own share of it.
PrintJob::~PrintJob() {
    *alive_ = false;
    if (state_ != State::Idle) Discard();
}

int16_t PrintJob::SetAbortProc(HDC dc, ABORTPROC proc) {
    dc_ = dc;
    abortProc_ = proc;
    return 1;
}

int16_t PrintJob::StartDoc(std::string_view documentName) {
    if (state_ != State::Idle) return SP_ERROR;
    documentName_ = documentName;
    delivered_.clear();
    if (destination_.kind == DriverKind::Cups) {
        auto job =
            CupsJob::Create(destination_.queue, documentName_, InfoOf(setup_.paper).cupsMedia);
        // Still Idle here, so a refused queue leaves nothing to undo.
        if (!job) {
            Tell("\"" + documentName_ + "\" cannot be printed on " + destination_.queue + ": " +
                 job.error());
            return SP_ERROR;
        }
        cupsJob_.emplace(std::move(job.value()));
    }
    pdf_.clear();
    spooled_ = 0;
    surface_ = cairo_pdf_surface_create_for_stream(Append, &pdf_, geometry_.widthPoints,
                                                   geometry_.heightPoints);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE,
                                   Utf8Of(documentName_).c_str());
    cairo_ = cairo_create(surface_);
    // Cairo's unit is the point; from here on it is the device pixel, 300 of them to 72 points at
    // 300 dpi. Scaling first lets the margin be given in pixels too.
    cairo_scale(cairo_, 72.0 / geometry_.dpi, 72.0 / geometry_.dpi);
    cairo_translate(cairo_, geometry_.marginPixels, geometry_.marginPixels);
    state_ = State::Open;
    pageDrawn_ = false;
    pagesEnded_ = 0;
    // Creation never yields null in cairo; a failed surface shows up in the context's status.
    if (cairo_status(cairo_) != CAIRO_STATUS_SUCCESS) {
        Discard();
        return SP_OUTOFMEMORY;
    }
    return 1;
}

cairo_t* PrintJob::page() {
    return state_ == State::Open ? cairo_ : nullptr;
}

int16_t PrintJob::NewFrame() {
    if (state_ != State::Open) return SP_ERROR;
    cairo_show_page(cairo_);
    // Nothing of this job may be touched once Spool fails: it may be gone.
    if (!Spool()) return SP_APPABORT;
    ++pagesEnded_;
    pageDrawn_ = false;
    return 1;
}

// spooled_ only counts. With 40000 new bytes from 0 the procedure is asked three times, at 16384,
// 32768 and 40000, and at least once even when the page added nothing.
bool PrintJob::Spool() {
    state_ = State::Spooling;
    do {
        spooled_ = std::min(pdf_.size(), spooled_ + kSpoolPiece);
        // The abort procedure runs the program's messages, which may end the job or even
        // delete the DC and this job with it.
        std::shared_ptr<bool> alive = alive_;
        bool goOn = !abortProc_ || abortProc_(dc_, 0);
        if (!*alive) return false;
        if (!goOn) Discard();
        // Also catches an AbortDoc made from inside the procedure.
        if (state_ != State::Spooling) return false;
    } while (spooled_ < pdf_.size());
    state_ = State::Open;
    return true;
}

int16_t PrintJob::AbortDoc() {
    if (state_ == State::Idle) return SP_ERROR;
    Discard();
    return 1;
}

int16_t PrintJob::EndDoc() {
    if (state_ != State::Open) return SP_ERROR;
    if (pageDrawn_) {
        cairo_show_page(cairo_);
        ++pagesEnded_;
    }
    if (pagesEnded_ == 0) {
        Discard();
        return SP_ERROR;
    }
    cairo_destroy(cairo_);
    cairo_ = nullptr;
    // Finishing writes the rest of the PDF through Append, so status and pdf_ are final only after
    // it.
    cairo_surface_finish(surface_);
    cairo_status_t status = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;

    std::string failure;
    if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(status);
    } else if (destination_.kind == DriverKind::Pdf) {
        auto path = WriteNewPdf(destination_.folder, PdfFileNameFor(documentName_), pdf_);
        if (path)
            delivered_ = path.value();
        else
            failure = path.error();
    } else {
        int id = cupsJob_->id();
        auto sent = cupsJob_->Submit(pdf_, documentName_);
        if (sent)
            delivered_ = destination_.queue + " " + std::to_string(id);
        else
            failure = sent.error();
    }
    bool done = failure.empty();
    // Before Tell, so that the notice finds the job Idle; documentName_ survives for the message.
    Discard();
    if (!done) {
        Tell("\"" + documentName_ + "\" could not be printed: " + failure);
        return SP_ERROR;
    }
    return 1;
}

void PrintJob::Discard() {
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
    cairo_ = nullptr;
    surface_ = nullptr;
    if (cupsJob_) cupsJob_->Cancel();
    cupsJob_.reset();
    // Only after the surface is gone: destroying an unfinished one still writes to pdf_.
    pdf_.clear();
    pdf_.shrink_to_fit();
    state_ = State::Idle;
}

} // namespace w16::printer
