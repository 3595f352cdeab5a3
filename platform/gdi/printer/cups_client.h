// The CUPS side of printing: the queues a CUPS server offers and print jobs on them.
// The server is the one libcups names (CUPS_SERVER, client.conf, the local socket); when it
// does not answer at once there are simply no queues.
#pragma once

#include "platform/kernel/result.h"

#include <optional>
#include <string>
#include <vector>

typedef struct _http_s http_t;

namespace w16::printer {

struct CupsQueue {
    std::string name; // "queue" or "queue/instance"
    bool isDefault = false;
};

// nullopt when no server answers.
std::optional<std::vector<CupsQueue>> ListCupsQueues();

// The widest margin the queue's printer cannot print on the medium (a PWG media name), in
// hundredths of a millimetre; nullopt when the server does not tell.
std::optional<int> CupsMediaMargin(const std::string& queue, const char* media);

// A job created on a queue and held until its document arrives; a job neither submitted nor
// cancelled is cancelled when it goes away.
class CupsJob {
  public:
    static Result<CupsJob> Create(const std::string& queue, const std::string& title,
                                  const char* media);
    CupsJob(CupsJob&& other) noexcept;
    CupsJob& operator=(CupsJob&&) = delete;
    ~CupsJob();

    int id() const { return id_; }
    Result<Done> Submit(const std::vector<unsigned char>& pdf, const std::string& documentName);
    // Cancels and purges the job, so that it leaves no trace in the queue's history.
    void Cancel();

  private:
    CupsJob(http_t* http, std::string queue, int id)
        : http_(http), queue_(std::move(queue)), id_(id) {}

    http_t* http_ = nullptr;
    std::string queue_; // without the instance
    int id_ = 0;
};

} // namespace w16::printer
