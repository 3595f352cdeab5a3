/*
 * Stands in for a display with a surface in memory, a table of windows, scripted input and a
 * virtual clock. Calls that create, place, show, raise or paint a window clear composed_, and
 * screen() repaints the picture only then. The input methods build events and hand them to push,
 * which advances the clock, stamps the event and queues it; pollEvent and waitEvent take from the
 * front. No real time is waited for: pauses and timeouts only add to clock_.
 */
#include "platform/backend/headless/headless.h"

#include "gdi.h"
#include "platform/gdi/region.h"
#include "platform/gdi/screen.h"
#include "user.h"

#include <algorithm>
#include <cstdio>

namespace w16 {
namespace {

constexpr DWORD kEventStep = 10;      // virtual milliseconds between injected events
constexpr DWORD kPauseAfterClick = 600;  // longer than the double-click time

// A COLORREF keeps red in the low byte, a pixel keeps it in bits 16 to 23: RGB(255, 128, 0)
// becomes 0xFF8000.
uint32_t toPixel(COLORREF c) {
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// Points have 16-bit fields; 40000 becomes 32767 here, where a bare cast would wrap to -25536.
int16_t clampToShort(int value) {
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

} // namespace

HeadlessBackend::HeadlessBackend(SIZE screen, COLORREF desktop)
    : size_(screen), desktop_(toPixel(desktop)), screen_(screen.cx, screen.cy) {
    SetDisplaySurface(&screen_);
}

HeadlessBackend::~HeadlessBackend() { SetDisplaySurface(nullptr); }

HostWindow HeadlessBackend::createWindow(const RECT& screenRect, HostWindow owner) {
    composed_ = false;
    HostWindow id = nextHost_++;
    Host& h = hosts_[id];
    h.rect = screenRect;
    h.owner = owner;
    h.pixels = Surface(screenRect.right - screenRect.left, screenRect.bottom - screenRect.top);
    // screen() copies windows in list order, so the back of order_ is the top.
    order_.push_back(id);
    return id;
}

void HeadlessBackend::destroyWindow(HostWindow window) {
    composed_ = false;
    hosts_.erase(window);
    // Both containers must lose the id, since screen() looks up the entries of order_ with at(),
    // which throws on a missing one.
    std::erase(order_, window);
}

void HeadlessBackend::placeWindow(HostWindow window, const RECT& screenRect) {
    composed_ = false;
    auto it = hosts_.find(window);
    if (it == hosts_.end()) return;
    Host& h = it->second;
    int width = screenRect.right - screenRect.left, height = screenRect.bottom - screenRect.top;
    // A new size gives a fresh surface and drops the picture until the next present; a plain move
    // keeps it.
    if (width != h.pixels.width() || height != h.pixels.height()) h.pixels = Surface(width, height);
    h.rect = screenRect;
}

void HeadlessBackend::showWindow(HostWindow window, bool visible) {
    composed_ = false;
    if (auto it = hosts_.find(window); it != hosts_.end()) it->second.visible = visible;
}

void HeadlessBackend::raiseWindow(HostWindow window) {
    composed_ = false;
    if (!hosts_.count(window)) return;
    std::erase(order_, window);
    order_.push_back(window);
}

void HeadlessBackend::setTitle(HostWindow window, const std::string& title) {
    if (auto it = hosts_.find(window); it != hosts_.end()) it->second.title = title;
}

void HeadlessBackend::setIcon(HostWindow window, const Surface& icon, const Surface& mask) {
    auto it = hosts_.find(window);
    if (it == hosts_.end()) return;
    it->second.icon = icon;
    it->second.iconMask = mask;
}

void HeadlessBackend::present(HostWindow window, const Surface& surface, const Region& dirty) {
    composed_ = false;
    auto it = hosts_.find(window);
    if (it == hosts_.end()) return;
    Surface& target = it->second.pixels;
    for (const RECT& r : dirty) target.copyFrom(surface, r, {r.left, r.top});
}

bool HeadlessBackend::pollEvent(BackendEvent& event) {
    if (events_.empty()) return false;
    event = std::move(events_.front());
    events_.pop_front();
    return true;
}

bool HeadlessBackend::waitEvent(BackendEvent& event, DWORD timeoutMs) {
    if (events_.empty()) {
        // With no hook nothing could supply an event, so the test is stopped rather than left
        // hanging.
        if (!idle_) {
            std::fprintf(stderr, "headless: the program waits for input and the test has none to give\n");
            std::abort();
        }
        idle_();
        if (events_.empty()) {
            // The hook gave nothing, so the whole wait is taken as spent: a timeout of 55 moves
            // the clock by 55 at once and timers can fall due.
            clock_ += timeoutMs;
            return false;
        }
    }
    return pollEvent(event);
}

void HeadlessBackend::setCursorPos(POINT screenPoint) {
    cursor_ = screenPoint;
    BackendEvent e;
    e.kind = BackendEvent::Kind::MouseMove;
    e.point = screenPoint;
    push(std::move(e));
}

void HeadlessBackend::clipCursor(const RECT* screenRect) {
    clipped_ = screenRect != nullptr;
    clip_ = screenRect ? *screenRect : RECT{};
}

void HeadlessBackend::push(BackendEvent event) {
    // Advancing before stamping gives queued events distinct times: from 0 they get 10, 20, 30.
    clock_ += kEventStep;
    event.time = clock_;
    // An event's own modifiers win; 0 means the held modifiers_ apply.
    event.modifiers = event.modifiers ? event.modifiers : modifiers_;
    events_.push_back(std::move(event));
}

void HeadlessBackend::mouseEvent(BackendEvent::Kind kind, int x, int y, MouseButton button) {
    cursor_ = {clampToShort(x), clampToShort(y)};
    BackendEvent e;
    e.kind = kind;
    e.point = cursor_;
    e.button = button;
    for (const auto& [id, h] : hosts_)
        if (h.visible && x >= h.rect.left && x < h.rect.right && y >= h.rect.top && y < h.rect.bottom) e.window = id;
    push(std::move(e));
}

void HeadlessBackend::mouseMove(int x, int y) { mouseEvent(BackendEvent::Kind::MouseMove, x, y, MouseButton::Left); }
void HeadlessBackend::mouseDown(int x, int y, MouseButton b) { mouseEvent(BackendEvent::Kind::ButtonDown, x, y, b); }
void HeadlessBackend::mouseUp(int x, int y, MouseButton b) { mouseEvent(BackendEvent::Kind::ButtonUp, x, y, b); }

void HeadlessBackend::click(int x, int y, MouseButton button) {
    mouseMove(x, y);
    mouseDown(x, y, button);
    mouseUp(x, y, button);
    // Keeps two clicks apart: from clock 0 the first press is at 20 and the next click's press at
    // 650.
    clock_ += kPauseAfterClick;
}

void HeadlessBackend::doubleClick(int x, int y, MouseButton button) {
    mouseMove(x, y);
    mouseDown(x, y, button);
    mouseUp(x, y, button);
    // The second press follows the first by 20 ms with no move between; the receiver has to
    // recognise the pair from the times.
    mouseDown(x, y, button);
    mouseUp(x, y, button);
    clock_ += kPauseAfterClick;
}

void HeadlessBackend::drag(POINT from, POINT to, MouseButton button) {
    mouseMove(from.x, from.y);
    mouseDown(from.x, from.y, button);
    constexpr int kSteps = 4;
    // Multiplying before dividing lands the last step exactly on the target: 10 to 20 goes 12, 15,
    // 17, 20.
    for (int i = 1; i <= kSteps; ++i)
        mouseMove(from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps);
    mouseUp(to.x, to.y, button);
}

void HeadlessBackend::keyDown(WORD virtualKey, WORD modifiers, const std::string& text) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::KeyDown;
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    push(std::move(e));
    if (!text.empty()) {
        BackendEvent t;
        t.kind = BackendEvent::Kind::Text;
        t.text = text;
        t.modifiers = modifiers;
        push(std::move(t));
    }
}

void HeadlessBackend::keyUp(WORD virtualKey, WORD modifiers) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::KeyUp;
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    push(std::move(e));
}

void HeadlessBackend::pressKey(WORD virtualKey, WORD modifiers, const std::string& text) {
    keyDown(virtualKey, modifiers, text);
    keyUp(virtualKey, modifiers);
}

void HeadlessBackend::typeText(const std::string& text) {
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        WORD vk = u;
        WORD modifiers = 0;
        // Letter key codes are the capitals' ASCII codes, so a and A both send 0x41 and only A
        // adds ModShift; the text carries the case.
        if (u >= 'a' && u <= 'z') vk = static_cast<WORD>(u - 'a' + 'A');
        else if (u >= 'A' && u <= 'Z') modifiers = ModShift;
        else if (u == ' ') vk = VK_SPACE;
        pressKey(vk, modifiers, std::string(1, c));
    }
}

void HeadlessBackend::closeByHost(HostWindow window) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::Close;
    e.window = window;
    push(std::move(e));
}

void HeadlessBackend::endSession() {
    BackendEvent e;
    e.kind = BackendEvent::Kind::EndSession;
    push(std::move(e));
}

void HeadlessBackend::activateByHost(HostWindow window) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::Activated;
    e.window = window;
    push(std::move(e));
}

void HeadlessBackend::hostFocusLost() {
    BackendEvent e;
    e.kind = BackendEvent::Kind::FocusLost;
    push(std::move(e));
}

void HeadlessBackend::moveByHost(HostWindow window, const RECT& screenRect) {
    // Placed first, so the table and the picture already show the new rectangle when the program
    // reads the event.
    placeWindow(window, screenRect);
    BackendEvent e;
    e.kind = BackendEvent::Kind::Moved;
    e.window = window;
    e.rect = screenRect;
    push(std::move(e));
}

// The result refers to screen_ itself, which later calls repaint in place; copy it to compare two
// states.
const Surface& HeadlessBackend::screen() {
    if (composed_) return screen_;
    composed_ = true;
    screen_.fill(desktop_);
    for (HostWindow id : order_) {
        const Host& h = hosts_.at(id);
        if (!h.visible) continue;
        screen_.copyFrom(h.pixels, h.pixels.rect(), {h.rect.left, h.rect.top});
    }
    return screen_;
}

void HeadlessBackend::resizeScreen(SIZE screen) {
    size_ = screen;
    // Assigned in place, so the address given to SetDisplaySurface stays valid.
    screen_ = Surface(screen.cx, screen.cy);
    composed_ = false;
}

Result<Done> HeadlessBackend::saveScreen(const std::string& path) { return screen().savePng(path); }

// Null for an unknown window; the pointer must not be used after destroyWindow removes its entry.
const HeadlessBackend::Host* HeadlessBackend::host(HostWindow window) const {
    auto it = hosts_.find(window);
    return it != hosts_.end() ? &it->second : nullptr;
}

} // namespace w16
