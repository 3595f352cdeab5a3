// The libcups functions the CUPS client calls, each forwarding to libcups, which is
// loaded when the first of them is called (lazy_library.h): a start that asks no CUPS
// server loads none of it.
#include "platform/gdi/printer/lazy_library.h"

#include <cups/cups.h>

namespace {

// Separate from the cairo object, so either library can be loaded without the other. It is
// initialized at compile time, before any static constructor could call a forwarder.
constinit w16::printer::LazyLibrary cups{"libcups.so.2"};

} // namespace

// CUPS(ippPort) takes both the type of ippPort and the symbol text "ippPort" from one token, so
// the pointer type and the name looked up cannot disagree.
#define CUPS(function) w16::printer::RealFunction<&function>(cups, #function)

extern "C" {

int cupsAddOption(const char* a, const char* b, int c, cups_option_t** d) {
    return CUPS(cupsAddOption)(a, b, c, d);
}
ipp_status_t cupsCancelJob2(http_t* a, const char* b, int c, int d) {
    return CUPS(cupsCancelJob2)(a, b, c, d);
}
cups_dinfo_t* cupsCopyDestInfo(http_t* a, cups_dest_t* b) {
    return CUPS(cupsCopyDestInfo)(a, b);
}
int cupsCreateJob(http_t* a, const char* b, const char* c, int d, cups_option_t* e) {
    return CUPS(cupsCreateJob)(a, b, c, d, e);
}
// The macro yields a pointer, so the empty parentheses after it are what makes the call.
http_encryption_t cupsEncryption() {
    return CUPS(cupsEncryption)();
}
ipp_status_t cupsFinishDocument(http_t* a, const char* b) {
    return CUPS(cupsFinishDocument)(a, b);
}
void cupsFreeDestInfo(cups_dinfo_t* a) {
    return CUPS(cupsFreeDestInfo)(a);
}
void cupsFreeDests(int a, cups_dest_t* b) {
    return CUPS(cupsFreeDests)(a, b);
}
void cupsFreeOptions(int a, cups_option_t* b) {
    return CUPS(cupsFreeOptions)(a, b);
}
int cupsGetDestMediaByName(http_t* a, cups_dest_t* b, cups_dinfo_t* c, const char* d,
                           unsigned int e, cups_size_t* f) {
    return CUPS(cupsGetDestMediaByName)(a, b, c, d, e, f);
}
int cupsGetDests2(http_t* a, cups_dest_t** b) {
    return CUPS(cupsGetDests2)(a, b);
}
cups_dest_t* cupsGetNamedDest(http_t* a, const char* b, const char* c) {
    return CUPS(cupsGetNamedDest)(a, b, c);
}
const char* cupsLastErrorString() {
    return CUPS(cupsLastErrorString)();
}
const char* cupsServer() {
    return CUPS(cupsServer)();
}
// Connect calls this before any other libcups function, so the library is loaded here at the
// latest. A missing libcups therefore ends the program at this point and does not read as a server
// that fails to answer.
void cupsSetPasswordCB2(cups_password_cb2_t a, void* b) {
    return CUPS(cupsSetPasswordCB2)(a, b);
}
void cupsSetServer(const char* a) {
    return CUPS(cupsSetServer)(a);
}
http_status_t cupsStartDocument(http_t* a, const char* b, int c, const char* d, const char* e,
                                int f) {
    return CUPS(cupsStartDocument)(a, b, c, d, e, f);
}
http_status_t cupsWriteRequestData(http_t* a, const char* b, size_t c) {
    return CUPS(cupsWriteRequestData)(a, b, c);
}
// The client calls this for non-null connections only, and those exist only once libcups is
// loaded, so cleanup alone never triggers loading.
void httpClose(http_t* a) {
    return CUPS(httpClose)(a);
}
http_t* httpConnect2(const char* a, int b, http_addrlist_t* c, int d, http_encryption_t e, int f,
                     int g, int* h) {
    return CUPS(httpConnect2)(a, b, c, d, e, f, g, h);
}
void httpSetTimeout(http_t* a, double b, http_timeout_cb_t c, void* d) {
    return CUPS(httpSetTimeout)(a, b, c, d);
}
int ippPort() {
    return CUPS(ippPort)();
}

} // extern "C"
