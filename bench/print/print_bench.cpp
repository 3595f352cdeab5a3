// Printing the chart to the PDF printer at 300 dpi: the drawing alone, and the whole job
// with the PDF written.
#include "platform/gdi/printer/printing.h"
#include "print/chart_page.h"
#include "print/gdi_canvas.h"
#include "tests/print/recording_canvas.h"
#include "win16.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Sets up printing inside a temporary folder. The environment variables come first so that the
// steps after them see the new paths, and the output folder is written to the profile last, after
// the kernel reset.
class Printer {
  public:
    Printer() {
        std::string pattern = (fs::temp_directory_path() / "bench-print-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        // Names a socket that nothing here creates, which keeps the print queues of the host
        // machine out of the measurement.
        setenv("CUPS_SERVER", (root_ / "no-cupsd.sock").c_str(), 1);
        w16::ResetKernel();
        w16::StartPrinting();
        WriteProfileString("PDF Printer", "Folder", (root_ / "out").c_str());
    }
    ~Printer() {
        // GDI state is dropped before the folder under it is removed.
        w16::ResetGdi();
        fs::remove_all(root_);
    }
    void clearOutput() { fs::remove_all(root_ / "out"); }

  private:
    fs::path root_;
};

// One job of the chart page, ended by ABORTDOC (nothing written) or ENDDOC.
void PrintOneChart(int16_t endEscape) {
    HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    // The 5 is the length of "Chart" and must change with the name.
    Escape(dc, STARTDOC, 5, "Chart", nullptr);
    GdiChartCanvas canvas(dc, 0);
    // The page is laid out from the device's own printable size in pixels, so it follows the
    // printer's resolution.
    PrintChart(canvas,
               printtest::DefaultPage(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)));
    Escape(dc, NEWFRAME, 0, nullptr, nullptr);
    Escape(dc, endEscape, 0, nullptr, nullptr);
    DeleteDC(dc);
}

void BM_DrawChartPage(benchmark::State& state) {
    Printer printer;
    for (auto _ : state)
        PrintOneChart(ABORTDOC);
}
BENCHMARK(BM_DrawChartPage)->Unit(benchmark::kMillisecond);

void BM_PrintChartPageToPdf(benchmark::State& state) {
    Printer printer;
    for (auto _ : state) {
        PrintOneChart(ENDDOC);
        // Deleting the PDF is kept out of the measured time, and doing it each round stops output
        // from piling up.
        state.PauseTiming();
        printer.clearOutput();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintChartPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
