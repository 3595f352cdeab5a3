#include "platform/backend/sdl/sdlbackend.h"

#include "platform/backend/sdl/cursors.h"
#include "platform/backend/sdl/keys.h"
#include "platform/backend/sdl/scale.h"
#include "platform/backend/sdl/upscale.h"
#include "platform/backend/sdl/x11.h"
#include "platform/backend/sdl/xerrors.h"
#include "platform/backend/text.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "user.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace w16::sdl {

namespace {

int FloorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

int16_t Clamp16(int value) {
    return static_cast<int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
}

// Focus moving between two windows of ours arrives as a loss followed by a gain.
bool FocusGainPending() {
    SDL_PumpEvents();
    SDL_Event queued[64];
    const int count = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(queued, queued + std::max(count, 0), [](const SDL_Event& e) {
        return e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    });
}

// SDL turns SIGINT and SIGTERM into SDL_QUIT, and wakes its event wait for them; a hang-up,
// the end of the terminal or the login session, is handed on as a SIGTERM.
void HangUpAsTerminate(int) { raise(SIGTERM); }

bool IsModifier(WORD virtualKey) {
    return virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU;
}

std::string NoDisplayReason(const std::string& driver) {
    std::string tried;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            tried += std::string(tried.empty() ? "" : ", ") + variable + "=" + value;
    return "no X11 or Wayland display answers (" + (tried.empty() ? "none is set" : tried) +
           "); SDL's \"" + driver + "\" video driver shows no windows";
}

} // namespace

Result<std::unique_ptr<SdlBackend>> SdlBackend::open(std::optional<int> scale) {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click on an inactive window both activates it and reaches it, as on Windows.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Window surfaces in plain memory: otherwise SDL probes OpenGL with a window of its own
    // the first time one is asked for.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A desktop program, not a game: the screen saver and the compositor carry on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Before SDL_Init: SDL keeps the handler it finds and puts it back at SDL_Quit, just before
    // closing its connections, which is when a late BadWindow is read.
    TolerateVanishedWindows();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Error{SDL_GetError()};
    const std::string driver = SDL_GetCurrentVideoDriver();
    // Where no display answers, SDL falls back to drivers that show nothing (offscreen,
    // dummy): a program running there would be invisible.
    if (driver != "x11" && driver != "wayland") {
        SDL_Quit();
        return Error{NoDisplayReason(driver)};
    }
    // As SDL does for the other two, a hang-up that the starter chose to ignore stays ignored.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) {
        hangUp = {};
        hangUp.sa_handler = HangUpAsTerminate;
        sigaction(SIGHUP, &hangUp, nullptr);
    }
    const Uint32 raiseEvent = SDL_RegisterEvents(1);
    if (raiseEvent == static_cast<Uint32>(-1)) {
        SDL_Quit();
        return Error{"no SDL event number left"};
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::max(scale ? *scale : HostScale(), 1), raiseEvent));
}

SdlBackend::SdlBackend(int scale, Uint32 raiseEvent) : scale_(scale), raiseEvent_(raiseEvent) {}

SdlBackend::~SdlBackend() {
    for (auto& [id, host] : hosts_)
        SDL_DestroyWindow(host.window);
    for (SDL_Cursor* cursor : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
    SDL_Quit();
}

void SdlBackend::requestRaise() {
    SDL_Event event{};
    event.type = raiseEvent_;
    SDL_PushEvent(&event);
}

SIZE SdlBackend::screenSize() const {
    SDL_Rect bounds{0, 0, 1024 * scale_, 768 * scale_};
    SDL_GetDisplayBounds(0, &bounds);
    return {Clamp16(bounds.w / scale_), Clamp16(bounds.h / scale_)};
}

HostWindow SdlBackend::createWindow(const RECT& screenRect, HostWindow owner) {
    // Resizable, or hosts refuse the frame sizing that the hit test asks of them.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE;
    if (owner) flags |= SDL_WINDOW_SKIP_TASKBAR;
    const int width = std::max(screenRect.right - screenRect.left, 1);
    const int height = std::max(screenRect.bottom - screenRect.top, 1);
    SDL_Window* window = SDL_CreateWindow("", screenRect.left * scale_, screenRect.top * scale_,
                                          width * scale_, height * scale_, flags);
    if (!window) return 0;
    if (Host* ownerHost = find(owner)) KeepAboveOwner(window, ownerHost->window);
    const HostWindow id = SDL_GetWindowID(window);
    hosts_[id] = Host{window, screenRect, owner, false};
    return id;
}

void SdlBackend::destroyWindow(HostWindow window) {
    auto found = hosts_.find(window);
    if (found == hosts_.end()) return;
    SDL_DestroyWindow(found->second.window);
    hosts_.erase(found);
    focusNotWanted_.erase(window);
    if (focusHolder_ == window) focusHolder_ = 0;
}

void SdlBackend::placeWindow(HostWindow window, const RECT& screenRect) {
    Host* host = find(window);
    if (!host) return;
    host->rect = screenRect;
    SDL_SetWindowPosition(host->window, screenRect.left * scale_, screenRect.top * scale_);
    SDL_SetWindowSize(host->window, std::max(screenRect.right - screenRect.left, 1) * scale_,
                      std::max(screenRect.bottom - screenRect.top, 1) * scale_);
    applyClip();
}

void SdlBackend::showWindow(HostWindow window, bool visible) {
    Host* host = find(window);
    if (!host || host->visible == visible) return;
    host->visible = visible;
    if (visible) {
        SDL_ShowWindow(host->window);
        // Some hosts place a newly mapped window themselves; ours has its place already.
        const int x = host->rect.left * scale_, y = host->rect.top * scale_;
        if (!MoveShownWindow(host->window, x, y)) SDL_SetWindowPosition(host->window, x, y);
        if (Host* holder = find(focusHolder_); holder && holder != host) {
            SDL_SetWindowInputFocus(holder->window);
            focusNotWanted_.insert(window);
        } else {
            focusHolder_ = window;
        }
    } else {
        SDL_HideWindow(host->window);
    }
}

void SdlBackend::raiseWindow(HostWindow window) {
    if (Host* host = find(window)) SDL_RaiseWindow(host->window);
}

void SdlBackend::setTitle(HostWindow window, const std::string& title) {
    if (Host* host = find(window)) SDL_SetWindowTitle(host->window, Utf8FromAnsi(title).c_str());
}

void SdlBackend::setIcon(HostWindow window, const Surface& icon, const Surface& mask) {
    Host* host = find(window);
    if (!host) return;
    std::vector<uint32_t> pixels(static_cast<size_t>(icon.width()) * icon.height());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const uint32_t value = icon.get(x, y);
            const uint32_t alpha = mask.get(x, y) ? 0u : 0xFF000000u;
            pixels[static_cast<size_t>(y) * icon.width() + x] =
                (icon.isMono() ? (value ? 0xFFFFFFu : 0u) : value) | alpha;
        }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return;
    SDL_SetWindowIcon(host->window, picture);
    SDL_FreeSurface(picture);
}

void SdlBackend::present(HostWindow window, const Surface& surface, const Region& dirty) {
    Host* host = find(window);
    if (!host || surface.isMono()) return;
    host->source = &surface;
    draw(*host, dirty);
}

void SdlBackend::draw(Host& host, const Region& parts) {
    SDL_Surface* target = SDL_GetWindowSurface(host.window);
    if (!host.source || !target || (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0)) return;
    const Surface& source = *host.source;
    // SDL may make the new surface where the old one was: a surface not yet marked as ours
    // is a new one, blank.
    const bool fresh = target->userdata != &host || source.width() != host.frameSize.x ||
                       source.height() != host.frameSize.y;
    const Region everything(source.rect());
    const bool native = target->format->format == SDL_PIXELFORMAT_RGB888;
    std::vector<SDL_Rect> updated;
    auto put = [&](RECT rect) {
        SDL_Rect to{rect.left * scale_, rect.top * scale_, (rect.right - rect.left) * scale_,
                    (rect.bottom - rect.top) * scale_};
        // The host may not have caught up with a new size yet.
        to.w = std::min(to.w, target->w - to.x);
        to.h = std::min(to.h, target->h - to.y);
        if (to.w <= 0 || to.h <= 0) return;
        auto* into = static_cast<uint8_t*>(target->pixels) + to.y * target->pitch +
                     to.x * target->format->BytesPerPixel;
        if (native) {
            UpscaleInto(source, rect, scale_, reinterpret_cast<uint32_t*>(into), target->pitch, to.w, to.h);
        } else {
            const std::vector<uint32_t> pixels = Upscale(source, rect, scale_);
            SDL_ConvertPixels(to.w, to.h, SDL_PIXELFORMAT_RGB888, pixels.data(),
                              (rect.right - rect.left) * scale_ * 4, target->format->format, into,
                              target->pitch);
        }
        updated.push_back(to);
    };
    // Whether row y of `rect` differs from what the window surface shows of it.
    auto changed = [&](const RECT& rect, int y) {
        if (y * scale_ >= target->h) return false;
        const auto* shown = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) +
                                                              y * scale_ * target->pitch);
        const uint32_t* row = source.colourRow(y);
        const int right = std::min<int>(rect.right, (target->w + scale_ - 1) / scale_);
        if (scale_ == 1) return right > rect.left && std::memcmp(shown + rect.left, row + rect.left,
                                                                 static_cast<size_t>(right - rect.left) * 4) != 0;
        for (int x = rect.left; x < right; ++x)
            if (shown[x * scale_] != row[x]) return true;
        return false;
    };
    for (RECT rect : fresh ? everything : parts) {
        rect = IntersectRects(rect, source.rect());
        if (fresh || !native) {
            put(rect);
            continue;
        }
        // Rows that show what they should already are left alone: a repaint that changes
        // little sends little to the host.
        for (int y = rect.top; y < rect.bottom;) {
            while (y < rect.bottom && !changed(rect, y)) ++y;
            const int top = y;
            while (y < rect.bottom && changed(rect, y)) ++y;
            if (top < y) put({rect.left, static_cast<int16_t>(top), rect.right, static_cast<int16_t>(y)});
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    target->userdata = &host;
    host.frameSize = {source.width(), source.height()};
    // A window not yet mapped shows nothing: the host exposes it once it is, and that shows all.
    // Rows written meanwhile already match their frame, so the comparison above would never
    // send them again: until the host has had them, the whole surface goes.
    if (!host.visible) {
        host.unsent = host.unsent || !updated.empty();
        return;
    }
    if (host.unsent)
        host.unsent = SDL_UpdateWindowSurface(host.window) != 0;
    else if (!updated.empty())
        host.unsent = SDL_UpdateWindowSurfaceRects(host.window, updated.data(), static_cast<int>(updated.size())) != 0;
}

void SdlBackend::redraw(Host& host) {
    SDL_Surface* target = SDL_GetWindowSurface(host.window);
    if (target && target->userdata == &host) {
        host.unsent = SDL_UpdateWindowSurface(host.window) != 0;
        return;
    }
    if (host.source) draw(host, Region(host.source->rect()));
}

bool SdlBackend::pollEvent(BackendEvent& event) {
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
        return true;
    }
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl))
        if (translate(sdl, event)) return true;
    return false;
}

bool SdlBackend::waitEvent(BackendEvent& event, DWORD timeoutMs) {
    if (pollEvent(event)) return true;
    const Uint64 deadline = SDL_GetTicks64() + timeoutMs;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        const Uint64 left = now < deadline ? deadline - now : 0;
        SDL_Event sdl;
        if (!SDL_WaitEventTimeout(&sdl, static_cast<int>(std::min<Uint64>(left, INT_MAX))))
            return false;
        if (translate(sdl, event)) return true;
        if (left == 0) return false;
    }
}

bool SdlBackend::translate(const SDL_Event& sdl, BackendEvent& event) {
    event = BackendEvent{};
    event.time = milliseconds();
    const bool afterFocusGain = std::exchange(replayingModifiers_, false);
    event.modifiers = ModifiersFromSdl(static_cast<Uint16>(SDL_GetModState()));
    switch (sdl.type) {
    case SDL_MOUSEMOTION:
        event.kind = BackendEvent::Kind::MouseMove;
        event.window = sdl.motion.windowID;
        event.point = keepInsideClip(mousePoint(sdl.motion.windowID, sdl.motion.x, sdl.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const std::optional<MouseButton> button = ButtonFromSdl(sdl.button.button);
        if (!button) return false;
        event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? BackendEvent::Kind::ButtonDown
                                                     : BackendEvent::Kind::ButtonUp;
        event.window = sdl.button.windowID;
        event.button = *button;
        event.point = mousePoint(sdl.button.windowID, sdl.button.x, sdl.button.y);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        const int steps =
            sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        if (steps == 0) return false;
        event.kind = BackendEvent::Kind::Wheel;
        event.window = sdl.wheel.windowID;
        event.wheelDelta = Clamp16(steps * 120);
        event.point = cursorPos();
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        event.virtualKey =
            VirtualKeyFromSdl(sdl.key.keysym.sym, sdl.key.keysym.scancode, sdl.key.keysym.mod);
        if (event.virtualKey == 0) return false;
        if (afterFocusGain && IsModifier(event.virtualKey)) {
            replayingModifiers_ = true;
            // Releases in the replay are true; the held state still reaches us as modifiers.
            if (sdl.type == SDL_KEYDOWN) return false;
        }
        event.kind =
            sdl.type == SDL_KEYDOWN ? BackendEvent::Kind::KeyDown : BackendEvent::Kind::KeyUp;
        event.window = sdl.key.windowID;
        event.repeat = sdl.key.repeat != 0;
        event.modifiers = ModifiersFromSdl(sdl.key.keysym.mod);
        return true;
    case SDL_TEXTINPUT:
        event.kind = BackendEvent::Kind::Text;
        event.window = sdl.text.windowID;
        event.text = sdl.text.text;
        return !event.text.empty();
    case SDL_WINDOWEVENT: return translateWindowEvent(sdl.window, event);
    case SDL_QUIT:
        // SIGINT, SIGTERM or SIGHUP: the session ends.
        event.kind = BackendEvent::Kind::EndSession;
        return true;
    default: break;
    }
    if (sdl.type == raiseEvent_) {
        Host* host = find(mainWindow());
        if (!host || !host->visible) return false;
        SDL_RaiseWindow(host->window);
        SDL_SetWindowInputFocus(host->window);
        focusNotWanted_.erase(mainWindow());
        focusHolder_ = mainWindow();
        event.kind = BackendEvent::Kind::Activated;
        event.window = mainWindow();
        return true;
    }
    return false;
}

bool SdlBackend::translateWindowEvent(const SDL_WindowEvent& sdl, BackendEvent& event) {
    Host* host = find(sdl.windowID);
    if (!host) return false;
    event.window = sdl.windowID;
    switch (sdl.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        redraw(*host);
        return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MOVED: {
        // Our own placeWindow comes back here too; only a place we did not ask for is news.
        const RECT actual = hostRect(*host);
        const RECT& known = host->rect;
        if (actual.left == known.left && actual.top == known.top && actual.right == known.right &&
            actual.bottom == known.bottom)
            return false;
        host->rect = actual;
        applyClip();
        event.kind = BackendEvent::Kind::Moved;
        event.rect = actual;
        return true;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        replayingModifiers_ = true;
        if (focusNotWanted_.erase(sdl.windowID)) return false;
        focusHolder_ = sdl.windowID;
        event.kind = BackendEvent::Kind::Activated;
        applyClip();
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (focusHolder_ == sdl.windowID) focusHolder_ = 0;
        if (FocusGainPending()) return false;
        event.kind = BackendEvent::Kind::FocusLost;
        return true;
    case SDL_WINDOWEVENT_LEAVE:
        // A pointer placed outside the window sends no motion to put it back by.
        keepInsideClip(cursorPos());
        return false;
    case SDL_WINDOWEVENT_CLOSE: event.kind = BackendEvent::Kind::Close; return true;
    default: return false;
    }
}

SdlBackend::Host* SdlBackend::find(HostWindow window) {
    auto found = hosts_.find(window);
    return found == hosts_.end() ? nullptr : &found->second;
}

HostWindow SdlBackend::mainWindow() const {
    for (const auto& [id, host] : hosts_)
        if (!host.owner) return id;
    return 0;
}

POINT SdlBackend::toScreen(HostWindow window, int x, int y) const {
    auto found = hosts_.find(window);
    if (found == hosts_.end()) return cursorPos();
    return {Clamp16(found->second.rect.left + FloorDiv(x, scale_)),
            Clamp16(found->second.rect.top + FloorDiv(y, scale_))};
}

// A window being moved under the pointer may not be where the event's window coordinates
// assumed, so a captured mouse reads the pointer's place on the screen itself.
POINT SdlBackend::mousePoint(HostWindow window, int x, int y) const {
    return captured_ ? cursorPos() : toScreen(window, x, y);
}

RECT SdlBackend::hostRect(const Host& host) const {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(host.window, &x, &y);
    SDL_GetWindowSize(host.window, &width, &height);
    const int left = FloorDiv(x, scale_), top = FloorDiv(y, scale_);
    return {Clamp16(left), Clamp16(top), Clamp16(left + width / scale_),
            Clamp16(top + height / scale_)};
}

POINT SdlBackend::cursorPos() const {
    int x = 0, y = 0;
    if (hosts_.empty() || !PointerOnDisplay(hosts_.begin()->second.window, x, y))
        SDL_GetGlobalMouseState(&x, &y);
    return {Clamp16(FloorDiv(x, scale_)), Clamp16(FloorDiv(y, scale_))};
}

void SdlBackend::setCursorPos(POINT screenPoint) {
    // The middle of the logical pixel, so that reading the position back gives the same point.
    SDL_WarpMouseGlobal(screenPoint.x * scale_ + scale_ / 2, screenPoint.y * scale_ + scale_ / 2);
}

void SdlBackend::clipCursor(const RECT* screenRect) {
    clipped_ = screenRect != nullptr;
    if (clipped_) clip_ = ReachableRect(*screenRect);
    applyClip();
    if (clipped_) keepInsideClip(cursorPos());
}

// The host's confinement holds back the hand's motion only; a pointer that got out all the
// same (warped by another program, moved while no window of ours had the focus) is put back.
POINT SdlBackend::keepInsideClip(POINT pointer) {
    if (!clipped_) return pointer;
    const POINT inside = ClampIntoRect(pointer, clip_);
    if (inside.x != pointer.x || inside.y != pointer.y) setCursorPos(inside);
    return inside;
}

// The host confines the cursor only within a focused window, so each window gets the part of
// the rectangle that lies inside it.
void SdlBackend::applyClip() {
    for (auto& [id, host] : hosts_) {
        const RECT part = clipped_ ? IntersectRects(clip_, host.rect) : RECT{};
        if (IsEmptyRect(part)) {
            SDL_SetWindowMouseRect(host.window, nullptr);
            continue;
        }
        const SDL_Rect local{(part.left - host.rect.left) * scale_,
                             (part.top - host.rect.top) * scale_, (part.right - part.left) * scale_,
                             (part.bottom - part.top) * scale_};
        SDL_SetWindowMouseRect(host.window, &local);
    }
}

void SdlBackend::setCursorShape(CursorShape shape) {
    const auto index = static_cast<size_t>(shape);
    if (index >= cursors_.size()) return;
    if (!cursors_[index]) cursors_[index] = MakeCursor(shape, scale_);
    if (cursors_[index]) SDL_SetCursor(cursors_[index]);
}

void SdlBackend::captureMouse(bool captured) {
    captured_ = captured;
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

void SdlBackend::setClipboardText(const std::string& utf8) {
    SDL_SetClipboardText(utf8.c_str());
}

std::string SdlBackend::clipboardText() {
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    SDL_free(held);
    return text;
}

void SdlBackend::beep(UINT) {
    // Windows 3.1 without a sound driver has one beep for every type.
    if (!hosts_.empty()) RingBell(hosts_.begin()->second.window);
}

DWORD SdlBackend::milliseconds() const {
    return SDL_GetTicks();
}

} // namespace w16::sdl
