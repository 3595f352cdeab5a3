// A real CUPS server for tests: a private cupsd with one cups-pdf queue, on its own socket
// and with its own folders, so the machine's own CUPS is never touched. Needs cupsd, lpadmin
// and cups-pdf (the packages cups and printer-driver-cups-pdf) and a writable /etc/cups,
// where cups-pdf looks for its queue's settings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace w16::printer {

class PrivateCupsServer {
  public:
    static constexpr const char* kQueue = "biotest";

    // Starts the server and adds the queue, the default printer, with a half-inch margin on
    // Letter. Returns why it could not, or "" when it runs; CUPS_SERVER then names it.
    std::string Start();
    // Stops the server and removes its folders and settings.
    void Stop();
    ~PrivateCupsServer() { Stop(); }

    const std::string& socket() const { return socket_; }
    const std::filesystem::path& root() const { return root_; }
    std::string errorLog() const { return (root_ / "log/error_log").string(); }
    // The PDFs the queue has written so far.
    std::vector<std::filesystem::path> Outputs() const;
    // The first output whose name holds part, once the backend has written it to its end;
    // empty after a minute without one.
    std::filesystem::path WaitForOutput(const std::string& part) const;
    // Whether the server remembers the job, completed or not.
    bool KnowsJob(int id) const;
    // The queue's newest job still active, 0 for none.
    int NewestActiveJob() const;
    // Every job the server remembers for the queue, completed or not.
    int JobCount() const;
    // Makes the queue take new jobs or refuse them (cupsaccept, cupsreject).
    bool AcceptJobs(bool accept) const;

  private:
    std::filesystem::path root_;
    std::string socket_;
    std::filesystem::path cupsPdfConfig_;
    int cupsd_ = 0;
};

} // namespace w16::printer
