/*
 * Talks to a CUPS server through libcups: it lists the queues, asks for a medium's margins and
 * carries a PDF to a queue as a job. Each of these operations opens its own connection through
 * Connect, and a failed connection is reported to the caller at once. A job keeps its connection
 * from creation until it is destroyed. Its id is nonzero just while the job is still open, and
 * that one value decides whether Submit may run and whether Cancel has anything to do.
 */
#include "platform/gdi/printer/cups_client.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace w16::printer {
namespace {

// A local server answers at once; one that takes longer is taken as absent.
constexpr int kConnectMs = 1500;
// Applies to waits on a connection that is already open, so it can be far longer than the connect
// limit: a busy server may need time to take a document.
constexpr double kIoTimeoutSeconds = 30.0;

// Without this libcups would ask for a password on the terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) {
    // Null tells libcups that there is no password, so authentication fails instead of waiting for
    // input.
    return nullptr;
}

http_t* Connect() {
    cupsSetPasswordCB2(NoPassword, nullptr);
    // Forget what libcups cached, so a changed CUPS_SERVER is followed.
    cupsSetServer(nullptr);
    // Runs after cupsSetServer so that name, port and encryption are worked out afresh. The 1 asks
    // for a blocking connection, and AF_UNSPEC admits any address family.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectMs, nullptr);
    if (http) httpSetTimeout(http, kIoTimeoutSeconds, nullptr, nullptr);
    return http;
}

// unique_ptr calls this for a non-null connection only, so a failed Connect needs no cleanup.
struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

// Splits at the first slash: "office/draft" gives "office" and "draft", while "office" gives an
// empty instance, which NamedDest turns into null.
std::pair<std::string, std::string> SplitInstance(const std::string& queue) {
    size_t slash = queue.find('/');
    if (slash == std::string::npos) return {queue, ""};
    return {queue.substr(0, slash), queue.substr(slash + 1)};
}

// The destination of "queue" or "queue/instance"; the caller frees it with cupsFreeDests.
cups_dest_t* NamedDest(http_t* http, const std::string& queue) {
    auto [name, instance] = SplitInstance(queue);
    return cupsGetNamedDest(http, name.c_str(), instance.empty() ? nullptr : instance.c_str());
}

} // namespace

// An empty vector means that a server answered but has no queues; nullopt means that there was no
// connection.
std::optional<std::vector<CupsQueue>> ListCupsQueues() {
    Connection http(Connect());
    if (!http) return std::nullopt;
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(http.get(), &dests);
    std::vector<CupsQueue> queues;
    for (int i = 0; i < count; ++i) {
        CupsQueue queue;
        queue.name = dests[i].name;
        if (dests[i].instance) queue.name += std::string("/") + dests[i].instance;
        queue.isDefault = dests[i].is_default != 0;
        queues.push_back(std::move(queue));
    }
    cupsFreeDests(count, dests);
    return queues;
}

// One border serves all four sides, so the largest margin is taken: 423, 423, 500 and 1270 give
// 1270. A missing destination, missing printer information or an unknown medium all end in
// nullopt.
std::optional<int> CupsMediaMargin(const std::string& queue, const char* media) {
    Connection http(Connect());
    if (!http) return std::nullopt;
    cups_dest_t* dest = NamedDest(http.get(), queue);
    if (!dest) return std::nullopt;
    std::optional<int> margin;
    if (cups_dinfo_t* info = cupsCopyDestInfo(http.get(), dest)) {
        cups_size_t size{};
        if (cupsGetDestMediaByName(http.get(), dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            margin = std::max({size.left, size.right, size.top, size.bottom});
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return margin;
}

Result<CupsJob> CupsJob::Create(const std::string& queue, const std::string& title,
                                const char* media) {
    Connection http(Connect());
    if (!http) return Error{"no CUPS server answers"};
    cups_dest_t* dest = NamedDest(http.get(), queue);
    if (!dest) return Error{"no CUPS queue " + queue};
    const std::string name = SplitInstance(queue).first;
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // The queue's saved options are copied into a list of the job's own, so the destination can be
    // freed before the job is created.
    for (int i = 0; i < dest->num_options; ++i)
        optionCount =
            cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
    cupsFreeDests(1, dest);
    // Added last on purpose: cupsAddOption replaces an option of the same name, so the page's
    // medium wins over one saved with the queue.
    optionCount = cupsAddOption("media", media, optionCount, &options);
    int id = cupsCreateJob(http.get(), name.c_str(), title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (id == 0) return Error{cupsLastErrorString()};
    // release hands the connection to the job; otherwise the local owner would close it on return.
    return CupsJob(http.release(), name, id);
}

// Leaves the source with a null connection and id 0, so its destructor neither cancels the job nor
// closes the connection that moved here.
CupsJob::CupsJob(CupsJob&& other) noexcept
    : http_(std::exchange(other.http_, nullptr)), queue_(std::move(other.queue_)),
      id_(std::exchange(other.id_, 0)) {}

CupsJob::~CupsJob() {
    // Must come before httpClose, since cancelling still uses the connection.
    Cancel();
    if (http_) httpClose(http_);
}

// Sends the PDF as the job's single, last document. The job can be submitted once: success and
// failure both leave the id at 0, so a caller who wants the number must read id() beforehand.
Result<Done> CupsJob::Submit(const std::vector<unsigned char>& pdf,
                             const std::string& documentName) {
    if (id_ == 0) return Error{"the job is over"};
    if (cupsStartDocument(http_, queue_.c_str(), id_, documentName.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        Cancel();
        return Error{cupsLastErrorString()};
    }
    constexpr size_t kChunk = 64 * 1024;
    bool written = true;
    // 150,000 bytes go out as 65,536, 65,536 and 18,928. The first failed write ends the loop, yet
    // the document is still finished below.
    for (size_t at = 0; written && at < pdf.size(); at += kChunk) {
        size_t length = std::min(kChunk, pdf.size() - at);
        written = cupsWriteRequestData(http_, reinterpret_cast<const char*>(pdf.data() + at),
                                       length) == HTTP_STATUS_CONTINUE;
    }
    bool finished = cupsFinishDocument(http_, queue_.c_str()) == IPP_STATUS_OK;
    if (!written || !finished) {
        Cancel();
        return Error{cupsLastErrorString()};
    }
    // Disowns the job, so the destructor does not cancel what was just queued.
    id_ = 0;
    return Done{};
}

void CupsJob::Cancel() {
    if (id_ == 0) return;
    // The last argument asks for a purge. The id is cleared whatever the server replies, so a
    // second call does nothing.
    cupsCancelJob2(http_, queue_.c_str(), id_, 1);
    id_ = 0;
}

} // namespace w16::printer
