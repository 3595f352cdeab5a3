// What painting costs: filling and blitting a 1024 x 768 surface, and short text runs.
#include "gdi.h"
#include "platform/gdi/dc_hooks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Members initialise in declaration order, so the surface must stay above the device context built
// on it. The destructor body runs before members are destroyed, so the context is released while
// its surface still exists.
struct Screen {
    w16::Surface surface{1024, 768};
    HDC dc = w16::CreateSurfaceDC(surface, {0, 0}, w16::Region(surface.rect()), nullptr);
    ~Screen() { w16::ReleaseSurfaceDC(dc); }
};

void FillRect1024x768(benchmark::State& state) {
    Screen screen;
    HBRUSH brush = CreateSolidBrush(RGB(0, 128, 128));
    const RECT all{0, 0, 1024, 768};
    for (auto _ : state) FillRect(screen.dc, &all, brush);
    DeleteObject(brush);
    // One iteration counts as 786,432 items, one per pixel; the byte count below comes from the
    // surface itself.
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(screen.surface.bytes().size()));
}
BENCHMARK(FillRect1024x768);

// The machine's limit for FillRect1024x768: memset over the same bytes, in the same run.
void MemsetSameBytes(benchmark::State& state) {
    Screen screen;
    w16::ZeroedBytes& bytes = screen.surface.bytes();
    for (auto _ : state) {
        std::memset(bytes.data(), 0x80, bytes.size());
        // Makes the compiler assume the filled memory is read, so it cannot drop the memset as a
        // dead store.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(MemsetSameBytes);

void BitBlt1024x768(benchmark::State& state, DWORD rop) {
    Screen screen;
    HDC memory = CreateCompatibleDC(screen.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(screen.dc, 1024, 768);
    // A new memory context holds only a 1 x 1 monochrome bitmap, so the full-size one must be
    // selected before the copy.
    SelectObject(memory, bitmap);
    for (auto _ : state) BitBlt(screen.dc, 0, 0, 1024, 768, memory, 0, 0, rop);
    // The context goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(memory);
    DeleteObject(bitmap);
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}
BENCHMARK_CAPTURE(BitBlt1024x768, SRCCOPY, SRCCOPY);
BENCHMARK_CAPTURE(BitBlt1024x768, SRCINVERT, SRCINVERT);

void MonoCellsToColour(benchmark::State& state) {
    Screen screen;
    HDC memory = CreateCompatibleDC(screen.dc);
    // One plane of one bit per pixel: copying it to the colour surface includes turning bits into
    // text and background colours.
    HBITMAP cell = CreateBitmap(16, 16, 1, 1, nullptr);
    SelectObject(memory, cell);
    // Sixty cells fill a row, 16 pixels apart, with rows 18 apart. The last, i = 999, lands in
    // column 39 of row 16, at (624, 288), so no cell leaves the surface.
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            BitBlt(screen.dc, static_cast<int16_t>(i % 60 * 16), static_cast<int16_t>(i / 60 * 18), 16, 16, memory, 0, 0,
                   SRCCOPY);
    DeleteDC(memory);
    DeleteObject(cell);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(MonoCellsToColour);

void ShortTextRuns(benchmark::State& state) {
    Screen screen;
    HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
    SelectObject(screen.dc, font);
    char text[16];
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) {
            // The longest text, "Day 999", takes 8 of the 16 bytes with its terminator. Formatting
            // is inside the timed loop, and its return value supplies the length for TextOut. The
            // last run starts at (900, 693).
            const int n = std::snprintf(text, sizeof text, "Day %d", i);
            TextOut(screen.dc, static_cast<int16_t>(i % 10 * 100), static_cast<int16_t>(i / 10 * 7), text,
                    static_cast<int16_t>(n));
        }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ShortTextRuns);

} // namespace
