// What a user of the program feels on a real display: the program on the SDL backend, on a
// private X server (Xvfb), presenting through X. One repaint of a curve window at scale 1,
// and a repaint of every window of a maximized frame at scales 1 and 3.
#include <benchmark/benchmark.h>

#include "bench/app/session.h"
#include "curves/curve_window.h"
#include "platform/backend/sdl/sdlbackend.h"
#include "tests/e2e/xserver.h"

#include <memory>

namespace {

// The SDL backend, calling an idle handler when the program would wait for input.
class IdleSdl final : public w16::Backend {
  public:
    explicit IdleSdl(int scale) {
        auto opened = w16::sdl::SdlBackend::open(scale);
        if (opened) sdl_ = std::move(opened.value());
    }
    bool opened() const { return sdl_ != nullptr; }
    void setIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }
    void runUntilIdle() {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    SIZE screenSize() const override { return sdl_->screenSize(); }
    w16::HostWindow createWindow(const RECT& r, w16::HostWindow owner) override { return sdl_->createWindow(r, owner); }
    void destroyWindow(w16::HostWindow w) override { sdl_->destroyWindow(w); }
    void placeWindow(w16::HostWindow w, const RECT& r) override { sdl_->placeWindow(w, r); }
    void showWindow(w16::HostWindow w, bool visible) override { sdl_->showWindow(w, visible); }
    void raiseWindow(w16::HostWindow w) override { sdl_->raiseWindow(w); }
    void setTitle(w16::HostWindow w, const std::string& title) override { sdl_->setTitle(w, title); }
    void setIcon(w16::HostWindow w, const w16::Surface& icon, const w16::Surface& mask) override {
        sdl_->setIcon(w, icon, mask);
    }
    void present(w16::HostWindow w, const w16::Surface& s, const w16::Region& dirty) override {
        sdl_->present(w, s, dirty);
    }
    bool pollEvent(w16::BackendEvent& event) override { return sdl_->pollEvent(event); }
    bool waitEvent(w16::BackendEvent& event, DWORD timeoutMs) override {
        if (sdl_->pollEvent(event)) return true;
        if (idle_) {
            idle_();
            return sdl_->pollEvent(event);
        }
        return sdl_->waitEvent(event, timeoutMs);
    }
    POINT cursorPos() const override { return sdl_->cursorPos(); }
    void setCursorPos(POINT p) override { sdl_->setCursorPos(p); }
    void clipCursor(const RECT* r) override { sdl_->clipCursor(r); }
    void setCursorShape(w16::CursorShape shape) override { sdl_->setCursorShape(shape); }
    void captureMouse(bool captured) override { sdl_->captureMouse(captured); }
    void setClipboardText(const std::string& utf8) override { sdl_->setClipboardText(utf8); }
    std::string clipboardText() override { return sdl_->clipboardText(); }
    void beep(UINT type) override { sdl_->beep(type); }
    DWORD milliseconds() const override { return sdl_->milliseconds(); }

  private:
    std::unique_ptr<w16::sdl::SdlBackend> sdl_;
    std::function<void()> idle_;
};

using Session = bench::Session<IdleSdl>;

// A private X server of `width` × `height` host pixels; false, with the benchmark skipped,
// when there is none.
std::unique_ptr<e2e::XServer> StartX(benchmark::State& state, int width, int height) {
    std::string why;
    auto server = e2e::XServer::start(width, height, why);
    if (!server) state.SkipWithError(why.c_str());
    return server;
}

void SdlCurveWindowRepaint(benchmark::State& state) {
    const auto server = StartX(state, 1024, 768);
    if (!server) return;
    Session session("", 1);
    if (!session.backend.opened()) return state.SkipWithError("SDL did not open the display");
    session.Run([&] {
        HWND curve = Ginfo[0].hwnd;
        for (auto _ : state) {
            SendMessage(curve, WM_REDRAWCURVE, 1, 0);
            session.backend.runUntilIdle();
        }
    });
}
BENCHMARK(SdlCurveWindowRepaint)->Unit(benchmark::kMicrosecond);

// Every window of a maximized frame on a screen of 1280 × 720 logical pixels (a 4K screen at
// scale 3), painted and presented again.
void SdlRepaintEverythingMaximized(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const auto server = StartX(state, 1280 * scale, 720 * scale);
    if (!server) return;
    Session session("State=2\n", scale);
    if (!session.backend.opened()) return state.SkipWithError("SDL did not open the display");
    session.Run([&] {
        for (auto _ : state) {
            InvalidateRect(0, nullptr, TRUE);
            session.backend.runUntilIdle();
        }
    });
}
BENCHMARK(SdlRepaintEverythingMaximized)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
