// Printing one chart-sized page to the PDF printer at 300 dpi: the drawing alone, and the
// whole job with the PDF written.
#include "platform/gdi/printer/printing.h"
#include "win16.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class Printer {
  public:
    Printer() {
        std::string pattern = (fs::temp_directory_path() / "bench-print-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("CUPS_SERVER", (root_ / "no-cupsd.sock").c_str(), 1);
        w16::ResetKernel();
        w16::StartPrinting();
        WriteProfileString("PDF Printer", "Folder", (root_ / "out").c_str());
    }
    ~Printer() {
        w16::ResetGdi();
        fs::remove_all(root_);
    }
    void clearOutput() { fs::remove_all(root_ / "out"); }

  private:
    fs::path root_;
};

HFONT Font(const char* face, int height, double widthRatio, bool italic) {
    LOGFONT log{};
    log.lfHeight = static_cast<int16_t>(height);
    log.lfWidth = static_cast<int16_t>(height * widthRatio);
    log.lfItalic = italic;
    std::strcpy(log.lfFaceName, face);
    return CreateFontIndirect(&log);
}

void Label(HDC dc, HFONT font, int x, int y, const char* text) {
    HGDIOBJ old = SelectObject(dc, font);
    TextOut(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), text,
            static_cast<int16_t>(std::strlen(text)));
    SelectObject(dc, old);
}

// What the chart draws: texts in three faces, the box, ticks, a dotted grid, three curves
// of width 2 and 58 marks.
void DrawChart(HDC dc) {
    const int W = GetDeviceCaps(dc, HORZRES), H = GetDeviceCaps(dc, VERTRES);
    const int boxW = W * 9 / 10 / 30 * 30, boxH = H * 45 / 100, left = (W - boxW) / 2;
    const int day = boxW / 30, half = boxH / 2, top = H / 5;
    HFONT title = Font("Times New Roman", H * 28 / 1000, 0.62, false);
    HFONT small = Font("Courier New", H * 14 / 1000, 0.6, true);
    HFONT normal = Font("Arial", H * 18 / 1000, 0.59, false);
    Label(dc, title, W / 2 - 200, H / 20, "Biorhythm");
    Label(dc, small, W / 2, H / 10, "Body     Feeling     Intellect");
    Label(dc, normal, left, top + boxH + H / 20, "- Your Birthday : 1970. 01. 01");
    Label(dc, normal, left, top + boxH + H / 12, "- Forecast Days : 2026. 12. 22  -  2027. 01. 16");

    SetViewportOrg(dc, static_cast<int16_t>(left), static_cast<int16_t>(top));
    Rectangle(dc, 0, -1, static_cast<int16_t>(boxW), static_cast<int16_t>(boxH + 1));
    Rectangle(dc, 0, -1, static_cast<int16_t>(boxW), static_cast<int16_t>(half));
    for (int i = 1; i < 30; ++i) {
        int c = i % 5 == 0 ? 8 : 3;
        MoveTo(dc, static_cast<int16_t>(i * day - 1), static_cast<int16_t>(half - c));
        LineTo(dc, static_cast<int16_t>(i * day - 1), static_cast<int16_t>(half + c));
    }
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, dotted);
    for (int j = 5; j < 30; j += 5) {
        MoveTo(dc, static_cast<int16_t>(j * day - 1), 0);
        LineTo(dc, static_cast<int16_t>(j * day - 1), static_cast<int16_t>(boxH));
    }
    SelectObject(dc, old);
    DeleteObject(dotted);
    HPEN curve = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    old = SelectObject(dc, curve);
    auto value = [&](int x, double period) {
        return static_cast<int16_t>(half - half * std::sin(2 * M_PI * x / (day * period)));
    };
    for (double period : {23.0, 28.0, 33.0})
        for (int x = 0; x <= boxW; x += 10)
            x == 0 ? (void)MoveTo(dc, 0, value(0, period))
                   : (void)LineTo(dc, static_cast<int16_t>(x), value(x, period));
    SelectObject(dc, old);
    DeleteObject(curve);
    for (int d = 1; d < 30; ++d) {
        int x = d * day, y = value(x, 28);
        Ellipse(dc, static_cast<int16_t>(x - 4), static_cast<int16_t>(y - 4),
                static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 4));
    }
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    for (int d = 1; d < 30; ++d) {
        int x = d * day, y = value(x, 33);
        Rectangle(dc, static_cast<int16_t>(x - 4), static_cast<int16_t>(y - 4),
                  static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 4));
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    for (HFONT font : {title, small, normal})
        DeleteObject(font);
}

// One job of the chart page, ended by ABORTDOC (nothing written) or ENDDOC.
void PrintChart(int16_t endEscape) {
    HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
    Escape(dc, STARTDOC, 5, "Chart", nullptr);
    DrawChart(dc);
    Escape(dc, NEWFRAME, 0, nullptr, nullptr);
    Escape(dc, endEscape, 0, nullptr, nullptr);
    DeleteDC(dc);
}

void BM_DrawChartPage(benchmark::State& state) {
    Printer printer;
    for (auto _ : state) PrintChart(ABORTDOC);
}
BENCHMARK(BM_DrawChartPage)->Unit(benchmark::kMillisecond);

void BM_PrintChartPageToPdf(benchmark::State& state) {
    Printer printer;
    for (auto _ : state) {
        PrintChart(ENDDOC);
        state.PauseTiming();
        printer.clearOutput();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintChartPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
